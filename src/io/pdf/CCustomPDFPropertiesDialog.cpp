/*
 * Shows the finer settings of a PDF export and writes them back into the caller's
 * PdfCustomProperties when the user confirms. The constructor builds the controls and files them
 * by name in m_resolutions and m_checks, while m_switches ties each check box to the member it
 * sets. updateStates() greys out what depends on another box, and accept() brings the numbers into
 * range and copies everything over. The stamps go another way: the buttons change the caller's
 * vector at once, without waiting for OK.
 */
#include "io/pdf/CCustomPDFPropertiesDialog.h"

#include "io/pdf/PlotStampWMarkDialog.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Bounds that accept() applies to the typed resolutions; the lowest also holds for an empty box,
// which reads as 0 and becomes 72.
constexpr int kLowestDpi = 72;
constexpr int kHighestVectorDpi = 40000;
constexpr int kLowestQuality = 10;
constexpr int kHighestQuality = 100;

} // namespace

// The cache is looked at first, because switching it off also switches off the blocks, on which
// the XRefs then depend. With the cache on, blocks off and XRefs on, the second test alone clears
// the XRefs.
void PdfCustomProperties::followCache()
{
    if (!usesCache)
        multiThreaded = blocksAsPdfBlocks = xrefsAsPdfBlocks = false;
    if (!blocksAsPdfBlocks)
        xrefsAsPdfBlocks = false;
}

// Properties and watermarks are held by reference, so both must outlive the dialog. The page count
// is handed on to the stamp dialog.
CCustomPDFPropertiesDialog::CCustomPDFPropertiesDialog(PdfCustomProperties& properties, int pageCount,
                                                       std::vector<PdfWatermark>& watermarks, QWidget* parent)
    : QDialog(parent), m_properties(properties), m_pageCount(pageCount), m_watermarks(watermarks)
{
    setWindowTitle("Propriétés personnalisées d'exportation PDF");
    // The resolutions and switches beside the lists and the stamps, so that the dialog fits a small screen.
    auto* outer = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout);
    auto* side = new QVBoxLayout;
    columns->addLayout(side);
    auto* form = new QFormLayout;
    // The names are the keys by which accept() finds the boxes again; at() throws on a key that is
    // not there, so both places have to agree.
    for (const auto& [name, label, value] :
         {std::tuple{"hatchDpi", "Motif de hachure en BMP, dpi :", properties.hatchDpi},
          std::tuple{"vectorDpi", "Résolution du vecteur, dpi :", properties.vectorDpi},
          std::tuple{"colourImageDpi", "Images en couleur, dpi :", properties.colourImageDpi},
          std::tuple{"monochromeImageDpi", "Images monochrome, dpi :", properties.monochromeImageDpi}}) {
        auto* edit = new QLineEdit(QString::number(value));
        edit->setObjectName(name);
        // Wider than the range in use, so that a number can be typed digit by digit; accept() does
        // the real clamping.
        edit->setValidator(new QIntValidator(0, 1000000, edit));
        form->addRow(label, edit);
        m_resolutions[name] = edit;
    }
    layout->addLayout(form);

    // The tick is set before connecting, so that building the dialog does not run updateStates(),
    // which looks up boxes and a slider that may not exist yet. The member pointer serves twice:
    // to read the starting value here and to write the result in accept().
    const auto check = [&](const QString& name, const QString& text, bool PdfCustomProperties::*value) {
        auto* box = new QCheckBox(text);
        box->setObjectName(name);
        box->setChecked(properties.*value);
        m_switches.emplace_back(box, value);
        connect(box, &QCheckBox::toggled, this, [this] { updateStates(); });
        layout->addWidget(box);
        m_checks[name] = box;
    };
    check("crop", "Recadrer les parties invisibles des images", &PdfCustomProperties::cropsImages);
    check("compression", "Compression additionnelle des images", &PdfCustomProperties::compressesImages);
    auto* quality = new QHBoxLayout;
    m_qualityLabel = new QLabel("qualité d'image:");
    m_quality = new QSlider(Qt::Horizontal);
    m_quality->setObjectName("imageQuality");
    m_quality->setRange(kLowestQuality, kHighestQuality);
    // A value from outside the slider's range is moved to the nearer end: 5 shows as 10.
    m_quality->setValue(std::clamp(properties.imageQuality, kLowestQuality, kHighestQuality));
    quality->addWidget(m_qualityLabel);
    quality->addWidget(m_quality);
    layout->addLayout(quality);
    check("upscale", "mise à l'échelle des images si la résolution n'est pas suffisante",
          &PdfCustomProperties::upscalesImages);
    check("measuring", "Mesure", &PdfCustomProperties::measuring);
    check("geometricMeasures", "Ajouter des mesures géométriques (si présentes)",
          &PdfCustomProperties::geometricMeasures);
    check("forceDeviceOff", "Force la désactivation du périphérique Gs pour les vues ombrées",
          &PdfCustomProperties::forcesDeviceOff);
    check("transparentShaded", "Transparent background for shaded viewports",
          &PdfCustomProperties::transparentShadedBackground);
    check("searchableShaded", "Make text on shaded viewports searchable", &PdfCustomProperties::searchableShadedText);
    check("cache", "Utiliser le cache Gs pour l'export", &PdfCustomProperties::usesCache);
    check("multiThreaded", "Utiliser la vectorisation MT (Multi-Threading)", &PdfCustomProperties::multiThreaded);
    check("blocks", "Exporter les blocs de dessin comme des blocs PDF", &PdfCustomProperties::blocksAsPdfBlocks);
    check("xrefs", "XRefs comme des blocs PDF", &PdfCustomProperties::xrefsAsPdfBlocks);
    check("bookmarks", "Créer des signets", &PdfCustomProperties::bookmarks);

    const auto list = [&](const QString& name, const QString& title, const QStringList& items, int value) {
        auto* group = new QGroupBox(title);
        auto* inside = new QVBoxLayout(group);
        auto* combo = new QComboBox;
        combo->setObjectName(name);
        combo->addItems(items);
        // A stored index that the list does not have selects the first entry; with three items, 3
        // and -1 both give 0.
        combo->setCurrentIndex(value >= 0 && value < items.size() ? value : 0);
        inside->addWidget(combo);
        side->addWidget(group);
        return combo;
    };
    m_merge =
        list("lineMerge", "Merge Control", {"Écrasement des lignes", "Fusionner les lignes"}, properties.lineMerge);
    m_pdfA = list("pdfA", "PDF/A", {"Aucun", "PDF/A-1b", "PDF/A-2b (Recommandé pour l'archivage)"}, properties.pdfA);
    m_shaded =
        list("shadedViewports", "Exporter les viewports ombrés comme:",
             {"Image en une seule pièce", "Tiled picture (haute résolution)", "Striped picture (haute résolution)"},
             properties.shadedViewports);

    auto* stamps = new QHBoxLayout;
    auto* add = new QPushButton("empreinte d'impression");
    m_clear = new QPushButton("Effacer les empreintes");
    m_count = new QLabel;
    stamps->addWidget(add);
    stamps->addWidget(m_clear);
    side->addLayout(stamps);
    side->addWidget(m_count);
    side->addStretch();
    m_clear->setVisible(!watermarks.empty());
    showCount("Nombre total d'empreinte/filigranes de traçage : %1");
    connect(add, &QPushButton::clicked, this, [this] {
        PdfWatermark entry;
        PlotStampWMarkDialog dialog(entry, m_pageCount, this);
        // A stamp with neither text nor picture is dropped even when its dialog was accepted.
        if (dialog.exec() == QDialog::Accepted && (!entry.text.isEmpty() || !entry.imagePath.isEmpty()))
            m_watermarks.push_back(entry);
        m_clear->setVisible(!m_watermarks.empty());
        showCount("Total plotstamps/watermarks count: %1");
    });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_watermarks.clear();
        m_clear->hide();
        showCount("Total plotstamps/watermarks count: %1");
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so the OK button arrives at the override below and not at the plain
    // closing of QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
    updateStates();
}

void CCustomPDFPropertiesDialog::showCount(const QString& format)
{
    m_count->setText(format.arg(m_watermarks.size()));
}

// Greys boxes out but leaves their ticks, so a choice comes back when its master box is ticked
// again. The ticks that depend on the cache are cleared later, by followCache() in accept().
void CCustomPDFPropertiesDialog::updateStates()
{
    const auto on = [&](const char* name) { return m_checks.at(name)->isChecked(); };
    m_checks.at("multiThreaded")->setEnabled(on("cache"));
    m_checks.at("blocks")->setEnabled(on("cache"));
    m_checks.at("xrefs")->setEnabled(on("cache") && on("blocks"));
    m_checks.at("geometricMeasures")->setEnabled(on("measuring"));
    m_quality->setEnabled(on("compression"));
    m_qualityLabel->setEnabled(on("compression"));
}

void CCustomPDFPropertiesDialog::accept()
{
    PdfCustomProperties& p = m_properties;
    const auto value = [&](const char* name) { return m_resolutions.at(name)->text().toInt(); };
    // The vector resolution comes first because it is the upper limit for the three others.
    p.vectorDpi = std::clamp(value("vectorDpi"), kLowestDpi, kHighestVectorDpi);
    // A hatch resolution above the vector one is lowered without a message: 900 with a vector
    // resolution of 600 becomes 600, and wasLowered stays false.
    p.hatchDpi = std::clamp(value("hatchDpi"), kLowestDpi, std::max(kLowestDpi, p.vectorDpi));
    bool wasLowered = false;
    // The pairs hold addresses of the members, so writing through field changes the properties
    // themselves.
    for (auto [name, field] :
         {std::pair{"colourImageDpi", &p.colourImageDpi}, std::pair{"monochromeImageDpi", &p.monochromeImageDpi}}) {
        *field = std::max(value(name), kLowestDpi);
        if (*field > p.vectorDpi) {
            *field = p.vectorDpi;
            wasLowered = true;
        }
    }
    // Copies every tick as it stands, also that of a greyed box; hence followCache() has to come
    // after this loop.
    for (const auto& [box, field] : m_switches)
        p.*field = box->isChecked();
    p.followCache();
    p.imageQuality = m_quality->value();
    // A combo box without a selection has the index -1, which would be no merge mode; the earlier
    // value then stays.
    if (m_merge->currentIndex() >= 0)
        p.lineMerge = m_merge->currentIndex();
    p.pdfA = m_pdfA->currentIndex();
    p.shadedViewports = m_shaded->currentIndex();
    // The boxes show the corrected numbers and the dialog stays open. With vector 600 and colour
    // 800, the colour box turns to 600 and the message appears; a second OK finds nothing left to
    // lower and closes.
    if (wasLowered) {
        for (const auto& [name, field] :
             {std::pair{"hatchDpi", p.hatchDpi}, std::pair{"vectorDpi", p.vectorDpi},
              std::pair{"colourImageDpi", p.colourImageDpi}, std::pair{"monochromeImageDpi", p.monochromeImageDpi}})
            m_resolutions.at(name)->setText(QString::number(field));
        ShowMessageBox("La résolution du raster ne peut pas dépasser les paramètres de résolution vectorielle actuels.",
                       "Resolution reset");
        return;
    }
    QDialog::accept();
}
