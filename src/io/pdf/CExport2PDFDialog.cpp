/*
 * Collects what a PDF export needs, shows a preview of it on request and runs the export. The
 * controls are the state: choice() reads which layouts and drawings are wanted, params() turns the
 * rest into PdfExportParams, and both the preview and accept() call them afresh. Changes to most
 * controls pass through updateStates(), which keeps dependent boxes consistent, or
 * refreshPreview(), which restarts a timer that ends in UpdatePreview(). Finer settings, stamps,
 * passwords and permissions come from separate dialogs and are kept in members until params()
 * reads them. The dialog must still be on screen when params() runs, since some options count only
 * while their box is visible.
 */
#include "io/pdf/CExport2PDFDialog.h"

#include "app/text/NumberText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/plot/LayoutPlot.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "io/pdf/CExport2PDFPreview.h"
#include "io/pdf/CExport2PDFSelectLayoutDialog.h"
#include "io/pdf/CPDFSecurityOptionsDialog.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/settings/SettingsSection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// In millimetres, for either side of the page; accept() lets 5080 itself pass.
constexpr double kLargestPage = 5080;
constexpr int kMetadataLength = 255;
/// Typing pauses this long, in milliseconds, before the preview follows.
constexpr int kPreviewPause = 400;

// Sides in millimetres, width first, as they go into the two size boxes.
struct PaperFormat {
    const char* label;
    double width;
    double height;
};

// The position in this table is the index in the combo box and the number stored in the settings,
// so another order would give stored numbers another meaning. Entry 0 stands for a size of the
// user's own and has none itself. Each sheet is listed both ways round, which lets startingPaper()
// find the turned one.
constexpr PaperFormat kFormats[] = {
    {"Autre ...", 0, 0},
    {"ISO A4 (297.00 x 210.00 mm)", 297, 210},
    {"ISO A4 (210.00 x 297.00 mm)", 210, 297},
    {"ISO A3 (420.00 x 297.00 mm)", 420, 297},
    {"ISO A3 (297.00 x 420.00 mm)", 297, 420},
    {"ISO A2 (594.00 x 420.00 mm)", 594, 420},
    {"ISO A2 (420.00 x 594.00 mm)", 420, 594},
    {"ISO A1 (841.00 x 594.00 mm)", 841, 594},
    {"ISO A1 (594.00 x 841.00 mm)", 594, 841},
    {"ISO A0 (1189.00 x 841.00 mm)", 1189, 841},
    {"ISO A0 (841.00 x 1189.00 mm)", 841, 1189},
};

// Made at the first call and shared from then on, by the constructor that reads the format and by
// accept() that writes it.
const SettingsSection& pdfSection()
{
    static const SettingsSection section("PDF");
    return section;
}

double number(const QLineEdit* edit)
{
    return ParseDouble(edit->text());
}

// Six fixed decimals, without an exponent: 297 becomes "297.000000".
QString format(double value)
{
    return QString::number(value, 'f', 6);
}

/// The paper of the layout's set-up as its plot reads it, in millimetres; an empty set-up gives the sheet's own.
QSizeF paperOf(const OdDbLayout& layout)
{
    const OdDbPlotSettings::Data page = layout.shownSettings();
    const QSizeF paper(page.paperSize.x, page.paperSize.y);
    // An odd rotation is a quarter turn one way or the other and swaps the sides: 210 x 297 with
    // rotation 1 gives 297 x 210. An even one leaves them.
    return page.rotation % 2 ? paper.transposed() : paper;
}

/// Whether what an export of the extents plots is wider than high, or higher than wide; none for a square.
std::optional<bool> isPlotAcross(const OdDbDatabase& database, OdDbObjectId layoutId, const QSizeF& paper)
{
    // The paper goes into the plot that is measured, so the answer belongs to that sheet and has
    // to be asked again for another one.
    const OdGeVector2d size = LayoutPlot(database, layoutId, {.extentsOnPaper = paper}).plottedArea().diagonal();
    return size.x == size.y ? std::nullopt : std::optional(size.x > size.y);
}

/// The format of that size, when the list has one.
int formatOf(const QSizeF& paper)
{
    // QSizeF compares with a small tolerance, so rounding in the sides does no harm. 420 x 297
    // gives 3; a size that is not in the table gives 0, the entry for a size of one's own.
    const auto found = std::ranges::find_if(
        kFormats, [&](const PaperFormat& entry) { return QSizeF(entry.width, entry.height) == paper; });
    return found == std::end(kFormats) ? 0 : int(found - std::begin(kFormats));
}

// The format is an index into kFormats; at 0 the size alone tells the paper.
struct StartingPaper {
    int format = 0;
    QSizeF size;
};

/// The stored format, or for "Autre ..." the paper of the active layout, never 0 × 0; either lies the way round
/// that what is plotted does.
StartingPaper startingPaper(const OdDbDatabase& database, int stored)
{
    const OdDbObjectId layoutId = currentLayoutId(database);
    StartingPaper paper;
    // A stored number outside the table, such as 99 or -1, counts as 0 and leads to the paper of
    // the layout.
    paper.format = stored >= 0 && stored < int(std::size(kFormats)) ? stored : 0;
    paper.size = paper.format ? QSizeF(kFormats[paper.format].width, kFormats[paper.format].height)
                              : paperOf(*layoutId.safeOpen<OdDbLayout>());
    const std::optional<bool> across = isPlotAcross(database, layoutId, paper.size);
    // Suppose 1 is stored, A4 of 297 x 210, and the plot is higher than wide: the sheet is turned
    // to 210 x 297 and formatOf() gives 2. A layout's own paper is turned as well but keeps format
    // 0. A square plot has no direction and leaves the paper alone.
    if (across && *across != (paper.size.width() > paper.size.height())) {
        paper.size.transpose();
        paper.format = paper.format ? formatOf(paper.size) : 0;
    }
    return paper;
}

} // namespace

// The drawings and the selection are moved into members; the database is kept by reference and
// must outlive the dialog.
CExport2PDFDialog::CExport2PDFDialog(OdDbDatabase& database, std::vector<OdDbDatabase*> drawings,
                                     OdDbObjectIdArray selection, QWidget* parent)
    : QDialog(parent), m_database(database), m_drawings(std::move(drawings)), m_selection(std::move(selection))
{
    setWindowTitle("Exporter en PDF");
    auto* layout = new QVBoxLayout(this);

    auto* output = new QHBoxLayout;
    output->addWidget(new QLabel("Fichier de sortie:"));
    m_output = new QLineEdit;
    m_output->setObjectName("outputFile");
    output->addWidget(m_output, 1);
    auto* browse = new QPushButton("Parcourir");
    output->addWidget(browse);
    layout->addLayout(output);

    // The check boxes beside the lists and the texts, so that the dialog fits a small screen.
    auto* properties = new QGroupBox("Properties");
    auto* columns = new QHBoxLayout(properties);
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignTop);
    columns->addLayout(grid);
    auto* details = new QVBoxLayout;
    columns->addLayout(details, 1);
    int row = 0;
    // Column 0 opens a new row, while column 1 joins the row just opened. So "embeddedFonts" takes
    // row 0, "optimisedFonts" stands beside it, and the next box starts row 1. A box for column 1
    // therefore has to follow its partner directly.
    const auto check = [&](const QString& name, const QString& text, bool checked, int column = 0) {
        QCheckBox* box = addCheck(properties, name, text, checked);
        grid->addWidget(box, column ? row - 1 : row++, column);
        return box;
    };
    check("embeddedFonts", "Polices intégrées", false);
    check("optimisedFonts", "optimisée", false, 1);
    check("trueTypeGeometry", "TrueType en géométrie", true);
    check("shxGeometry", "Textes SHX en geometrie", true);
    check("textSearch", "Permettre la recherche de texte", false);
    check("ctrlF", "Recherche avec CTRL+F", false, 1);
    check("simpleGeometry", "Activer l'optimisation de géométrie simple", false);
    check("zoomExtents", "Mode de zoom sur les limites", true);
    check("hiddenLines", "Algorithme de suppression des lignes cachées", false);
    check("layers", "Activer la prise en charge des calques (PDF v1.5)", false);
    check("offLayers", "Exporter également les calques désactivés", false, 1);
    check("compressed", "Encodé (petite taille)", true);
    check("asciiHex", "Encodage ASCIIHEX (taille x2)", false, 1);
    check("hyperlinks", "Exporter les hyperliens", false);
    check("linearised", "Linéariser le PDF (PDF Web)", false);
    check("ignoreBorders", "Ignorer les bordures de fenêtres d'affichage invisibles", false);
    check("onlySelected", "Exporter uniquement les éléments sélectionnés", false);

    auto* paper = new QFormLayout;
    m_format = new QComboBox;
    m_format->setObjectName("paperFormat");
    for (const PaperFormat& entry : kFormats)
        m_format->addItem(entry.label);
    m_width = new QLineEdit;
    m_width->setObjectName("paperWidth");
    m_height = new QLineEdit;
    m_height->setObjectName("paperHeight");
    paper->addRow("Format :", m_format);
    paper->addRow("Largeur du papier, mm :", m_width);
    paper->addRow("Hauteur du papier, mm :", m_height);

    // The first index is set before connecting, so filling the list asks for no preview.
    const auto list = [&](const QString& name, const QStringList& items, int current) {
        auto* combo = new QComboBox;
        combo->setObjectName(name);
        combo->addItems(items);
        combo->setCurrentIndex(current);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
        return combo;
    };
    // params() casts this index straight to PdfHatchMode, so the entries have to keep the order of
    // that enumeration.
    m_solid = list("solidHatches", {"export bitmap", "vectorisé", "Chemins PDF", "polygones"}, 2);
    m_gradient = list("gradientHatches", {"export bitmap", "vectorisé"}, 0);
    m_other = list("otherHatches", {"export bitmap", "vectorisé"}, 1);
    // The last entry is no colour mode of the export parameters: choice() turns it into
    // monochromeTable, and params() treats it as colours left as they are.
    m_colours = list("colourPolicy", {"Tel quel", "Monochrome", "Echelle de gris", "Style de tracé monochrome"}, 0);
    paper->addRow("Exporter les hachures pleines en utilisant:", m_solid);
    paper->addRow(" Exporter les hachures dégradées en utilisant :", m_gradient);
    paper->addRow("Exporter les autres types de hachures en utilisant:", m_other);
    paper->addRow("Politique de couleurs:", m_colours);
    details->addLayout(paper);

    auto* choices = new QHBoxLayout;
    // Fills the member that is passed by reference. The button ids are what checkedId() returns,
    // and choice() hands the layout id on unchanged. The ids also give the place: 2 goes to row 1,
    // column 0, and 3 beside it.
    const auto radios = [&](QButtonGroup*& group, const QString& title, const QString& name) {
        auto* box = new QGroupBox(title);
        auto* inside = new QGridLayout(box);
        group = new QButtonGroup(this);
        std::vector<std::pair<int, const char*>> entries{{0, "Actif"}, {1, "Tous"}};
        if (name == "layouts")
            entries.insert(entries.end(), {{2, "Toutes sans espace modèle"}, {3, "Choisies..."}});
        for (const auto& [id, text] : entries) {
            auto* radio = new QRadioButton(text);
            radio->setObjectName(name + text);
            group->addButton(radio, id);
            inside->addWidget(radio, id / 2, id % 2);
        }
        group->button(0)->setChecked(true);
        // idClicked comes from clicks of the user, not from setChecked(), so the starting choice
        // above sets nothing off.
        connect(group, &QButtonGroup::idClicked, this, [this] {
            updateStates();
            refreshPreview();
        });
        choices->addWidget(box);
        return box;
    };
    radios(m_layouts, "Présentations à exporter : ", "layouts");
    m_drawingsGroup = radios(m_drawingsChoice, "Dessins à exporter :", "drawings");
    details->addLayout(choices);

    auto* metadata = new QFormLayout;
    // The names are the keys under which params() fetches the texts.
    for (const auto& [name, label] : {std::pair{"title", "Titre :"}, std::pair{"author", "Auteur :"},
                                      std::pair{"subject", "Sujet :"}, std::pair{"keywords", "Mots clés :"},
                                      std::pair{"creator", "Createur :"}, std::pair{"producer", "Producteur :"}}) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        edit->setMaxLength(kMetadataLength);
        metadata->addRow(label, edit);
        m_texts[name] = edit;
    }
    details->addLayout(metadata);
    details->addStretch();
    layout->addWidget(properties);

    auto* buttons = new QDialogButtonBox;
    auto* exporter = buttons->addButton("&Exporter", QDialogButtonBox::AcceptRole);
    exporter->setDefault(true);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    auto* preview = buttons->addButton("Aperçu", QDialogButtonBox::ActionRole);
    auto* security = buttons->addButton("Options de sécurité...", QDialogButtonBox::ActionRole);
    auto* more = buttons->addButton("Autres propriétés...", QDialogButtonBox::ActionRole);
    connect(more, &QPushButton::clicked, this, [this] { editCustomProperties(); });
    layout->addWidget(buttons);
    // Calls the override of accept() below, as the function is virtual.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(preview, &QPushButton::clicked, this, [this] { UpdatePreview(); });
    connect(security, &QPushButton::clicked, this,
            [this] { CPDFSecurityOptionsDialog(m_userPassword, m_ownerPassword, m_permissions, this).exec(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const auto chosen = ShowSaveFileDialog({"fichier PDF (*.pdf)"}, "Export en Pdf", {m_output->text(), 0});
        if (chosen)
            setOutputFile(chosen->path);
    });
    // Entry 0 has no size, so the numbers in the boxes stay for the user to change. The other
    // entries fill both boxes; each text change restarts the same timer, which makes one preview
    // of the two.
    connect(m_format, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index > 0 && index < int(std::size(kFormats))) {
            m_width->setText(format(kFormats[index].width));
            m_height->setText(format(kFormats[index].height));
        }
    });
    for (QLineEdit* edit : {m_width, m_height})
        connect(edit, &QLineEdit::textChanged, this, [this] { refreshPreview(); });

    // Each start() puts the end off again, so a run of quick changes ends in a single preview.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(kPreviewPause);
    connect(&m_previewTimer, &QTimer::timeout, this, [this] { UpdatePreview(); });

    // The two sizes are set even though choosing a format already fills them in: index 0 fills in
    // nothing, and the boxes would stay empty.
    const auto [index, size] = startingPaper(database, pdfSection().ReadInt("Format", 0));
    m_format->setCurrentIndex(index);
    m_width->setText(format(size.width()));
    m_height->setText(format(size.height()));
    // Needs the check boxes, the size boxes and both radio groups, so it stands at the end.
    updateStates();
}

// Defined here, where CExport2PDFPreview is a complete type, as the pointer that owns the preview
// needs in order to delete it.
CExport2PDFDialog::~CExport2PDFDialog() = default;

QCheckBox* CExport2PDFDialog::addCheck(QWidget* parent, const QString& name, const QString& text, bool checked)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    m_checks[name] = box;
    // updateStates() may untick other boxes, which leads back here. This ends by itself, because
    // unticking a box that is already clear sends no signal.
    connect(box, &QCheckBox::toggled, this, [this] {
        updateStates();
        refreshPreview();
    });
    return box;
}

// A path without any dot gets the suffix: "plan" becomes "plan.pdf", and "plan.pdf" stays.
void CExport2PDFDialog::setOutputFile(const QString& path)
{
    m_output->setText(path.contains(u'.') ? path : path + ".pdf");
}

// Brings dependent boxes in line with their masters. Some are greyed or hidden with their tick
// kept; "optimisedFonts" and "onlySelected" also lose it, because params() reads their ticks
// without looking at the master.
void CExport2PDFDialog::updateStates()
{
    const auto on = [&](const char* name) { return m_checks.at(name)->isChecked(); };
    m_checks.at("optimisedFonts")->setEnabled(on("embeddedFonts"));
    if (!on("embeddedFonts"))
        m_checks.at("optimisedFonts")->setChecked(false);
    m_checks.at("textSearch")->setVisible(on("trueTypeGeometry") || on("shxGeometry"));
    // isVisible() is true just while the dialog itself is on screen, so this box stays hidden
    // after the call in the constructor.
    m_checks.at("ctrlF")->setVisible(on("textSearch") && m_checks.at("textSearch")->isVisible());
    m_checks.at("layers")->setEnabled(m_custom.pdfA != 1);
    m_checks.at("offLayers")->setEnabled(on("layers") && m_custom.pdfA != 1);
    // The typed paper size can be changed just when the export zooms to the extents.
    m_width->setEnabled(on("zoomExtents"));
    m_height->setEnabled(on("zoomExtents"));
    m_drawingsGroup->setVisible(m_drawings.size() > 1);
    // A selection belongs to the active layout of the active drawing. With any other choice, or an
    // empty selection, the box disappears and is unticked, so that an earlier tick cannot narrow
    // the export.
    const bool selects = m_layouts->checkedId() == 0 && m_drawingsChoice->checkedId() == 0 && !m_selection.empty();
    m_checks.at("onlySelected")->setVisible(selects);
    if (!selects)
        m_checks.at("onlySelected")->setChecked(false);
}

PdfExportChoice CExport2PDFDialog::choice() const
{
    PdfExportChoice choice;
    choice.layouts = m_layouts->checkedId();
    // Having a single drawing overrides the button, whose group is hidden in that case.
    choice.allDrawings = m_drawingsChoice->checkedId() == 1 && m_drawings.size() > 1;
    choice.monochromeTable = m_colours->currentIndex() == 3;
    choice.selectedLayouts = m_selectedLayouts;
    return choice;
}

PdfExportParams CExport2PDFDialog::params() const
{
    const auto on = [&](const char* name) { return m_checks.at(name)->isChecked(); };
    PdfExportParams params;
    // Clears the flags that the structure starts with, so that an unticked box really switches its
    // option off.
    params.flags = 0;
    const std::pair<const char*, int> bits[] = {
        {"embeddedFonts", PdfExportParams::kEmbeddedFonts},
        {"trueTypeGeometry", PdfExportParams::kTrueTypeAsGeometry},
        {"shxGeometry", PdfExportParams::kShxAsGeometry},
        {"simpleGeometry", PdfExportParams::kSimpleGeometry},
        {"layers", PdfExportParams::kLayers},
        {"offLayers", PdfExportParams::kOffLayers},
        {"optimisedFonts", PdfExportParams::kOptimisedFonts},
        {"hiddenLines", PdfExportParams::kHiddenLines},
        {"compressed", PdfExportParams::kCompressed},
        {"asciiHex", PdfExportParams::kAsciiHex},
        {"hyperlinks", PdfExportParams::kHyperlinks},
        {"zoomExtents", PdfExportParams::kZoomToExtents},
        {"linearised", PdfExportParams::kLinearised},
    };
    // at() throws for a name without a box, so each name in the table has to match one given in
    // the constructor.
    for (const auto& [name, bit] : bits) {
        if (on(name))
            params.flags |= bit;
    }
    params.title = m_texts.at("title")->text();
    params.author = m_texts.at("author")->text();
    params.subject = m_texts.at("subject")->text();
    params.keywords = m_texts.at("keywords")->text();
    params.creator = m_texts.at("creator")->text();
    params.producer = m_texts.at("producer")->text();
    params.paper = {number(m_width), number(m_height)};
    params.solidHatches = PdfHatchMode(m_solid->currentIndex());
    params.gradientHatches = m_gradient->currentIndex() == 1 ? PdfHatchMode::Vectorised : PdfHatchMode::Bitmap;
    params.otherHatches = m_other->currentIndex() == 1 ? PdfHatchMode::Vectorised : PdfHatchMode::Bitmap;
    params.colours = m_colours->currentIndex() == 1   ? PdfExportParams::Colours::Monochrome
                     : m_colours->currentIndex() == 2 ? PdfExportParams::Colours::Greyscale
                                                      : PdfExportParams::Colours::AsTheyAre;
    // TrueType counts 2 and SHX 1: both give 3, SHX alone 1. A box that is hidden, because neither
    // kind of text is exported as geometry, adds nothing even if it is still ticked.
    if (on("textSearch") && m_checks.at("textSearch")->isVisible())
        params.searchableText = (on("trueTypeGeometry") ? 2 : 0) + (on("shxGeometry") ? 1 : 0);
    // Without searchable text there is nothing for CTRL+F to find, so the tick alone is not
    // enough.
    params.searchesWithCtrlF = params.searchableText && on("ctrlF");
    params.ignoresInvisibleViewportBorders = on("ignoreBorders");
    if (on("onlySelected"))
        params.selection.assign(m_selection.begin(), m_selection.end());
    const PdfCustomProperties& custom = m_custom;
    params.hatchDpi = custom.hatchDpi;
    // Out of range, the resolutions keep their defaults; pictures are never finer than the lines.
    params.vectorDpi = custom.vectorDpi >= 72 && custom.vectorDpi <= 40000 ? custom.vectorDpi : 600;
    params.colourImageDpi =
        custom.colourImageDpi >= 72 && custom.colourImageDpi <= params.vectorDpi ? custom.colourImageDpi : 400;
    params.monochromeImageDpi = custom.monochromeImageDpi >= 72 && custom.monochromeImageDpi <= params.vectorDpi
                                    ? custom.monochromeImageDpi
                                    : 400;
    params.imageQuality = std::clamp(custom.imageQuality, 10, 100);
    params.cropsImages = custom.cropsImages;
    params.compressesImages = custom.compressesImages;
    params.upscalesImages = custom.upscalesImages;
    params.pdfA = custom.pdfA;
    params.bookmarks = custom.bookmarks;
    params.shadedViewports = custom.shadedViewports;
    params.hidesShadedViewportBackground = custom.transparentShadedBackground;
    params.searchableShadedText = custom.searchableShadedText;
    params.forcesShadedViewportsAsVectors = custom.forcesDeviceOff;
    // Repeats the chain of followCache(): no blocks without the cache, and no XRefs without
    // blocks.
    params.blocksAsPdfBlocks = custom.usesCache && custom.blocksAsPdfBlocks;
    params.xrefsAsPdfBlocks = params.blocksAsPdfBlocks && custom.xrefsAsPdfBlocks;
    if (custom.measuring)
        params.flags |= PdfExportParams::kMeasuring;
    // The tick of this box may outlast that of "measuring", which greys it but does not clear it;
    // hence both are asked.
    params.addsGeometricMeasures = custom.measuring && custom.geometricMeasures;
    if (custom.lineMerge == 1)
        params.flags |= PdfExportParams::kMergeLines;
    for (const PdfWatermark& mark : m_watermarks) {
        if (!mark.text.isEmpty() || !mark.imagePath.isEmpty())
            params.watermarks.push_back(mark);
    }
    params.userPassword = m_userPassword;
    params.ownerPassword = m_ownerPassword;
    params.permissions = m_permissions;
    return params;
}

// The page count follows the choice of layouts and drawings at this moment. The result of the
// dialog is not looked at: cancelled or not, the stamps may have changed, so the boxes and the
// preview are brought up to date either way.
void CExport2PDFDialog::editCustomProperties()
{
    std::vector<const OdDbDatabase*> drawings(m_drawings.begin(), m_drawings.end());
    const int pages = int(collectLayouts(m_database, drawings, choice()).size());
    CCustomPDFPropertiesDialog(m_custom, pages, m_watermarks, this).exec();
    // PDF/A-1 knows no layers.
    const bool isPdfA1 = m_custom.pdfA == 1;
    m_checks.at("layers")->setEnabled(!isPdfA1);
    m_checks.at("offLayers")->setEnabled(!isPdfA1 && m_checks.at("layers")->isChecked());
    m_custom.followCache();
    refreshPreview();
}

// Does nothing until the user has opened a preview, and nothing after it is closed, so plain
// editing costs no export. Typing "297" without pausing for 400 ms starts the timer three times
// and exports once.
void CExport2PDFDialog::refreshPreview()
{
    if (m_preview && m_preview->isVisible())
        m_previewTimer.start();
}

void CExport2PDFDialog::UpdatePreview()
{
    // A preview asked for by button while the timer runs would otherwise be made a second time.
    m_previewTimer.stop();
    ++m_previewCount;
    // Reserved by creating it, so that no other program takes the name meanwhile; the preview removes it.
    QTemporaryFile reserved(QDir::tempPath() + "/tessar-preview-XXXXXX.pdf");
    // The file would otherwise be deleted when this function ends, while the preview still shows
    // it.
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        ShowErrorBox("Unable to create preview", "PDF error");
        return;
    }
    // The name is known once the file is open, since the X's in the template are replaced then.
    // Closing it afterwards leaves the export to write under that name.
    const QString path = reserved.fileName();
    reserved.close();
    std::vector<const OdDbDatabase*> drawings(m_drawings.begin(), m_drawings.end());
    const int result = runPdfExport(m_database, drawings, params(), choice(), path, true);
    // Made at the first use and kept, so later previews appear in the same window.
    if (!m_preview)
        m_preview = std::make_unique<CExport2PDFPreview>();
    m_preview->SetSource(path);
    QStringList names;
    // After a failed export the list of names stays empty. Otherwise a page with a database of its
    // own shows the file name too, as "Layout1 - plan.dwg", which tells apart layouts of the same
    // name.
    if (result == kPdfOk) {
        for (const auto& page : collectLayouts(m_database, drawings, choice())) {
            names << (page.database ? page.layout + " - " + QFileInfo(page.database->filename()).fileName()
                                    : page.layout);
        }
    }
    m_preview->FillLayouts(names);
    m_preview->show();
    m_preview->RenderBitmap();
}

// Runs its checks in the order size, security, output file, layouts, and each of the first three
// returns with the dialog still open. Reading the parameters has to come before QDialog::accept(),
// which hides the dialog and with it the boxes that params() tests for visibility.
void CExport2PDFDialog::accept()
{
    double width = number(m_width);
    double height = number(m_height);
    // Both sides are cut to the limit even if one alone exceeds it: 6000 x 297 becomes 5080 x 297.
    // The user sees the new size and has to confirm again.
    if (width > kLargestPage || height > kLargestPage) {
        m_width->setText(format(std::min(width, kLargestPage)));
        m_height->setText(format(std::min(height, kLargestPage)));
        ShowMessageBox("Page size cannot exceed PDF limits", "Size reset");
        return;
    }
    // Said before anything is written, while the dialog can still be changed.
    if (const int refused = refusedPdfSecurity(params())) {
        ShowErrorBox(pdfExportErrorText(refused), "PDF error");
        return;
    }
    // Refused are an empty path, a folder that does not exist and an existing file that cannot be
    // written. A relative path is judged from the working directory.
    const QString path = m_output->text();
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists() ||
        (QFileInfo::exists(path) && !QFileInfo(path).isWritable())) {
        ShowErrorBox("Impossible de créer le fichier", "PDF error");
        return;
    }
    // Must come before choice(), which copies m_selectedLayouts. When the selection dialog is
    // cancelled, the earlier selection stays in place.
    if (m_layouts->checkedId() == PdfExportChoice::kSelected) {
        CExport2PDFSelectLayoutDialog select(m_database, this);
        if (select.exec() == QDialog::Accepted)
            m_selectedLayouts = select.selected();
    }
    const PdfExportChoice chosen = choice();
    // A missing plot style table is reported, but the export goes on.
    if (chosen.monochromeTable &&
        !PlotSettingsValidator::instance().plotStyleSheetList().contains(monochromeTableName(m_database)))
        ShowErrorBox("monochrome.ctb introuvable", "PDF error");
    std::vector<const OdDbDatabase*> drawings(m_drawings.begin(), m_drawings.end());
    const PdfExportParams asked = params();
    QStringList fitted;
    QString failure;
    const int result = runPdfExport(m_database, drawings, asked, chosen, path, false, &fitted, &failure);
    if (result == kPdfNoPages) {
        // Nothing was written or changed: another choice of layouts may still be made.
        ShowErrorBox(pdfExportErrorText(result), "PDF error");
        return;
    }
    // The number is shown in base 16, so a result of 17 reads 0x11. For missing paper the text
    // adds what the user can change. Unlike the refusals above, this failure does not return: the
    // format is stored and the dialog closes.
    if (result != kPdfOk) {
        QString text =
            QString("Error number : 0x%1. \n %2").arg(result, 0, 16).arg(pdfExportErrorText(result, failure));
        if (result == kPdfNoPaper)
            text += "\nVeuillez activer la case à cocher Zoom sur les limites ou\ndéfinissez les paramètres de page "
                    "pour la mise en page dans la boîte de dialogue de configuration de page.";
        ShowErrorBox(text, "PDF error");
    } else {
        QString text = QString("Fichier Pdf Créé : %1").arg(path);
        // Filled by the export with the layouts that had no paper of their own; the message names
        // them with the paper they were fitted to.
        if (!fitted.isEmpty()) {
            const QSizeF paper = exportedPaper(asked);
            text += QString("\nSans papier dans leur mise en page, exportées sur leurs limites et ajustées au papier "
                            "de %1 x %2 mm : %3")
                        .arg(paper.width(), 0, 'f', 2)
                        .arg(paper.height(), 0, 'f', 2)
                        .arg(fitted.join(", "));
        }
        ShowMessageBox(text, {}, QMessageBox::NoIcon);
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    // The next dialog reads this index through startingPaper(), which may turn the sheet to suit
    // the plot. The early returns above leave the stored format as it was.
    pdfSection().WriteInt("Format", m_format->currentIndex());
    QDialog::accept();
}
