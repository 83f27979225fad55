/*
 * Lets the user describe one PDF watermark and writes it into the PdfWatermark that the caller
 * passed by reference. The constructor builds the controls with fixed starting values, and accept
 * turns their state into the codes, radians and page index that the entry holds. m_isImage decides
 * between a text and a picture, and with it which fields are enabled and what an index in the
 * position list means. When that mode changes, fillPositions has to run before updateStates, which
 * reads the index that the refill leaves selected.
 */
#include "io/pdf/PlotStampWMarkDialog.h"

#include "toolkit/dialogs/CColorPickerDlg.h"
#include "toolkit/dialogs/FileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <numbers>
#include <set>

namespace {

constexpr int kLargestFont = 72;
constexpr int kImageSide = 50;
// Indices of the two corner-to-corner places in kPositions, to be kept in step with it. They hold
// for the text list, as the picture list leaves both out.
constexpr int kDiagonalDown = 1;
constexpr int kDiagonalUp = 2;

// The index in this table is the position code that accept stores, so the order is part of the
// result. Pictures are offered entry 0 under another label, then entries 3 to 10.
const char* const kPositions[] = {
    "Left to right in page's center",
    "Upper left corner to lower right corner",
    "Lower left corner to upper right corner",
    "Upper left corner",
    "Upper right corner",
    "Lower right corner",
    "Lower left corner",
    "Header in page center",
    "Footer in page center",
    "Near left side in page center",
    "Near right side in page center",
};

// The index of a label is the font number stored in the entry, 0 to 13. The system's faces follow
// in the combo box from index 14.
const char* const kFontLabels[] = {
    "Pdf embedded: Times Roman",
    "Pdf embedded: Helvetica",
    "Pdf embedded: Courier",
    "Pdf embedded: Symbol",
    "Pdf embedded: Times Bold",
    "Pdf embedded: Helvetica Bold",
    "Pdf embedded: Courier Bold",
    "Pdf embedded: ZapfDingbats",
    "Pdf embedded: Times Italic",
    "Pdf embedded: Helvetica Oblique",
    "Pdf embedded: Courier Oblique",
    "Pdf embedded: Times Bold Italic",
    "Pdf embedded: Helvetica Bold Oblique",
    "Pdf embedded: Courier Bold Oblique",
};

/// Red in the low byte.
constexpr std::uint32_t kColours[] = {0x0000FF, 0x00FF00, 0xFF0000};

/// Gathered once a run: the scalable faces of the system, without their vertical variants.
const std::set<QString>& trueTypeFaces()
{
    static const std::set<QString> faces = [] {
        std::set<QString> names;
        for (const QString& family : QFontDatabase::families()) {
            if (QFontDatabase::isScalable(family) && !family.contains(u'@'))
                names.insert(family);
        }
        return names;
    }();
    return faces;
}

} // namespace

PlotStampWMarkDialog::PlotStampWMarkDialog(PdfWatermark& entry, int pageCount, QWidget* parent)
    : QDialog(parent), m_entry(entry), m_pageCount(pageCount)
{
    setWindowTitle("Empreinte d'impression/filigrame");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_text = new QLineEdit;
    m_text->setObjectName("stampText");
    // setText does not emit textEdited, so replacing the text here does not call this handler
    // again. It does move the cursor to the end, so without the restored position, typing in the
    // middle of a word would jump away.
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_text->cursorPosition();
        m_text->setText(text.toUpper());
        m_text->setCursorPosition(cursor);
    });
    form->addRow("Entrez le texte pour le filigrane :", m_text);
    m_font = new QComboBox;
    m_font->setObjectName("stampFont");
    for (const char* label : kFontLabels)
        m_font->addItem(label);
    for (const QString& face : trueTypeFaces())
        m_font->addItem(face);
    form->addRow("Police:", m_font);
    m_colour = new QComboBox;
    m_colour->setObjectName("stampColour");
    m_colour->addItems({"Red", "Green", "Blue", "Select color..."});
    form->addRow("Couleur du yexye:", m_colour);
    // activated also fires when the entry already selected is chosen again, so the picker can be
    // reopened; currentIndexChanged would stay silent.
    connect(m_colour, &QComboBox::activated, this, [this](int index) {
        if (index != 3)
            return;
        CColorPickerDlg picker;
        if (picker.exec() == QDialog::Accepted) {
            const QColor chosen = picker.GetColor();
            // Packed like kColours, with red in the low byte: red 255, green 128, blue 0 give
            // 0x0080FF.
            m_entry.colour = std::uint32_t(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
        }
    });
    m_position = new QComboBox;
    m_position->setObjectName("stampPosition");
    form->addRow("Position:", m_position);
    m_fits = new QCheckBox("Ajuster à la page");
    form->addRow(m_fits);
    m_orientation = new QComboBox;
    m_orientation->addItems({"Horizontal", "Vertical"});
    form->addRow("Orientation:", m_orientation);
    // The first string is both the object name and the key in m_numbers. updateStates and accept
    // look the fields up with at(), which throws on a name that this table lacks.
    for (const auto& [name, label, value] :
         {std::tuple{"rotation", "Rotation (degree):", 0}, std::tuple{"opacity", "Opacité (%):", 50},
          std::tuple{"fontSize", "Taille de la police:", 40}, std::tuple{"offsetX", "X offset (mm):", 0},
          std::tuple{"offsetY", "Y offset (mm):", 0}, std::tuple{"imageWidth", "Largeur d'image:", 0},
          std::tuple{"imageHeight", "Hauteur d'image :", 0}}) {
        auto* edit = new QLineEdit(QString::number(value));
        edit->setObjectName(name);
        // The validator admits no minus sign. A field left empty counts as 0 in accept, since
        // toInt gives 0 for it.
        edit->setValidator(new QIntValidator(0, 100000, edit));
        form->addRow(label, edit);
        m_numbers[name] = edit;
    }
    m_upsideDown = new QCheckBox("Tampon à l'envers");
    form->addRow(m_upsideDown);
    m_pageLabel = new QLabel("Place sur la page:");
    m_page = new QComboBox;
    m_page->setObjectName("stampPage");
    form->addRow(m_pageLabel, m_page);
    if (pageCount > 1) {
        m_page->addItem("Every page");
        for (int page = 1; page <= pageCount; ++page)
            m_page->addItem(QString("Page %1").arg(page));
    } else {
        m_pageLabel->hide();
        m_page->hide();
    }
    m_imageButton = new QPushButton("Charge l'image...");
    m_imagePath = new QLabel;
    m_imagePath->setObjectName("stampImagePath");
    form->addRow(m_imageButton, m_imagePath);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_position, &QComboBox::currentIndexChanged, this, [this] { updateStates(); });
    connect(m_fits, &QCheckBox::toggled, this, [this] { updateStates(); });
    connect(m_imageButton, &QPushButton::clicked, this, [this] { toggleImage(); });
    fillPositions();
    updateStates();
}

void PlotStampWMarkDialog::fillPositions()
{
    // clear and the first addItem both change the current index, and each change would run
    // updateStates on a list being refilled. With the signals held back, the callers run
    // updateStates themselves afterwards, on the first place.
    const QSignalBlocker blocker(m_position);
    m_position->clear();
    if (m_isImage) {
        m_position->addItem("Page's center");
        for (int code = 3; code < int(std::size(kPositions)); ++code)
            m_position->addItem(kPositions[code]);
    } else {
        for (const char* label : kPositions)
            m_position->addItem(label);
    }
}

void PlotStampWMarkDialog::updateStates()
{
    const int code = m_position->currentIndex();
    // In the picture list, indices 1 and 2 are the upper corners, so the mode has to be tested
    // along with the index.
    const bool isDiagonal = !m_isImage && (code == kDiagonalDown || code == kDiagonalUp);
    m_orientation->setEnabled(!isDiagonal);
    m_numbers.at("rotation")->setEnabled(!isDiagonal);
    m_numbers.at("imageWidth")->setEnabled(m_isImage && !m_fits->isChecked());
    m_numbers.at("imageHeight")->setEnabled(m_isImage && !m_fits->isChecked());
    m_numbers.at("fontSize")->setEnabled(!m_isImage && !m_fits->isChecked());
    for (QWidget* widget : std::initializer_list<QWidget*>{m_text, m_font, m_colour})
        widget->setEnabled(!m_isImage);
}

void PlotStampWMarkDialog::toggleImage()
{
    if (!m_isImage) {
        const QString path =
            ShowOpenFileDialog({"JPEG Images (*.jpg)", "Windows Bitmap (*.bmp)", "Portable Network Graphics (*.png)",
                                "TARGA Images (*.tga)", "All Files (*.*)"});
        if (path.isEmpty())
            return;
        m_entry.imagePath = path;
        if (!QFileInfo(path).isReadable())
            return;
        m_isImage = true;
        m_imagePath->setText(path);
        m_imageButton->setText("Remove Image");
        m_numbers.at("imageWidth")->setText(QString::number(kImageSide));
        m_numbers.at("imageHeight")->setText(QString::number(kImageSide));
    } else {
        m_entry.imagePath.clear();
        m_isImage = false;
        m_imagePath->clear();
        m_imageButton->setText("Load Image...");
        m_numbers.at("imageWidth")->setText("0");
        m_numbers.at("imageHeight")->setText("0");
    }
    fillPositions();
    updateStates();
}

void PlotStampWMarkDialog::accept()
{
    const auto value = [&](const char* name) { return m_numbers.at(name)->text().toInt(); };
    // The validator lets numbers up to 100000 through, so the upper limits are applied here: an
    // opacity of 250 becomes 100.
    m_entry.opacity = std::min(value("opacity"), 100);
    m_entry.fontSize = std::min(value("fontSize"), kLargestFont);
    m_entry.text = m_text->text();
    // At index 3 the entry keeps its colour, which the picker's handler has already set if one was
    // confirmed.
    if (m_colour->currentIndex() < 3)
        m_entry.colour = kColours[m_colour->currentIndex()];
    const int font = m_font->currentIndex();
    if (font < int(std::size(kFontLabels))) {
        m_entry.font = font;
    } else {
        m_entry.font = -1;
        m_entry.trueTypeFace = m_font->currentText();
    }
    const int index = m_position->currentIndex();
    // Without the diagonals, picture indices after the first are 2 behind the codes: 1 becomes 3
    // and 8 becomes 10.
    m_entry.position = m_isImage ? (index == 0 ? 0 : index + 2) : index;
    m_entry.fitsPage = m_fits->isChecked();
    const bool isDiagonal = !m_isImage && (index == kDiagonalDown || index == kDiagonalUp);
    double rotation = 0;
    // A disabled field keeps its text, so an angle typed before a diagonal was chosen has to be
    // left out here as well.
    if (!isDiagonal) {
        rotation = value("rotation") * std::numbers::pi / 180;
        if (m_orientation->currentIndex() == 1)
            rotation += std::numbers::pi / 2;
    }
    // The half turn is added for diagonals too. With 30 degrees, Vertical and this box, the sum is
    // 30 + 90 + 180 = 300 degrees, stored as about 5.24.
    if (m_upsideDown->isChecked())
        rotation += std::numbers::pi;
    m_entry.rotation = rotation;
    m_entry.offsetX = value("offsetX");
    m_entry.offsetY = value("offsetY");
    m_entry.imageWidth = value("imageWidth");
    m_entry.imageHeight = value("imageHeight");
    // The first entry, "Every page", becomes -1 and "Page 1" becomes 0. Without a choice of pages
    // the value is -1 too.
    m_entry.page = m_pageCount > 1 ? m_page->currentIndex() - 1 : -1;
    QDialog::accept();
}
