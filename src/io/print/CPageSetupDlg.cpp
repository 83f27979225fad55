/*
 * Edits the plot settings of one layout through a form. The settings are the state and the widgets
 * a view of them: a handler writes the user's choice to the layout, through the validator or
 * editPlotSettings(), and refresh() then fills the widgets again from what the settings have
 * become. The settings thus change while the dialog is open, not at OK. The constructor builds the
 * widgets, settles a device and paper, and remembers the settings of a layout that came without
 * paper; accept() puts those back if nothing else was changed.
 */
#include "io/print/CPageSetupDlg.h"

#include "app/text/NumberText.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdDbViewTableRecord.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/StandardScales.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Settings = OdDbPlotSettings;
constexpr double kMillimetresPerInch = 25.4;
// The place of "Custom" in kQualities, which is also the stored value; the DPI field is open for
// this level alone. The two must change together.
constexpr int kCustomLevel = 5;

// The place in the list is the stored shadePlotMode: the index is written as it is and read back
// as an index. Moving an entry would change the meaning of saved layouts, and refresh() counts on
// 0 and 3 being the first and the last.
const char* const kShades[] = {"As displayed", "Wireframe", "Hidden", "Rendered"};
const char* const kQualities[] = {"Draft", "Preview", "Normal", "Presentation", "Maximum", "Custom"};

// Six decimals in fixed notation, so 0.5 reads "0.500000". Finer digits are not shown, and reading
// the field back with number() does not return them.
QString text(double value)
{
    return QString::number(value, 'f', 6);
}

double number(const QLineEdit* edit)
{
    return ParseDouble(edit->text());
}

/// Singular up to one, plural beyond.
QString unitName(Settings::PlotPaperUnits units, double value, bool isDrawing = false)
{
    // The sign does not count: -0.5 and 1 take the singular, 1.01 the plural.
    const bool one = std::abs(value) <= 1;
    if (isDrawing)
        return one ? "unit" : "units";
    switch (units) {
    case Settings::kInches:
        return one ? "inch" : "inches";
    case Settings::kPixels:
        return one ? "pixel" : "pixels";
    default:
        return "mm";
    }
}

// Has no parent yet; adding it to a form gives it one, which then deletes it.
QLineEdit* readOnlyEdit()
{
    auto* edit = new QLineEdit;
    edit->setEnabled(false);
    return edit;
}

} // namespace

// The order matters: the extra paper and the refreshed lists come before build(), which reads the
// devices and measures the names of their papers, and the widgets must exist before the first
// refresh().
CPageSetupDlg::CPageSetupDlg(OdDbLayout& layout, QWidget* parent)
    : QDialog(parent),
      m_layout(layout),
      m_validator(PlotSettingsValidator::instance()),
      m_isModel(layout.isModelLayout())
{
    setWindowTitle("Mise en page");
    PlotSettingsValidator::instance().addCustomMedia({"ISO_A4_(297.00_x_210.00_MM)",
                                                      "ISO A4 (297.00 x 210.00 MM)",
                                                      {297.0, 210.0},
                                                      5.793749809265137,
                                                      5.79376220703125,
                                                      17.793750762939453,
                                                      17.793746948242188});
    PlotSettingsValidator::instance().refreshLists();
    build();
    // A copy made before anything below writes to the layout, for accept() to put back.
    const Settings::Data opened = m_layout.plotSettings();
    const bool hadPaper = m_layout.hasPaper();
    // A set-up without paper offers the paper that the layout plots on: the sheet's own.
    if (!hadPaper) {
        if (const std::optional<Settings::Data> plotted = m_layout.plottedSettings())
            m_layout.editPlotSettings() = *plotted;
    }
    // Again a copy: the validator calls that follow write to the settings, while the device and
    // paper first asked for are still needed.
    const Settings::Data page = m_layout.plotSettings();
    // Device and paper are first tried as a pair. If the pair is refused, setDevice() looks for
    // the nearest thing that works.
    if (!m_validator.setPlotCfgName(m_layout, page.deviceName, page.canonicalMediaName))
        setDevice(page.deviceName);
    else if (!hadPaper && page.canonicalMediaName.isEmpty() && page.deviceName != QLatin1String(kNoDevice))
        // A sheet that names no paper is no device's first paper, but the one nearest its own.
        m_validator.setClosestMediaName(m_layout, page);
    refresh();
    // Taken after refresh(), because fillPapers() may still put a paper into the settings. An
    // earlier copy would differ from them, and accept() would take that for a change by the user.
    if (!hadPaper)
        m_withoutPaper.emplace(opened, m_layout.plotSettings());
}

void CPageSetupDlg::accept()
{
    // A layout that came without paper, and whose settings still equal those first shown, gets its
    // own settings back, so that looking and pressing OK does not give it a paper. The test is on
    // values: a change that was undone again counts as none.
    if (m_withoutPaper && m_layout.plotSettings() == m_withoutPaper->second)
        m_layout.editPlotSettings() = m_withoutPaper->first;
    QDialog::accept();
}

// Fills the lists that stay the same and connects the signals last. The first entry put into a
// combo box changes its current index, so with the connections made earlier the filling itself
// would run the handlers, on widgets that do not exist yet.
void CPageSetupDlg::build()
{
    // Widgets added to this layout become children of the dialog, directly or through their group
    // box. refresh() relies on that to find them and block their signals.
    auto* grid = new QGridLayout(this);
    const auto combo = [](const QString& name) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        return box;
    };
    const auto check = [](const QString& name, const QString& label) {
        auto* box = new QCheckBox(label);
        box->setObjectName(name);
        return box;
    };

    auto* printer = new QGroupBox("Imprimante/traceur");
    auto* printerForm = new QFormLayout(printer);
    m_device = combo("device");
    m_device->addItems(m_validator.deviceList());
    m_addMedia = new QPushButton("Ajout media...");
    printerForm->addRow("Nom:", m_device);
    printerForm->addRow(m_addMedia);
    grid->addWidget(printer, 0, 0, 1, 2);

    auto* paper = new QGroupBox("Format de papier");
    auto* paperLayout = new QVBoxLayout(paper);
    m_paper = combo("paper");
    paperLayout->addWidget(m_paper);
    grid->addWidget(paper, 1, 0);

    auto* area = new QGroupBox("Zone du tracé");
    auto* areaForm = new QFormLayout(area);
    m_area = combo("plotArea");
    m_view = combo("plotView");
    m_window = new QPushButton("Window<");
    areaForm->addRow("à tracer:", m_area);
    areaForm->addRow(m_view);
    areaForm->addRow(m_window);
    grid->addWidget(area, 1, 1);

    auto* offset = new QGroupBox("Décalage du tracé");
    auto* offsetForm = new QGridLayout(offset);
    m_centred = check("centred", "Centrer tracé");
    m_originX = new QLineEdit;
    m_originX->setObjectName("originX");
    m_originY = new QLineEdit;
    m_originY->setObjectName("originY");
    m_originUnitX = new QLabel;
    m_originUnitY = new QLabel;
    offsetForm->addWidget(m_centred, 0, 0, 1, 3);
    offsetForm->addWidget(new QLabel("X:"), 1, 0);
    offsetForm->addWidget(m_originX, 1, 1);
    offsetForm->addWidget(m_originUnitX, 1, 2);
    offsetForm->addWidget(new QLabel("Y:"), 2, 0);
    offsetForm->addWidget(m_originY, 2, 1);
    offsetForm->addWidget(m_originUnitY, 2, 2);
    grid->addWidget(offset, 2, 0);

    auto* scale = new QGroupBox("Echelle du tracé");
    auto* scaleForm = new QGridLayout(scale);
    m_fit = check("fit", "A la taille du papier");
    m_scale = combo("scale");
    // The index of an entry is its standard scale type, which the handler passes on and refresh()
    // sets back; the list must not be sorted or filtered.
    for (int type = 0; type < int(standardScales().size()); ++type)
        m_scale->addItem(standardScaleName(type));
    m_numerator = new QLineEdit;
    m_numerator->setObjectName("numerator");
    m_denominator = new QLineEdit;
    m_denominator->setObjectName("denominator");
    m_units = combo("paperUnits");
    m_denominatorUnit = new QLabel;
    m_scalesLineweights = check("scalesLineweights", "Mettre à l'échelle les");
    scaleForm->addWidget(m_fit, 0, 0, 1, 3);
    scaleForm->addWidget(new QLabel("Echelle:"), 1, 0);
    scaleForm->addWidget(m_scale, 1, 1, 1, 2);
    scaleForm->addWidget(m_numerator, 2, 0);
    scaleForm->addWidget(m_units, 2, 1);
    scaleForm->addWidget(m_denominator, 3, 0);
    scaleForm->addWidget(m_denominatorUnit, 3, 1);
    scaleForm->addWidget(m_scalesLineweights, 4, 0);
    scaleForm->addWidget(new QLabel("epaisseurs de ligne"), 4, 1);
    grid->addWidget(scale, 2, 1);

    auto* orientation = new QGroupBox("Orientation du dessin");
    auto* orientationLayout = new QVBoxLayout(orientation);
    m_portrait = new QRadioButton("Portrait");
    m_portrait->setObjectName("portrait");
    m_landscape = new QRadioButton("Paysage");
    m_landscape->setObjectName("landscape");
    m_mirrored = check("mirrored", "Tracé avec symétrie verticale");
    for (QWidget* widget : std::initializer_list<QWidget*>{m_portrait, m_landscape, m_mirrored})
        orientationLayout->addWidget(widget);
    grid->addWidget(orientation, 3, 0);

    auto* options = new QGroupBox("Options de tracé");
    auto* optionsLayout = new QVBoxLayout(options);
    m_lineweights = check("printsLineweights", "Tracer avec épaisseurs de ligne");
    m_plotStyles = check("plotsPlotStyles", "Tracé avec styles de tracé");
    m_paperLast = check("paperLast", "Tracé espace papier en dernier");
    m_hidesPaper = check("hidesPaper", "Masquer les objets de l'espace papier");
    m_transparency = check("transparency", "Transparence du tracé");
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_lineweights, m_plotStyles, m_paperLast, m_hidesPaper, m_transparency})
        optionsLayout->addWidget(widget);
    grid->addWidget(options, 3, 1);

    auto* shaded = new QGroupBox("Options de la fenêtre ombrée");
    auto* shadedForm = new QFormLayout(shaded);
    m_shade = combo("shadePlot");
    for (const char* entry : kShades)
        m_shade->addItem(entry);
    m_quality = combo("shadeQuality");
    for (const char* entry : kQualities)
        m_quality->addItem(entry);
    m_dpi = new QLineEdit;
    m_dpi->setObjectName("shadeDpi");
    // The upper bound is the largest value of the std::int16_t that the text is stored in.
    m_dpi->setValidator(new QIntValidator(1, 32767, m_dpi));
    shadedForm->addRow("Trc. ombrage", m_shade);
    shadedForm->addRow("Qualité", m_quality);
    shadedForm->addRow("PPP/DPI", m_dpi);
    grid->addWidget(shaded, 4, 0);

    auto* styles = new QGroupBox("Styles de tracé (attribution des plumes)");
    auto* stylesLayout = new QGridLayout(styles);
    m_styleTable = combo("styleTable");
    m_loadTable = new QPushButton("...");
    m_showStyles = check("showsPlotStyles", "Afficher les styles de tracé");
    stylesLayout->addWidget(m_styleTable, 0, 0);
    stylesLayout->addWidget(m_loadTable, 0, 1);
    stylesLayout->addWidget(m_showStyles, 1, 0, 1, 2);
    grid->addWidget(styles, 4, 1);

    auto* details = new QGroupBox("Informations");
    auto* detailsForm = new QFormLayout(details);
    for (const auto& [name, label] :
         {std::pair{"imageOriginX", "Origine image papier X"}, std::pair{"imageOriginY", "Origine image papier Y"},
          std::pair{"left", "Gauche"}, std::pair{"right", "Droite"}, std::pair{"top", "Haute"},
          std::pair{"bottom", "Basse"}, std::pair{"minX", "min X"}, std::pair{"minY", "min Y"},
          std::pair{"maxX", "max X"}, std::pair{"maxY", "max Y"}, std::pair{"canonical", "Canonical paper name"}}) {
        // refresh() fetches these fields with at(), which throws for a missing key, so a name
        // changed here must be changed there too.
        m_readOnly[name] = readOnlyEdit();
        m_readOnly[name]->setObjectName(name);
        detailsForm->addRow(label, m_readOnly[name]);
    }
    // Wide enough for the longest name of a paper, which says the paper's size at its end.
    QString longest;
    for (const QString& device : m_validator.deviceList()) {
        for (const PlotMedia& media : m_validator.device(device)->media) {
            if (media.canonicalName.size() > longest.size())
                longest = media.canonicalName;
        }
    }
    // The longest name was picked by its number of characters, not its drawn width; the two
    // underscores leave some room for wider letters.
    QLineEdit* canonical = m_readOnly.at("canonical");
    canonical->setMinimumWidth(canonical->fontMetrics().horizontalAdvance(longest + "__") +
                               canonical->textMargins().left() + canonical->textMargins().right());
    grid->addWidget(details, 0, 2, 5, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so the connection through QDialog still runs the override of this
    // class, which restores a layout without paper.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 5, 0, 1, 3);

    // A device may bring other papers, units and margins, so the whole form is filled again and
    // not just the paper list.
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] {
        setDevice(m_device->currentText());
        refresh();
    });
    connect(m_paper, &QComboBox::currentIndexChanged, this, [this] { choosePaper(m_paper->currentText()); });
    // The unit travels as the data of the entry, not as its index, since the list has one entry
    // for pixels and two otherwise.
    connect(m_units, &QComboBox::currentIndexChanged, this, [this] { chooseUnits(m_units->currentData().toInt()); });
    connect(m_area, &QComboBox::currentIndexChanged, this, [this] { choosePlotArea(m_area->currentText()); });
    connect(m_view, &QComboBox::currentIndexChanged, this, [this] {
        m_validator.setPlotViewName(m_layout, m_view->currentText());
        refresh();
    });
    connect(m_window, &QPushButton::clicked, this, [this] {
        hide();
        show();
        refresh();
    });
    // clicked comes from the user's action and not from setChecked(), so filling the form does not
    // count as a choice.
    connect(m_centred, &QCheckBox::clicked, this, [this](bool on) {
        m_validator.setPlotCentered(m_layout, on);
        refresh();
    });
    for (QLineEdit* edit : {m_originX, m_originY})
        connect(edit, &QLineEdit::editingFinished, this, [this] { applyOrigin(); });
    // Ticking stores the fit as a standard scale type. Unticking turns the standard scale off,
    // after which refresh() shows the stored numerator and denominator.
    connect(m_fit, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_validator.setStdScaleType(m_layout, Settings::kScaleToFit);
        else
            m_validator.setUseStandardScale(m_layout, false);
        refresh();
    });
    connect(m_scale, &QComboBox::currentIndexChanged, this, [this](int type) {
        // Entry 0 is what refresh() shows for a scale outside the list, so picking it sets
        // nothing; refresh() then goes back to the entry that the settings call for.
        if (type > 0)
            m_validator.setStdScaleType(m_layout, type);
        refresh();
    });
    // editingFinished waits for Enter or for the field to lose the focus, so a half-typed number
    // is not applied and then overwritten by refresh().
    for (QLineEdit* edit : {m_numerator, m_denominator})
        connect(edit, &QLineEdit::editingFinished, this, [this] { applyCustomScale(); });
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_portrait, m_landscape, m_mirrored})
        connect(button, &QAbstractButton::clicked, this, [this] { chooseOrientation(); });

    // For settings that are plain fields and do not go through the validator. The function is
    // captured by copy, because the connection lives on after build() has returned.
    const auto flag = [this](QCheckBox* box, auto apply) {
        connect(box, &QCheckBox::clicked, this, [this, apply](bool on) {
            apply(m_layout.editPlotSettings(), on);
            refresh();
        });
    };
    flag(m_scalesLineweights, [](Settings::Data& data, bool on) { data.scalesLineweights = on; });
    flag(m_lineweights, [](Settings::Data& data, bool on) { data.printsLineweights = on; });
    flag(m_plotStyles, [](Settings::Data& data, bool on) { data.plotsPlotStyles = on; });
    // Paper space last is what draws the viewports first.
    flag(m_paperLast, [](Settings::Data& data, bool on) { data.drawsViewportsFirst = on; });
    flag(m_hidesPaper, [](Settings::Data& data, bool on) { data.plotsHidden = on; });
    flag(m_showStyles, [](Settings::Data& data, bool on) { data.showsPlotStyles = on; });
    connect(m_transparency, &QCheckBox::clicked, this, [this](bool on) {
        m_layout.setPlotTransparency(on);
        refresh();
    });
    connect(m_shade, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_layout.editPlotSettings().shadePlotMode = std::int16_t(index);
        refresh();
    });
    connect(m_quality, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_layout.editPlotSettings().shadePlotResolution = std::int16_t(index);
        refresh();
    });
    // The signal comes when the validator accepts the text, so an empty field or 40000 does not
    // reach the cast. No refresh() is needed, as no other widget depends on this number.
    connect(m_dpi, &QLineEdit::editingFinished, this,
            [this] { m_layout.editPlotSettings().shadePlotDpi = std::int16_t(m_dpi->text().toInt()); });
    connect(m_styleTable, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entry 0 is the "None" that refresh() puts first; it is stored as an empty name, not as
        // the word.
        m_validator.setCurrentStyleSheet(m_layout, index == 0 ? QString() : m_styleTable->currentText());
        refresh();
    });
    connect(m_loadTable, &QPushButton::clicked, this, [this] {
        try {
            m_validator.loadPlotStyleTable(m_styleTable->currentText());
        } catch (const OdError&) {
            // A table that cannot be found or read is passed over, as when it is plotted.
        }
    });
}

// Tries ever looser matches: the device with the present paper, then the device with the paper
// nearest to the present one, and at last no device at all. It does not fill the form; the callers
// run refresh() afterwards, which shows the device that was really set.
void CPageSetupDlg::setDevice(const QString& name)
{
    // A copy, because setting the device without a paper already changes the settings, and the
    // search for the nearest paper needs the old ones.
    const Settings::Data before = m_layout.plotSettings();
    if (name == before.deviceName && m_validator.setPlotCfgName(m_layout, name, before.canonicalMediaName))
        return;
    if (m_validator.setPlotCfgName(m_layout, name, before.canonicalMediaName))
        return;
    if (m_validator.setPlotCfgName(m_layout, name)) {
        if (m_validator.setClosestMediaName(m_layout, before))
            return;
    }
    // Reached when the device is refused even by itself, or when no near paper is found for it;
    // the settings are then left with a pair that belongs together.
    m_validator.setPlotCfgName(m_layout, kNoDevice, kNoMedia);
}

// Turns the name shown in the list back into the canonical one that the settings hold. If several
// papers share the shown name, the last one is taken; if none has it, the first of the device.
void CPageSetupDlg::choosePaper(const QString& localName)
{
    const QStringList media = m_validator.canonicalMediaNameList(m_layout);
    QString chosen = media.isEmpty() ? QString() : media.front();
    for (const QString& name : media) {
        if (m_validator.localeMediaName(m_layout, name) == localName)
            chosen = name;
    }
    m_validator.setCanonicalMediaName(m_layout, chosen);
    // The same rotation means portrait on a tall sheet and landscape on a wide one, so it is
    // worked out again for the new paper. The radio buttons still hold the old choice: landscape
    // goes from rotation 1 on 210 x 297 to rotation 0 on 297 x 210.
    chooseOrientation();
}

// Changes the unit of the paper and rewrites the scale so that the drawing keeps its size on the
// sheet. The old settings are copied first, since the scale is worked out from what it was before
// the unit changed.
void CPageSetupDlg::chooseUnits(int units)
{
    const Settings::Data before = m_layout.plotSettings();
    m_validator.setPlotPaperUnits(m_layout, Settings::PlotPaperUnits(units));
    double factor = 0;
    if (before.paperUnits == Settings::kInches && units == Settings::kMillimeters)
        factor = kMillimetresPerInch;
    else if (before.paperUnits == Settings::kMillimeters && units == Settings::kInches)
        factor = 1 / kMillimetresPerInch;
    // Stays zero when the unit is the same or pixels are involved; then just the unit is set.
    if (factor) {
        Settings::Data& data = m_layout.editPlotSettings();
        data.paperImageOrigin = {data.paperImageOrigin.x / factor, data.paperImageOrigin.y / factor};
        if (before.usesStandardScale) {
            // A standard scale becomes a custom one, because its ratio belongs to the old unit.
            // From inches to millimetres, 0.02 becomes 0.02 to 0.03937, that is 1 mm for 1.9685
            // units, the same as 1 inch for 50. A value of 0 gives no ratio to convert and is
            // left.
            if (before.standardScale != 0)
                m_validator.setCustomPrintScale(m_layout, before.standardScale, 1 / factor);
        } else {
            // With 1 inch for 12 units the denominator becomes 12 / 25.4, so 1 mm stands for
            // 0.4724 units; the other way, 1 mm for 2 units becomes 1 inch for 50.8.
            m_validator.setCustomPrintScale(m_layout, before.scaleNumerator, before.scaleDenominator / factor);
        }
    }
    refresh();
}

void CPageSetupDlg::choosePlotArea(const QString& chosen)
{
    // The names must match the entries of fillPlotAreas() letter for letter, as they are compared
    // exactly. A text that is not here changes no setting.
    static const std::pair<const char*, Settings::PlotType> kTypes[] = {
        {"Display", Settings::kDisplay}, {"Extents", Settings::kExtents}, {"Limits", Settings::kLimits},
        {"View", Settings::kView},       {"Window", Settings::kWindow},   {"Layout", Settings::kLayout},
    };
    for (const auto& [name, type] : kTypes) {
        if (chosen != QLatin1String(name))
            continue;
        if (type == Settings::kWindow)
            m_window->click();
        m_validator.setPlotType(m_layout, type);
        // Centring and fitting do not go with the plot of a whole layout. They are dealt with here
        // because refresh() disables both boxes for this area, where the user could no longer
        // untick them.
        if (type == Settings::kLayout) {
            if (m_layout.plotSettings().isCentered)
                m_validator.setPlotOrigin(m_layout, {0, 0});
            if (m_layout.plotSettings().usesStandardScale &&
                m_layout.plotSettings().standardScaleType == Settings::kScaleToFit)
                m_validator.setUseStandardScale(m_layout, false);
        }
    }
    refresh();
}

// Makes one rotation, 0 to 3 quarter turns, out of the two radio buttons and the mirror box.
// refresh() does the reverse, so the two must keep to the same rule.
void CPageSetupDlg::chooseOrientation()
{
    const Settings::Data& page = m_layout.plotSettings();
    const int radio = m_landscape->isChecked() ? 1 : 0;
    const int symmetry = m_mirrored->isChecked() ? 1 : 0;
    const bool isTall = page.paperSize.y > page.paperSize.x;
    // An odd turn lays a tall sheet across, while a wide sheet lies across without one; the box
    // adds two turns. Portrait with the box ticked on a wide sheet gives 2 + 1 = 3, landscape
    // without it on a tall one gives 1. A square sheet counts as wide.
    const int rotation = isTall ? radio + 2 * symmetry : 2 * symmetry + (1 - radio);
    m_validator.setPlotRotation(m_layout, Settings::PlotRotation(rotation));
    refresh();
}

// The settings keep the origin in millimetres along the unturned sheet, while the fields show it
// in the paper's unit and as the page is turned. With inches and rotation 1, X 1 and Y 2 are
// stored as (50.8, 25.4); refresh() swaps and divides them back.
void CPageSetupDlg::applyOrigin()
{
    const Settings::Data& page = m_layout.plotSettings();
    const double factor = page.paperUnits == Settings::kInches ? kMillimetresPerInch : 1;
    const double x = number(m_originX) * factor;
    const double y = number(m_originY) * factor;
    const bool isAcross = page.rotation % 2;
    m_validator.setPlotOrigin(m_layout, isAcross ? OdGePoint2d{y, x} : OdGePoint2d{x, y});
    refresh();
}

void CPageSetupDlg::applyCustomScale()
{
    const Settings::Data& page = m_layout.plotSettings();
    const double numerator = number(m_numerator);
    const double denominator = number(m_denominator);
    // The signal also comes when a field is left without typing, so numbers equal to the stored
    // pair do not set the scale again.
    if (numerator != page.scaleNumerator || denominator != page.scaleDenominator)
        m_validator.setCustomPrintScale(m_layout, numerator, denominator);
    refresh();
}

QStringList CPageSetupDlg::namedViews() const
{
    QStringList names;
    const OdDbDatabase* database = m_layout.database();
    // A layout outside a database has no view table; the loop then runs over an empty list and no
    // view is offered.
    const auto table = database ? database->tableId(OdDb::kViewTable).open<OdDbSymbolTable>() : nullptr;
    for (const OdDbObjectId id : table ? table->recordIds() : OdDbObjectIdArray()) {
        const auto view = id.open<OdDbViewTableRecord>();
        // The test keeps the views of the layout's own kind: model views for the model, where the
        // flag is true, and paper views for a sheet.
        if (view && view->isPaperspaceView() != m_isModel)
            names << view->getName();
    }
    return names;
}

// Offers what suits the layout: limits for the model, the layout itself for a sheet, and "View" if
// there is a named view to choose.
void CPageSetupDlg::fillPlotAreas()
{
    m_area->clear();
    m_area->addItems({"Display", "Extents", m_isModel ? "Limits" : "Layout"});
    if (!namedViews().isEmpty())
        m_area->addItem("View");
    m_area->addItem("Window");
    // In the order of the stored plot type, which is not the order of the list. A name that the
    // list lacks selects nothing: type 3 without any named view leaves the first entry, "Display",
    // showing.
    static const char* const kNames[] = {"Display", "Extents", "Limits", "View", "Window", "Layout"};
    m_area->setCurrentText(kNames[std::clamp<int>(m_layout.plotSettings().plotType, 0, 5)]);
}

// Does more than fill the list: if the device does not have the paper of the settings, its first
// paper is written into them, which is also the entry then showing. A device without papers leaves
// the settings as they are.
void CPageSetupDlg::fillPapers()
{
    m_paper->clear();
    const QStringList media = m_validator.canonicalMediaNameList(m_layout);
    for (const QString& name : media)
        m_paper->addItem(m_validator.localeMediaName(m_layout, name));
    const QString current = m_layout.plotSettings().canonicalMediaName;
    if (media.contains(current))
        m_paper->setCurrentText(m_validator.localeMediaName(m_layout, current));
    else if (!media.isEmpty())
        m_validator.setCanonicalMediaName(m_layout, media.front());
}

// Fills the form from the settings and is run at the end of nearly every handler. It can therefore
// be called after any change, without knowing which widgets that change affects.
void CPageSetupDlg::refresh()
{
    const QList<QWidget*> all = findChildren<QWidget*>();
    // Without the blockers, filling a combo box would run its handler, which writes to the
    // settings and calls refresh() again. They are held until the function returns.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* widget : all)
        blockers.push_back(std::make_unique<QSignalBlocker>(widget));

    const Settings::Data& page = m_layout.plotSettings();
    m_device->setCurrentText(page.deviceName);
    m_addMedia->setVisible(page.deviceName == QLatin1String("Custom Device"));
    fillPapers();
    fillPlotAreas();
    // Taken after fillPapers(), which may have set another paper; the lines below must show the
    // settings with that paper.
    const Settings::Data& now = m_layout.plotSettings();
    m_view->setVisible(now.plotType == Settings::kView);
    m_view->clear();
    m_view->addItems(namedViews());
    // A view name that the drawing does not hold selects nothing, so that any view that is then picked is taken.
    m_view->setCurrentIndex(m_view->findText(now.viewName, Qt::MatchFixedString));
    m_window->setVisible(now.plotType == Settings::kWindow);

    const bool isLayoutType = now.plotType == Settings::kLayout;
    // The fit is not shown for the layout area, even if the settings still hold it, so the scale
    // fields below stay open there.
    const bool fits = now.usesStandardScale && now.standardScaleType == Settings::kScaleToFit && !isLayoutType;
    m_centred->setChecked(now.isCentered && !isLayoutType);
    m_centred->setEnabled(!isLayoutType);
    m_fit->setChecked(fits);
    m_fit->setEnabled(!isLayoutType);
    m_originX->setEnabled(!now.isCentered || isLayoutType);
    m_originY->setEnabled(!now.isCentered || isLayoutType);
    const double factor = now.paperUnits == Settings::kInches ? kMillimetresPerInch : 1;
    const bool isAcross = now.rotation % 2;
    // The reverse of applyOrigin(): (50.8, 25.4) at rotation 1 in inches is shown as X 1 and Y 2.
    const double x = (isAcross ? now.plotOrigin.y : now.plotOrigin.x) / factor;
    const double y = (isAcross ? now.plotOrigin.x : now.plotOrigin.y) / factor;
    m_originX->setText(text(x));
    m_originY->setText(text(y));
    m_originUnitX->setText(unitName(now.paperUnits, x));
    m_originUnitY->setText(unitName(now.paperUnits, y));

    // A type outside this range, the fit among them, is shown as entry 0 with the stored custom
    // numbers; a type within it shows the numbers of the scale table.
    const bool standard = now.usesStandardScale && now.standardScaleType >= 1 && now.standardScaleType <= 34;
    m_scale->setCurrentIndex(standard ? now.standardScaleType : 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_scale, m_numerator, m_denominator})
        widget->setEnabled(!fits);
    const auto scales = standardScales();
    const double numerator = standard ? scales[now.standardScaleType].numerator : now.scaleNumerator;
    const double denominator = standard ? scales[now.standardScaleType].denominator : now.scaleDenominator;
    m_numerator->setText(text(numerator));
    m_denominator->setText(text(denominator));
    m_denominatorUnit->setText(unitName(now.paperUnits, denominator, true));
    // Filled anew each time, since a change of device can switch between pixels, where there is
    // nothing to choose, and the two lengths.
    m_units->clear();
    if (now.paperUnits == Settings::kPixels) {
        m_units->addItem("pixels", int(Settings::kPixels));
        m_units->setEnabled(false);
    } else {
        m_units->addItem("inches", int(Settings::kInches));
        m_units->addItem("mm", int(Settings::kMillimeters));
        m_units->setCurrentIndex(now.paperUnits == Settings::kInches ? 0 : 1);
        m_units->setEnabled(true);
    }

    const bool isTall = now.paperSize.y > now.paperSize.x;
    const bool isOdd = now.rotation % 2;
    // Undoes chooseOrientation(): rotation 3 on a wide sheet is odd, hence portrait, and being at
    // least a half turn it ticks the mirror box.
    const bool landscape = isTall ? isOdd : !isOdd;
    // Both buttons are set because Qt does not let the checked one of a group be unchecked by
    // itself; checking the other is what clears it.
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
    m_mirrored->setChecked(now.rotation >= Settings::k180degrees);

    m_scalesLineweights->setChecked(now.scalesLineweights);
    m_lineweights->setChecked(now.printsLineweights);
    m_plotStyles->setChecked(now.plotsPlotStyles);
    m_paperLast->setChecked(now.drawsViewportsFirst);
    m_hidesPaper->setChecked(now.plotsHidden);
    m_transparency->setChecked(m_layout.plotTransparency());
    m_showStyles->setChecked(now.showsPlotStyles);
    // Offered for a sheet only. In the model they are hidden but their stored values stay.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_scalesLineweights, m_paperLast, m_hidesPaper, m_showStyles})
        widget->setVisible(!m_isModel);

    m_shade->setCurrentIndex(std::clamp<int>(now.shadePlotMode, 0, 3));
    m_quality->setCurrentIndex(std::clamp<int>(now.shadePlotResolution, 0, kCustomLevel));
    m_shade->setEnabled(m_isModel);
    // A sheet can always choose the quality; the model can do so for "As displayed" and
    // "Rendered", entries 0 and 3 of kShades.
    m_quality->setEnabled(!m_isModel || now.shadePlotMode == 0 || now.shadePlotMode == 3);
    // Reads the state set on the line before, so the order of the two must stay.
    m_dpi->setEnabled(m_quality->isEnabled() && now.shadePlotResolution == kCustomLevel);
    m_dpi->setText(QString::number(now.shadePlotDpi));

    m_styleTable->clear();
    m_styleTable->addItem("None");
    m_styleTable->addItems(m_validator.plotStyleSheetList());
    // Both 0, which is "None", and -1 for a table not in the list are shown as "None" and close
    // the load button. The settings are not touched, so the name of a table that is not found here
    // is kept.
    const int table = m_styleTable->findText(now.styleSheet);
    m_styleTable->setCurrentIndex(table > 0 ? table : 0);
    m_loadTable->setEnabled(table > 0);

    m_readOnly.at("imageOriginX")->setText(QString::asprintf("%.6f", now.paperImageOrigin.x));
    m_readOnly.at("imageOriginY")->setText(QString::asprintf("%.6f", now.paperImageOrigin.y));
    m_readOnly.at("left")->setText(QString::asprintf("%.6f", now.leftMargin));
    m_readOnly.at("right")->setText(QString::asprintf("%.6f", now.rightMargin));
    m_readOnly.at("top")->setText(QString::asprintf("%.6f", now.topMargin));
    m_readOnly.at("bottom")->setText(QString::asprintf("%.6f", now.bottomMargin));
    m_readOnly.at("minX")->setText(QString::asprintf("%.6f", now.windowMin.x));
    m_readOnly.at("minY")->setText(QString::asprintf("%.6f", now.windowMin.y));
    m_readOnly.at("maxX")->setText(QString::asprintf("%.6f", now.windowMax.x));
    m_readOnly.at("maxY")->setText(QString::asprintf("%.6f", now.windowMax.y));
    m_readOnly.at("canonical")->setText(now.canonicalMediaName);
    // Setting the text leaves the cursor at its end; moving it back shows the beginning of a name
    // that is longer than the field.
    m_readOnly.at("canonical")->setCursorPosition(0);
}
