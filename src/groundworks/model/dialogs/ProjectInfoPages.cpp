#include "groundworks/model/dialogs/ProjectInfoPages.h"

#include "app/CTessarIVApp.h"
#include "app/text/NumberText.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "groundworks/model/ProjectLayers.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/propertygrid/TypedProperties.h"

namespace {

constexpr int kDecimals = 3;
constexpr int kToleranceDecimals = 12;
/// The integer rows take any count of digits that an integer holds.
constexpr int kIntegerDigits = 10;

const QString kInformationHint = "Enter the value for this project information, You can use some Variable : "
                                 "%FILENAME%, %DATE%, %SHEET%, %NBSHEETS%, %NAMESHEET%, %NAMEZONE%, %NAMEFANS%, "
                                 "%NAMEFAN%";
const QString kAttributeHint = "Enter the value for this Attribut, You can use some Variable : %FILENAME%, %DATE%, "
                               "%SHEET%, %NBSHEETS%, %NAMESHEET%, %NAMEZONE%, %NAMEFANS%, %NAMEFAN%";

QString tr(const char* key)
{
    return CTessarIVApp::Translate(key);
}

/// Builds the rows of one page, bound to the members of the working copy.
class PageBuilder {
public:
    PageBuilder(PropertyGrid& grid, ProjectInfoWorkingCopy& copy, const OdDbDatabase& database)
        : m_grid(grid), m_copy(copy), m_settings(*copy.settings), m_database(database)
    {}

    void build(const QString& page);

private:
    PropertyGridItem& group(const QString& name) { return m_grid.AddGroup(name); }

    PropertyGridItem& text(PropertyGridItem& group, const QString& label, QString& member,
                           const QString& description = {})
    {
        PropertyGridItem& row = group.add(label, member, description);
        row.onChanged = [&member](const QVariant& value) { member = value.toString(); };
        return row;
    }
    void real(PropertyGridItem& group, const QString& label, double& member, const QString& description = {},
              int decimals = kDecimals)
    {
        group.add(label, FormatDouble(member, decimals), description).onChanged = [&member](const QVariant& value) {
            member = ParseDouble(value.toString());
        };
    }
    void count(PropertyGridItem& group, const QString& label, std::int32_t& member)
    {
        group.add(label, FormatInt(member)).onChanged = [&member](const QVariant& value) {
            member = ParseInt(value.toString());
        };
    }
    void number(PropertyGridItem& group, const char* key, double& member)
    {
        group.add<CTsPropertyGridNum>(tr(key), member, info(key)).onChanged = [&member](const QVariant& value) {
            member = value.toDouble();
        };
    }
    template <class Integer>
    void integer(PropertyGridItem& group, const char* key, Integer& member)
    {
        group.add<CTsPropertyGridInteger>(tr(key), int(member), info(key), kIntegerDigits).onChanged =
            [&member](const QVariant& value) { member = static_cast<Integer>(ParseInt(value.toString())); };
    }
    void flag(PropertyGridItem& group, const QString& label, bool& member, const QString& description = {})
    {
        group.add(label, member, description).onChanged = [&member](const QVariant& value) { member = value.toBool(); };
    }
    /// Held as -1 for on and 0 for off.
    void switchRow(PropertyGridItem& group, const QString& label, int& member, const QString& description = {})
    {
        group.add(label, member != 0, description).onChanged = [&member](const QVariant& value) {
            member = value.toBool() ? -1 : 0;
        };
    }
    void color(PropertyGridItem& group, const QString& label, QColor& member)
    {
        group.add<RgbColorProperty>(label, member, tr("MESS_PROPERTYENTITYCOLOR")).onChanged =
            [&member](const QVariant& value) { member = value.value<QColor>(); };
    }
    static QString info(const char* key) { return tr((QString(key) + "_INFO").toUtf8()); }
    static void options(PropertyGridItem& row, const QStringList& texts)
    {
        for (const QString& option : texts)
            row.AddOption(option);
    }

    QStringList attributeTags() const;
    QStringList sampleBlocks() const;
    QStringList textStyles() const;

    void projectPage();
    void setupPage();
    void additionalInformationPage();
    void dataManagerPage();
    void defaultValuesPage();
    void equipmentPage();
    void cutViewPage();
    void impactPage();
    void asBuiltPage();
    void blockSamplePage();
    void cartridgePage();
    void layersPage();

    PropertyGrid& m_grid;
    ProjectInfoWorkingCopy& m_copy;
    CProjetDatas& m_settings;
    const OdDbDatabase& m_database;
};

void PageBuilder::build(const QString& page)
{
    using Page = void (PageBuilder::*)();
    static const std::vector<std::pair<QString, Page>> pages = {
        {kProjectPage, &PageBuilder::projectPage},
        {"Setup", &PageBuilder::setupPage},
        {"Default Values", &PageBuilder::defaultValuesPage},
        {"Data Manager", &PageBuilder::dataManagerPage},
        {"Equipment", &PageBuilder::equipmentPage},
        {"Cutview", &PageBuilder::cutViewPage},
        {"Impact Holes", &PageBuilder::impactPage},
        {"As Built", &PageBuilder::asBuiltPage},
        {"Cartridge Block Sample", &PageBuilder::blockSamplePage},
        {"Cartridge Setup", &PageBuilder::cartridgePage},
        {"Project Additional informations", &PageBuilder::additionalInformationPage},
        {"Layers Setup", &PageBuilder::layersPage},
    };
    for (const auto& [name, fill] : pages) {
        if (name == page)
            (this->*fill)();
    }
}

void PageBuilder::projectPage()
{
    PropertyGridItem& project = group(tr("MESS_PROJET"));
    text(project, tr("MESS_PROJET"), m_settings.ProjectName, kInformationHint);
    text(project, tr("MESS_CHANTIER"), m_settings.WorkName, kInformationHint);
    text(project, tr("MESS_CHANTIERLONGNAME"), m_settings.WorkLongName, kInformationHint);
    text(project, tr("MESS_CLIENT"), m_settings.CustomerName, kInformationHint);
    PropertyGridItem& study = group(tr("MESS_ETUDE"));
    text(study, tr("MESS_RESPONSABLEAFFAIRE"), m_settings.ProjectManager, kInformationHint);
    text(study, tr("MESS_DESSINATEUR"), m_settings.DrawnBy, kInformationHint);
    text(study, tr("MESS_APPROBATEUR"), m_settings.ApprovedBy, kInformationHint);
    PropertyGridItem& numbers = group(tr("MESS_NUMERO"));
    text(numbers, tr("MESS_NUMERO"), m_settings.DrawingNumber, kInformationHint);
    text(numbers, tr("MESS_NUMEROINTERNE"), m_settings.InternalNumber, kInformationHint);
}

void PageBuilder::setupPage()
{
    PropertyGridItem& setup = group("Setup");
    flag(setup, "Is simple style shx", m_settings.UseSimpleShxStyle, "use simple style font for text representation");
    text(setup, "Text Style Simple", m_settings.SimpleTextStyle, "Text style name to simple font (shx)");
    options(
        text(setup, "Text Style Complex", m_settings.ComplexTextStyle, "Text style name to complex font (e.g. arial)"),
        textStyles());
}

void PageBuilder::additionalInformationPage()
{
    PropertyGridItem& information = group("Additional informations");
    for (std::size_t i = 0; i < m_settings.AdditionalInfo.size(); ++i) {
        const QString& tag = m_settings.AdditionalInfoTag[i];
        text(information, tag.isEmpty() ? QString("Information %1").arg(i) : tag, m_settings.AdditionalInfo[i],
             kAttributeHint);
    }
}

void PageBuilder::dataManagerPage()
{
    PropertyGridItem& manager = group("Data Manager");
    PropertyGridItem& country =
        text(manager, "Country Code", m_settings.CountryCode, "Country Code value for send to data manager");
    options(country, {"FR", "UK", "US"});
    country.AllowEdit(false);
}

void PageBuilder::defaultValuesPage()
{
    PropertyGridItem& tolerances = group("Design Default Tolerances");
    real(tolerances, "EqualPoint", m_settings.EqualPoint,
         "contains the default Equal Point tolerance values (default equalPoint  set to 1.e-10). Warning! too much "
         "value can affect visualization and calculation. Do not exceed 0.1",
         kToleranceDecimals);
    real(tolerances, "EqualVector", m_settings.EqualVector,
         "contains the default Equal Vector tolerance values (default equalVector tolerances set to 1.e-10). "
         "Warning! too much value can affect visualization and calculation. Do not exceed 0.1",
         kToleranceDecimals);

    PropertyGridItem& design = group("Design Default Values");
    real(design, "Anchor length (m)", m_settings.AnchorLength);
    count(design, "Anchor sleeves number", m_settings.AnchorSleevesNumber);
    count(design, "Overlap sleeves number", m_settings.OverlapSleevesNumber);
    real(design, "Sleeves height (m)", m_settings.SleevesHeight);
    real(design, "Minimum grout volume (l)", m_settings.MinimumGroutVolume);
    real(design, "Void coefficient (for info)", m_settings.VoidCoefficient);
    real(design, "Fan spacing (m)", m_settings.FanSpacing);
    real(design, "Borehole spacing (m)", m_settings.BoreholeSpacing);
    real(design, "Borehole diameter (m)", m_settings.BoreholeDiameter);
    real(design, "Max radius effect (m)", m_settings.MaxRadiusEffect);
    real(design, "Jet Grouting Diameter 1 (m)", m_settings.JetGroutingDiameter1);
    real(design, "Jet Grouting Diameter 2 (m)", m_settings.JetGroutingDiameter2);
    flag(design, "Is From Bottom to Top", m_copy.isBottomToTop);
    options(text(design, tr("Sleeves Position"), m_settings.SleevesPosition,
                 tr("Sleeves Position (T)OP, (M)IDDLE or (B)OTTOM")),
            {"T", "M", "B"});

    PropertyGridItem& tunnel = group("Tunnel Default Values");
    number(tunnel, "MESS_RINGDIAMETER", m_settings.RingDiameter);
    number(tunnel, "MESS_RINGLENGHT", m_settings.RingLength);
    number(tunnel, "MESS_RINGDEPTH", m_settings.RingDepth);
    number(tunnel, "MESS_RINGFACELOSS", m_settings.RingFaceLoss);
    number(tunnel, "MESS_RINGKY", m_settings.RingKy);
    flag(tunnel, tr("MESS_RINGACTIVESETTLEMENTS"), m_settings.RingActiveSettlements,
         info("MESS_RINGACTIVESETTLEMENTS"));
    flag(tunnel, tr("MESS_RINGACTIVEEXCLUSIONCONE"), m_settings.RingConeExclusionActive,
         info("MESS_RINGACTIVEEXCLUSIONCONE"));
    number(tunnel, "MESS_RINGDELTAZEXCLUSIONCONE", m_settings.RingConeExclusionDeltaZ);
    number(tunnel, "MESS_RINGANGLEEXCLUSIONCONE", m_settings.RingConeExclusionAngle);
    flag(tunnel, tr("MESS_RINGACTIVEEXCLUSIONSPHERE"), m_settings.RingSphereExclusionActive,
         info("MESS_RINGACTIVEEXCLUSIONSPHERE"));
    number(tunnel, "MESS_RINGDELTAZEXCLUSIONSPHERE", m_settings.RingSphereExclusionDeltaZ);
    number(tunnel, "MESS_RINGRADIUSEXCLUSIONSPHERE", m_settings.RingSphereExclusionRadius);
    flag(tunnel, tr("MESS_RINGACTIVEEXCLUSIONCYLINDER"), m_settings.RingCylinderExclusionActive,
         info("MESS_RINGACTIVEEXCLUSIONCYLINDER"));
    number(tunnel, "MESS_RINGZLIMITTOPEXCLUSIONCYLINDER", m_settings.RingCylinderExclusionZTop);
    number(tunnel, "MESS_RINGZLIMITBOTTOMEXCLUSIONCYLINDER", m_settings.RingCylinderExclusionZBottom);
    number(tunnel, "MESS_RINGRADIUSEXCLUSIONCYLINDER", m_settings.RingCylinderExclusionRadius);
    flag(tunnel, tr("MESS_RINGACTIVEEXCLUSIONHEMISPHERE"), m_settings.RingHemisphereExclusionActive,
         info("MESS_RINGACTIVEEXCLUSIONHEMISPHERE"));
    text(tunnel, tr("MESS_RINGTYPEEXCLUSIONHEMISPHERE"), m_settings.RingHemisphereExclusionType,
         info("MESS_RINGTYPEEXCLUSIONHEMISPHERE"));
    integer(tunnel, "MESS_RINGREFRINGEXCLUSIONHEMISPHERE", m_settings.RingHemisphereExclusionRefRing);
    number(tunnel, "MESS_RINGDELTAZEXCLUSIONHEMISPHERE", m_settings.RingHemisphereExclusionDeltaZ);
    number(tunnel, "MESS_RINGRADIUSEXCLUSIONHEMISPHERE", m_settings.RingHemisphereExclusionRadius);
    options(text(tunnel, tr("MESS_RINGSTATUS"), m_settings.RingStatus, info("MESS_RINGSTATUS")),
            {"NOT_EXCAVATED", "IN_PROGRESS", "EXCAVATED"});
}

void PageBuilder::equipmentPage()
{
    PropertyGridItem& sleeves = group("Equipment Sleeves");
    flag(sleeves, tr("MESS_EQUIPMENTPAIR"), m_settings.EquipmentPair, info("MESS_EQUIPMENTPAIR"));
    flag(sleeves, tr("MESS_FANSEQUIPMENTPAIR"), m_settings.FansEquipmentPair, info("MESS_FANSEQUIPMENTPAIR"));
    switchRow(sleeves, tr("MESS_ISSIXFACES"), m_copy.isSixFaces, info("MESS_ISSIXFACES"));
    switchRow(sleeves, tr("MESS_ISOPTIMIZFANS"), m_copy.isOptimizFans, info("MESS_ISOPTIMIZFANS"));
}

void PageBuilder::cutViewPage()
{
    PropertyGridItem& cutView = group("CutView Parameter");
    switchRow(cutView, "Cut Boreholes", m_copy.isCutBorehole, "True = Create the cutview for boreholes");
    switchRow(cutView, "Cut Sleeves", m_copy.isCutSleeve, "True = Create the cutview for all sleeves of Zone");
    color(cutView, "Same fans sleeves color", m_copy.fansColor);
    color(cutView, "Other fans sleves color", m_copy.zoneColor);
    flag(cutView, "Update Cutview (Plan Command)", m_copy.isCutviewPlan, "Add command Plan when you update a cutview");
}

void PageBuilder::impactPage()
{
    PropertyGridItem& impacts = group("Impact Holes");
    real(impacts, "Text Height", m_settings.ImpactTextHeight, "Text height for the Borehole Number");
    real(impacts, "Circle Diameter", m_settings.ImpactCircleDiameter, "Diameter for the circle at the impact");
}

void PageBuilder::asBuiltPage()
{
    PropertyGridItem& asBuilt = group("As Built");
    flag(asBuilt, "is As Built visible", m_settings.AsBuiltVisible, "Yes : draw all As Built on Boreholes");
    flag(asBuilt, "is As Built Dot visible", m_settings.AsBuiltDotVisible, "Yes : draw all dot As Built on Boreholes");
    flag(asBuilt, "is As Built tolerances visible", m_settings.AsBuiltToleranceVisible,
         "Yes : draw all tolerances As Built on Boreholes");
    flag(asBuilt, "is As Built Dot tolerances visible", m_settings.AsBuiltToleranceDotVisible,
         "Yes : draw all dot tolerance As Built on Boreholes");
}

void PageBuilder::blockSamplePage()
{
    PropertyGridItem& block = group("Block");
    options(text(block, "Sample Block", m_settings.SampleBlockName,
                 "A block to help you to find the Attribut Tag with Cartridge Setup"),
            sampleBlocks());
}

void PageBuilder::cartridgePage()
{
    const QStringList tags = attributeTags();
    const auto tagRow = [&](PropertyGridItem& group, const QString& label, QString& member,
                            const QString& description = {}) {
        options(text(group, label, member, description), tags);
    };
    PropertyGridItem& project = group("Attribut Tag");
    tagRow(project, tr("MESS_PROJET"), m_settings.ProjectNameTag);
    tagRow(project, tr("MESS_CHANTIER"), m_settings.WorkNameTag);
    tagRow(project, tr("MESS_CHANTIERLONGNAME"), m_settings.WorkLongNameTag);
    tagRow(project, tr("MESS_CLIENT"), m_settings.CustomerNameTag);
    PropertyGridItem& study = group(tr("MESS_ETUDE"));
    tagRow(study, tr("MESS_RESPONSABLEAFFAIRE"), m_settings.ProjectManagerTag);
    tagRow(study, tr("MESS_DESSINATEUR"), m_settings.DrawnByTag);
    tagRow(study, tr("MESS_APPROBATEUR"), m_settings.ApprovedByTag);
    PropertyGridItem& numbers = group(tr("MESS_NUMERO"));
    tagRow(numbers, tr("MESS_NUMERO"), m_settings.DrawingNumberTag);
    tagRow(numbers, tr("MESS_NUMEROINTERNE"), m_settings.InternalNumberTag);
    PropertyGridItem& date = group("Date");
    tagRow(date, "Date", m_settings.DateTag);
    PropertyGridItem& additional = group("Additional informations");
    for (std::size_t i = 0; i < m_settings.AdditionalInfoTag.size(); ++i)
        tagRow(additional, QString("Val %1").arg(i), m_settings.AdditionalInfoTag[i],
               "Enter the Tag Name of a block Attribut in your Cartridge");
}

void PageBuilder::layersPage()
{
    PropertyGridItem& layers = group("Brenvik Layers");
    for (const ProjectLayer& layer : projectLayers())
        text(layers, layer.isTranslated ? tr(layer.label) : layer.label, m_settings.*layer.name, layer.hint);
}

QStringList PageBuilder::attributeTags() const
{
    QStringList tags;
    const OdDbObjectId blockId = m_database.findSymbol(OdDb::kBlockTable, m_settings.SampleBlockName);
    const auto block = m_settings.SampleBlockName.isEmpty() ? nullptr : blockId.open<OdDbBlockTableRecord>();
    if (!block)
        return tags;
    for (const auto& definition : block->entities<OdDbAttributeDefinition>())
        tags << definition->tag();
    return tags;
}

QStringList PageBuilder::sampleBlocks() const
{
    QStringList names;
    for (const OdDbObjectId id : openTable(m_database, OdDb::kBlockTable)->recordIds()) {
        const auto block = id.open<OdDbBlockTableRecord>();
        if (block && !block->isLayout() && !block->data().isXref && block->hasAttributeDefinitions())
            names << block->getName();
    }
    return names;
}

QStringList PageBuilder::textStyles() const
{
    QStringList names;
    for (const OdDbObjectId id : openTable(m_database, OdDb::kTextStyleTable)->recordIds())
        names << symbolName(id);
    return names;
}

} // namespace

const QStringList& projectInfoPageNames()
{
    static const QStringList names = {"Setup",           "Default Values",
                                      "Data Manager",    "Equipment",
                                      "Cutview",         "Impact Holes",
                                      "As Built",        "Cartridge Block Sample",
                                      "Cartridge Setup", "Project Additional informations",
                                      "Layers Setup"};
    return names;
}

void fillProjectInfoPage(PropertyGrid& grid, const QString& page, ProjectInfoWorkingCopy& copy,
                         const OdDbDatabase& database)
{
    grid.RemoveAll();
    PageBuilder(grid, copy, database).build(page);
}
