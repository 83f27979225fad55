/*
 * Carries the project's values from the drawing and the profile into the dialog's copy, and back
 * when the user accepts. Loading clones the stored settings, so edits touch nothing shared.
 * Applying works on a second clone: it corrects tolerances and layer names, renames the layers,
 * updates the boreholes, and only then overwrites the stored settings and writes the view
 * switches. That order matters, because the stored object supplies the old names and old display
 * values until it is overwritten.
 */
#include "groundworks/model/dialogs/ProjectInfoWorkingCopy.h"

#include "app/text/FormatText.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/model/ProjectLayers.h"
#include "toolkit/settings/SettingsSection.h"

namespace {

constexpr double kLargestTolerance = 0.1;
constexpr int kLargestColorIndex = 255;
constexpr std::int16_t kAsBuiltColor = 1;
constexpr std::int16_t kAsBuiltToleranceColor = 55;

SettingsSection viewProfile()
{
    return SettingsSection("BRENVIKView");
}

// Each channel sits under the prefix plus its letter, so "ColorFans" is read from ColorFansR,
// ColorFansG and ColorFansB. A missing entry counts as 0, which makes an unset colour black. The
// mask keeps QColor within 0 to 255: a stored 300 becomes 44.
QColor profileColor(const char* prefix)
{
    const SettingsSection profile = viewProfile();
    const auto part = [&](const char* channel) { return profile.ReadInt(QString(prefix) + channel, 0) & 0xFF; };
    return QColor(part("R"), part("G"), part("B"));
}

void writeProfileColor(const char* prefix, const QColor& color)
{
    const SettingsSection profile = viewProfile();
    profile.WriteInt(QString(prefix) + "R", color.red());
    profile.WriteInt(QString(prefix) + "G", color.green());
    profile.WriteInt(QString(prefix) + "B", color.blue());
}

/// Above 0 and at most 0.1; anything else keeps the tolerance in force.
double checkedTolerance(double value, double inForce)
{
    // A NaN fails the first comparison and so also falls back to the tolerance in force.
    return value > 0 && value <= kLargestTolerance ? value : inForce;
}

/// The nine values that the boreholes and the text styles follow.
bool displayDiffers(const CProjetDatas& stored, const CProjetDatas& edited)
{
    const auto values = [](const CProjetDatas& settings) {
        return std::tuple(settings.UseSimpleShxStyle, settings.SimpleTextStyle, settings.ComplexTextStyle,
                          settings.AsBuiltColor, settings.AsBuiltVisible, settings.AsBuiltDotVisible,
                          settings.AsBuiltToleranceColor, settings.AsBuiltToleranceVisible,
                          settings.AsBuiltToleranceDotVisible);
    };
    return values(stored) != values(edited);
}

void writeDisplayProfile(const CProjetDatas& settings)
{
    const SettingsSection profile("Settings");
    profile.WriteInt("IsVeldorraShx", settings.UseSimpleShxStyle ? 1 : 0);
    profile.WriteString("StyleSimple", settings.SimpleTextStyle);
    profile.WriteString("StyleComplex", settings.ComplexTextStyle);
    profile.WriteInt("AsBuiltColor", settings.AsBuiltColor);
    profile.WriteInt("IsAsBuiltVisible", settings.AsBuiltVisible);
    profile.WriteInt("IsAsBuiltDotVisible", settings.AsBuiltDotVisible);
    profile.WriteInt("AsBuiltColorTolerance", settings.AsBuiltToleranceColor);
    profile.WriteInt("IsAsBuiltToleranceVisible", settings.AsBuiltToleranceVisible);
    profile.WriteInt("IsAsBuiltToleranceDotVisible", settings.AsBuiltToleranceDotVisible);
}

// Pointers to members let one loop read a name from one settings object and write it to another. A
// new layer setting must be in one of the two lists, or resetLayers passes it by.
std::vector<QString CProjetDatas::*> allProjectLayers()
{
    std::vector<QString CProjetDatas::*> layers;
    for (const ProjectLayer& layer : projectLayers())
        layers.push_back(layer.name);
    for (QString CProjetDatas::*layer : unlistedProjectLayers())
        layers.push_back(layer);
    return layers;
}

} // namespace

ProjectInfoWorkingCopy ProjectInfoWorkingCopy::load(const OdDbDatabase& database)
{
    ProjectInfoWorkingCopy copy;
    if (const auto stored = CProjetDatas::find(database)) {
        // When the drawing has no settings this is skipped, and the new object from the member
        // initialiser stays.
        copy.settings = cloneOf(*stored);
        // Whatever is not "D" counts as bottom to top, so an empty or unknown direction is written
        // back as "C".
        copy.isBottomToTop = stored->GroutingDirection != "D";
    }
    CProjetDatas& settings = *copy.settings;
    // A colour index above 255 is replaced in the copy alone: 256 becomes 1 here, and 55 for the
    // tolerance colour below. The drawing changes only if the copy is applied.
    if (settings.AsBuiltColor > kLargestColorIndex)
        settings.AsBuiltColor = kAsBuiltColor;
    if (settings.AsBuiltToleranceColor > kLargestColorIndex)
        settings.AsBuiltToleranceColor = kAsBuiltToleranceColor;

    const SettingsSection profile = viewProfile();
    copy.fansColor = profileColor("ColorFans");
    copy.zoneColor = profileColor("ColorZone");
    copy.isCutviewPlan = profile.ReadInt("IsCutviewPlan", 1) != 0;
    // The five switches stay integers, so a stored -1 goes back as -1 and is not turned into 1.
    copy.isSixFaces = profile.ReadInt("isSixFaces", 0);
    copy.isOptimizFans = profile.ReadInt("isOptimizFans", 0);
    copy.isInSleevesFans = profile.ReadInt("isInSleevesfans", 0);
    copy.isCutBorehole = profile.ReadInt("isCutBorehole", 0);
    copy.isCutSleeve = profile.ReadInt("isCutSleeve", 0);
    return copy;
}

void ProjectInfoWorkingCopy::resetLayers()
{
    const auto defaults = CProjetDatas::createObject();
    for (QString CProjetDatas::*layer : allProjectLayers())
        (*settings).*layer = (*defaults).*layer;
}

QStringList ProjectInfoWorkingCopy::apply(OdDbDatabase& database) const
{
    QStringList messages;
    const OdDbObjectId dictionary = database.findOrAddDictionary(CProjetDatas::kDictionaryKey);
    // The dictionary is opened for reading first, and for writing only if the entry has to be
    // added.
    OdDbObjectId storedId = dictionary.safeOpen<OdDbDictionary>()->getAt(CProjetDatas::kKey);
    if (!storedId)
        storedId =
            dictionary.safeOpenForWrite<OdDbDictionary>()->setAt(CProjetDatas::kKey, CProjetDatas::createObject());
    // Keeps the old values until copyFrom below. The layer and display comparisons depend on that.
    const auto stored = storedId.safeOpenForWrite<CProjetDatas>();
    // The corrections below go into this clone, so the working copy keeps what the user entered.
    const auto edited = cloneOf(*settings);
    edited->GroutingDirection = isBottomToTop ? "C" : "D";

    OdGeTol& tolerance = OdGeTol::global;
    edited->EqualPoint = checkedTolerance(edited->EqualPoint, tolerance.equalPoint);
    edited->EqualVector = checkedTolerance(edited->EqualVector, tolerance.equalVector);
    // The reference makes this assignment change the program's tolerance itself. Both values have
    // passed the check by now: with 0.01 in force, an entry of 0.5 is stored, and set here, as
    // 0.01.
    tolerance = {edited->EqualPoint, edited->EqualVector};

    std::vector<LayerRename> renames;
    for (const ProjectLayer& layer : projectLayers()) {
        const QString& from = (*stored).*layer.name;
        const QString& to = (*edited).*layer.name;
        if (from == to)
            continue;
        // A name of blanks only is refused here and never reaches the renaming; the setting goes
        // back to its old name.
        if (to.trimmed().isEmpty()) {
            messages << FormatText("Le calque %s garde son nom : un calque doit en avoir un", from);
            (*edited).*layer.name = from;
            continue;
        }
        renames.push_back({from, to});
    }
    messages << applyLayerRenames(database, renames);
    // The result of each renaming is read from the layer table: a layer still found under its old
    // name was not renamed. The exact spelling is compared too, because a lookup that ignored case
    // would find a layer renamed from "axe" to "AXE" under either name.
    for (const LayerRename& rename : renames) {
        // The project's layer kept its name: so does the setting.
        if (const OdDbObjectId layer = database.findSymbol(OdDb::kLayerTable, rename.from);
            layer && symbolName(layer) == rename.from) {
            for (const ProjectLayer& row : projectLayers()) {
                // Both names must match. If A and B were both to become C and only B was refused,
                // the setting that held A keeps C and the one that held B returns to B.
                if ((*edited).*row.name == rename.to && (*stored).*row.name == rename.from)
                    (*edited).*row.name = rename.from;
            }
        }
    }

    // Opening every borehole for writing is avoided unless one of the nine values changed. The
    // boreholes take six of them; the three style values go to the profile.
    if (displayDiffers(*stored, *edited)) {
        const CForageEntity::AsBuiltDisplay display{
            edited->AsBuiltColor,          edited->AsBuiltVisible,          edited->AsBuiltDotVisible,
            edited->AsBuiltToleranceColor, edited->AsBuiltToleranceVisible, edited->AsBuiltToleranceDotVisible};
        for (const auto& borehole :
             database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<CForageEntity>())
            upgradeOpen(*borehole)->setAsBuiltDisplay(display);
        writeDisplayProfile(*edited);
    }

    // The hand-over of the project tree is no setting of the project.
    const OdDbObjectId context = stored->ContextObjectId;
    const OdDbObjectId cutView = stored->CutViewObjectId;
    const OdDbObjectIdArray contextSolids = stored->ContextSolidIds;
    const OdDbObjectIdArray cutViewSolids = stored->CutViewSolidIds;
    // The copy would bring in the four hand-over values as the clone has them, so those of the
    // stored object are set aside before it and put back after it.
    stored->copyFrom(*edited);
    stored->ContextObjectId = context;
    stored->CutViewObjectId = cutView;
    stored->ContextSolidIds = contextSolids;
    stored->CutViewSolidIds = cutViewSolids;

    // These keys must keep the exact spelling that load reads, irregular capitals included. They
    // are written on every apply, whether or not the display changed.
    const SettingsSection profile = viewProfile();
    profile.WriteInt("isCutBorehole", isCutBorehole);
    profile.WriteInt("isCutSleeve", isCutSleeve);
    writeProfileColor("ColorFans", fansColor);
    writeProfileColor("ColorZone", zoneColor);
    profile.WriteInt("isSixFaces", isSixFaces);
    profile.WriteInt("isOptimizFans", isOptimizFans);
    profile.WriteInt("isInSleevesfans", isInSleevesFans);
    profile.WriteInt("IsCutviewPlan", isCutviewPlan ? 1 : 0);
    return messages;
}
