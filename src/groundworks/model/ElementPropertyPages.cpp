/*
 * Turns a ground-works element into rows of the properties pane and gives each editable row the
 * function that writes it back. `addGroundworksProperties` picks a page by data key, then by
 * class; the page opens the element's data or its owners for reading and copies their values into
 * rows. A writer keeps no open object: it receives the entity's id later and reopens the element
 * through `openForEdit`. A typed number passes `checkedNumber` first, so a refused one throws
 * before the element is opened for writing. When a page cannot read what it needs it throws, and
 * the dispatcher then leaves the caller's rows alone.
 */
#include "groundworks/model/ElementPropertyPages.h"

#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/geometry/Reach.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/GroundworksClass.h"

#include <type_traits>

namespace {

using Value = PropertyItem::Value;
using Writer = PropertyItem::Writer;

/// A row that only shows.
PropertyItem shown(const QString& group, const QString& name, const QString& description, Value value)
{
    // Stops after the value: the options, the editable flag and the writer that `edited` fills in
    // keep their defaults here.
    return {group, name, description, std::move(value)};
}

/// A row that the user can edit, which `write` stores.
PropertyItem edited(const QString& group, const QString& name, const QString& description, Value value, Writer write,
                    const QString& options = {})
{
    // The members are given by position, so this list must follow the order in which
    // `PropertyItem` declares them; `true` is what marks the row as editable.
    return {group, name, description, std::move(value), options, true, std::move(write)};
}

/// What a number row may hold. A signed offset may be anything; a length may be 0, where 0 means that there is none;
/// a diameter or a text height of 0 would be nothing.
enum class Range { kAny, kZeroOrMore, kAboveZero };

/// The value typed into the row `name`, refused with a message that says why when it cannot be one of its range.
double checkedNumber(const QString& name, double value, Range range)
{
    // Throws, so the checks below need neither an else nor a return. A diameter of 0 gives
    // "Diameter 0 : la valeur doit être plus grande que 0".
    const auto refuse = [&](const QString& why) {
        throw OdError(eInvalidInput, QString("%1 %2 : %3").arg(name, QString::number(value), why));
    };
    // As at the prompts: 1e308 made a rectangle's corners infinite.
    if (!isWithinReach(value))
        refuse(QString("la valeur doit rester entre %1 et %2").arg(-kReach).arg(kReach));
    // The limits add to the reach check above: 0 is refused here but passes as `kZeroOrMore`, -1
    // is refused by both, and `kAny` leaves only the reach to respect.
    if (range == Range::kAboveZero && !(value > 0))
        refuse("la valeur doit être plus grande que 0");
    if (range == Range::kZeroOrMore && value < 0)
        refuse("la valeur ne peut pas être négative");
    // Handed back unchanged, so that the check can stand as an argument of the write: when it
    // throws, the write is not called.
    return value;
}

/// A number row that the user can edit: what is typed passes `checkedNumber` before `write` stores it.
PropertyItem number(const QString& group, const QString& name, const QString& description, double value, Range range,
                    Writer write, const QString& options = {})
{
    // The writer runs long after this call has returned, so it holds its own copies of the name
    // and range and takes over `write`. The typed value must hold a double, like the value the row
    // was built with; `std::get` throws for any other type.
    Writer checked = [name, range, write = std::move(write)](OdDbObjectId entity, const Value& typed) {
        write(entity, checkedNumber(name, std::get<double>(typed), range));
    };
    return edited(group, name, description, value, std::move(checked), options);
}

/// The data under the key, of that class; eNotThatKindOfClass otherwise.
template <class Datas>
OdSmartPtr<const Datas> datasOf(const OdDbEntity& entity)
{
    // Key and class both come from `Datas`, so a page cannot look under one kind's key and read
    // the result as another kind.
    return entity.extensionEntry(Datas::kKey).template safeOpen<Datas>();
}

/// The element of a row: the entity itself, or the data under its class's key in the entity's dictionary.
template <class Element>
OdSmartPtr<Element> openForEdit(OdDbObjectId entity)
{
    // The branch is chosen at compile time and the other is not instantiated, so an entity class
    // needs no `kKey`. For data, the entity itself is opened for reading only; the object in its
    // dictionary is the one opened for writing.
    if constexpr (std::is_base_of_v<OdDbEntity, Element>)
        return entity.safeOpenForWrite<Element>();
    else
        return entity.safeOpen<OdDbEntity>()->extensionEntry(Element::kKey).template safeOpenForWrite<Element>();
}

/// Writes a row through the element's setter: `sets<CAureoleEntity>(&CAureoleEntity::setCategory)`.
template <class Element, class Owner, class Field>
Writer sets(void (Owner::*set)(Field))
{
    // `Element` is what gets opened, while `Owner` is deduced from the setter and may be a base
    // class that declares it. `decay_t` turns a `const QString&` parameter into `QString`, the
    // type to ask of the value. The opened element is a temporary that lasts until the end of the
    // statement, so it stays open while the setter runs.
    return [set](OdDbObjectId entity, const Value& value) {
        (openForEdit<Element>(entity).get()->*set)(std::get<std::decay_t<Field>>(value));
    };
}

/// Writes a row through a function of the element, for a value that is checked first or stored as a code.
template <class Element, class Field>
Writer sets(void (*write)(Element&, Field))
{
    // Here `Element` can be deduced from the function's first parameter: `sets(&setLabelRotation)`
    // opens a `CReseauAureolesEntity`. A function that throws on a bad value does so with the
    // element already open, so it must check before it changes anything.
    return [write](OdDbObjectId entity, const Value& value) {
        write(*openForEdit<Element>(entity), std::get<std::decay_t<Field>>(value));
    };
}

/// The object that the handle names, of that class. Throws when there is none.
template <class T>
OdSmartPtr<const T> owner(const OdDbEntity& entity, OdDbHandle handle)
{
    // No database, a null handle and a handle that leads nowhere all give a null id and end in the
    // same message. Unlike `openHandle`, which answers null, this throws, because a page cannot
    // name an owner that it lacks.
    const OdDbObjectId id = idOfHandle(entity.database(), handle);
    if (!id)
        throw OdError(eNullObjectId, QStringLiteral("Propriétaire %1 introuvable").arg(handle.toString()));
    return id.safeOpen<T>();
}

// The zone's short name, found in two steps: the array's handle leads to an entity, whose own
// class does not matter, and the name is in the `CZoneDatas` of that entity's dictionary. A
// failure of either step throws and so costs the caller its whole page.
QString zoneNameOf(const CReseauAureolesEntity& fans)
{
    const auto zone = owner<OdDbEntity>(fans, fans.getZoneHandle());
    return datasOf<CZoneDatas>(*zone)->GetShortName();
}

/// Short name, long name and description, as most pages show them.
template <class Datas>
void addNames(PropertyItems& items, const QString& group, const Datas& datas)
{
    // The row takes the current text and a pointer to the setter, not a reference to `datas`, so
    // the data may be closed once the page is built.
    items.push_back(edited(group, "Nom court", "Nom court (Doit être unique)", datas.GetShortName(),
                           sets<Datas>(&Datas::SetShortName)));
    items.push_back(edited(group, "Nom Long", "Nom Long", datas.GetLongName(), sets<Datas>(&Datas::SetLongName)));
    items.push_back(edited(group, "Description", "Description de l'entité", datas.GetDescription(),
                           sets<Datas>(&Datas::SetDescription)));
}

// The whole page of a kind that shows nothing beyond its names. The data object is opened for the
// single call that reads it.
template <class Datas>
PropertyItems namesPage(const OdDbEntity& entity, const QString& group)
{
    PropertyItems items;
    addNames(items, group, *datasOf<Datas>(entity));
    return items;
}

/// The sleeves positions that a fan shows, with the codes that it stores. Any other code shows the first.
constexpr std::pair<const char*, const char*> kSleevesPositions[] = {{"TOP", "T"}, {"MIDLE", "M"}, {"BOTTOM", "B"}};

// The comparison is exact: "M" shows MIDLE, while "m" or an unknown code falls through to TOP.
// `setSleevesPosition` relies on this fallback to tell whether a choice changes anything.
QString sleevesPosition(const QString& code)
{
    for (const auto& [shown, stored] : kSleevesPositions) {
        if (code == stored)
            return shown;
    }
    return kSleevesPositions[0].first;
}

// Stores the code of the label chosen, ignoring case and surrounding spaces: " bottom " stores
// "B". On a fan whose code is "X", choosing TOP leaves "X" in place, since that is how it already
// reads, while choosing MIDLE replaces it with "M".
void setSleevesPosition(CAureoleEntity& fan, const QString& position)
{
    for (const auto& [shown, stored] : kSleevesPositions) {
        if (position.trimmed().compare(shown, Qt::CaseInsensitive) == 0) {
            // An unknown code reads as the top too: it stays, to lose nothing that another program stored.
            if (sleevesPosition(fan.getSleevesPosition()) != shown)
                fan.setSleevesPosition(stored);
            // A label that matched ends here even when nothing had to be stored; the throw below
            // is only for text that matches no label.
            return;
        }
    }
    throw OdError(eInvalidInput, QString("Position des manchettes « %1 » : TOP, MIDLE ou BOTTOM").arg(position));
}

/// "C" numbers the sleeves from the bottom up; any other code from the top down, and stays when that is chosen.
void setSleevesFromBottom(CAureoleEntity& fan, bool isFromBottom)
{
    constexpr char kFromBottom[] = "C";
    // Writes only when the choice differs from what the code already says. A fan holding "A" keeps
    // it when top-down is chosen and gets "C" when bottom-up is; a fan holding "C" changes only
    // when top-down is chosen.
    if ((fan.getSleevesNumbering() == kFromBottom) != isFromBottom)
        fan.setSleevesNumbering(isFromBottom ? kFromBottom : "");
}

/// The label's rotation is shown in radians, but its list offers quarter turns in degrees: those are taken as such,
/// since no one means a label turned by 90 radians.
void setLabelRotation(CReseauAureolesEntity& fans, double rotation)
{
    // Comparing doubles for equality works because 90, 180 and 270 are exact as typed. 90 is
    // stored as about 1.5708; 0 is the same in both units and needs no case, and any other number
    // is stored as it stands, in radians.
    for (const double quarterTurns : {90.0, 180.0, 270.0}) {
        if (rotation == quarterTurns)
            rotation = toRadians(quarterTurns);
    }
    fans.setRotation(rotation);
}

/// The names, then the spacings of boreholes and fans, that a target solid and a geology both carry.
template <class Datas>
PropertyItems spacedPage(const QString& group, const Datas& datas)
{
    PropertyItems items;
    // The names come first, and callers append their own rows after the spacings, so the order of
    // these calls is the order of the rows in the list.
    addNames(items, group, datas);
    items.push_back(number(group, "Distance entre forages", "Distance entre forages", datas.GetBoreholeSpacing(),
                           Range::kZeroOrMore, sets<Datas>(&Datas::SetBoreholeSpacing)));
    items.push_back(number(group, "Distance entre auréoles", "Distance entre auréoles", datas.GetFanSpacing(),
                           Range::kZeroOrMore, sets<Datas>(&Datas::SetFanSpacing)));
    return items;
}

} // namespace

PropertyItems AddObstacleProperties(const OdDbEntity& entity)
{
    return namesPage<CObstacleDatas>(entity, "Paramètres Obstacle");
}

PropertyItems AddEnvironnementProperties(const OdDbEntity& entity)
{
    using Datas = CEnvironnementDatas;
    // Builds the three name rows itself instead of calling `addNames`, because its group, labels
    // and descriptions are different texts. The setters are used in the same way.
    const auto datas = datasOf<Datas>(entity);
    const QString group = "MESS_EMPRISE_PARAMETER";
    return {
        edited(group, "PROP_SHORTNAME", "INFO_SHORTNAME_INFO", datas->GetShortName(),
               sets<Datas>(&Datas::SetShortName)),
        edited(group, "PROP_LONGNAME", "INFO_LONGNAME_INFO", datas->GetLongName(), sets<Datas>(&Datas::SetLongName)),
        edited(group, "PROP_DESCRIPTION", "INFO_DESCRIPTION", datas->GetDescription(),
               sets<Datas>(&Datas::SetDescription)),
    };
}

PropertyItems AddEmpriseProperties(const OdDbEntity& entity)
{
    return namesPage<CEmpriseDatas>(entity, "Paramètres Emprise");
}

PropertyItems AddSolideCibleInjectionProperties(const OdDbEntity& entity)
{
    using Datas = CSolideCibleInjectionDatas;
    const auto datas = datasOf<Datas>(entity);
    const QString group = "Paramètres solide cible d'injection";
    PropertyItems items = spacedPage(group, *datas);
    // The volume is the one row of this page without a writer: it shows the figure held in the
    // data and cannot be typed over.
    items.push_back(shown(group, "Volume", "Volume du solide", datas->GetVolume()));
    items.push_back(
        edited(group, "Valide", "Valide ou non", datas->GetValid(), sets<Datas>(&Datas::SetValid), "VALID;UNVALID"));
    return items;
}

PropertyItems AddGeologieProperties(const OdDbEntity& entity)
{
    using Datas = CGeologieDatas;
    const auto datas = datasOf<Datas>(entity);
    const QString group = "Paramètres Géologie";
    PropertyItems items = spacedPage(group, *datas);
    // Both rows below accept 0 but no negative number, like the spacings above them.
    items.push_back(number(group, "Max. Radius effect", "Max. Radius effect", datas->GetMaxRadiusEffect(),
                           Range::kZeroOrMore, sets<Datas>(&Datas::SetMaxRadiusEffect)));
    items.push_back(number(group, "Void Ratio", "Void Ratio", datas->GetVoidRatio(), Range::kZeroOrMore,
                           sets<Datas>(&Datas::SetVoidRatio)));
    return items;
}

PropertyItems AddFanProperties(const OdDbEntity& entity)
{
    using Fan = CAureoleEntity;
    // The entity must already be known to be a fan: a failed cast throws `std::bad_cast`, which is
    // not an `OdError` and would get past the catch in `addGroundworksProperties`. That function
    // checks the class before it chooses this page.
    const auto& fan = dynamic_cast<const Fan&>(entity);
    // Opened before any row is made, and kept open while the list below reads the array's name
    // and, through it, the zone's. Without the array there is no page at all, rather than one with
    // blank owners.
    const auto fans = owner<CReseauAureolesEntity>(fan, fan.getFanArrayHandle());
    const QString owners = "Proprietaire  Auréoles";
    const QString group = "Paramètres Auréoles";
    // Choices for the three view rotations. These go to their setters as the number chosen, with
    // none of the conversion that `setLabelRotation` applies to an array's label.
    const QString rotations = "0;90;180;270";
    return {
        shown(owners, "Zone", "Zone", zoneNameOf(*fans)),
        shown(owners, "Fans", "Fans, Short Name", fans->getShortName()),
        edited(group, "Nom court", "Nom court (Doit être unique)", fan.getShortName(), sets<Fan>(&Fan::setShortName)),
        edited(group, "Nom Long", "Nom Long", fan.getLongName(), sets<Fan>(&Fan::setLongName)),
        edited(group, "Description", "Description de l'entité", fan.getDescription(), sets<Fan>(&Fan::setDescription)),
        edited(group, "Category", "Fan, Category", fan.getCategory(), sets<Fan>(&Fan::setCategory)),
        edited("FParamètres Auréoles", "Strong", "Fan, Strong or Weak", fan.getStrong(), sets<Fan>(&Fan::setStrong),
               "STRONG;WEAK"),
        edited(group, "Thickness Automatic", "Fan, Thickness Automatic", fan.getThicknessAutomatic(),
               sets<Fan>(&Fan::setThicknessAutomatic), "NO;YES"),
        number(group, "Start Thickness, Front", "Fan, Start Thickness, Front", fan.getStartThicknessFront(),
               Range::kAny, sets<Fan>(&Fan::setStartThicknessFront)),
        number(group, "End Thickness, Front", "Fan, End Thickness, Front", fan.getEndThicknessFront(), Range::kAny,
               sets<Fan>(&Fan::setEndThicknessFront)),
        number(group, "Start Thickness, Back", "Fan, Start Thickness, Back", fan.getStartThicknessBack(), Range::kAny,
               sets<Fan>(&Fan::setStartThicknessBack)),
        number(group, "End Thickness, Back", "Fan, End Thickness, Back", fan.getEndThicknessBack(), Range::kAny,
               sets<Fan>(&Fan::setEndThicknessBack)),
        number(group, "Distance Beetwen Fans", "Fan, Distance Beetwen Fans", fan.getDistanceBetweenFans(),
               Range::kZeroOrMore, sets<Fan>(&Fan::setDistanceBetweenFans)),
        number(group, "Max. Radius Effect", "Fan, Max. Radius Effect", fan.getMaxRadiusEffect(), Range::kZeroOrMore,
               sets<Fan>(&Fan::setMaxRadiusEffect)),
        number(group, "Anchor Length", "Fan, Anchor Length", fan.getAnchorLength(), Range::kZeroOrMore,
               sets<Fan>(&Fan::setAnchorLength)),
        number(group, "Sleeves height", "Fan, Sleeves Height", fan.getSleevesHeight(), Range::kZeroOrMore,
               sets<Fan>(&Fan::setSleevesHeight)),
        edited(group, "Sleeves Numerotation", "Fan, Sleeves Numerotation", fan.getSleevesNumbering() == "C",
               sets(&setSleevesFromBottom), "FROM BOTTOM TO TOP;FROM TOP TO BOTTOM"),
        edited(group, "Sleeves Position", "Fan, Sleeves Position", sleevesPosition(fan.getSleevesPosition()),
               sets(&setSleevesPosition), "TOP;MIDLE;BOTTOM"),
        number(group, "X Width", "Fan, Rectangle Size - X Width", fan.getRectangleSizeX(), Range::kZeroOrMore,
               sets<Fan>(&Fan::setRectangleSizeX)),
        number(group, "Y Width", "Fan, Rectangle Size - Y Width", fan.getRectangleSizeY(), Range::kZeroOrMore,
               sets<Fan>(&Fan::setRectangleSizeY)),
        number(group, "Rotate View X", "Fan, Rotate View X", fan.getRotateViewX(), Range::kAny,
               sets<Fan>(&Fan::setRotateViewX), rotations),
        number(group, "Rotate View Y", "Fan, Rotate View Y", fan.getRotateViewY(), Range::kAny,
               sets<Fan>(&Fan::setRotateViewY), rotations),
        number(group, "Rotate View Z", "Fan, Rotate View Z", fan.getRotateViewZ(), Range::kAny,
               sets<Fan>(&Fan::setRotateViewZ), rotations),
        edited(group, "Neighbor", "Fan, equip. with neighbor fans", fan.getEquipWithNeighbours(),
               sets<Fan>(&Fan::setEquipWithNeighbours), "YES;NO"),
    };
}

PropertyItems AddBoreholeProperties(const OdDbEntity& entity)
{
    using Borehole = CForageEntity;
    // As for a fan, the caller must have checked the class, since a failed cast throws something
    // other than `OdError`.
    const auto& borehole = dynamic_cast<const Borehole&>(entity);
    // Ownership is climbed one handle at a time: borehole to fan, fan to array, then array to zone
    // in `zoneNameOf`. One broken link throws and the page is given up, even though the borehole's
    // own fields could be read.
    const auto fan = owner<CAureoleEntity>(borehole, borehole.getFanHandle());
    const auto fans = owner<CReseauAureolesEntity>(*fan, fan->getFanArrayHandle());
    const QString owners = "Borehole Owners";
    const QString group = "Borehole Parameter";
    const QString informations = "Borehole Informations";
    PropertyItems items = {
        shown(owners, "Zone", "Zone, Short Name", zoneNameOf(*fans)),
        shown(owners, "Fans", "Fans, Short Name", fans->getShortName()),
        shown(owners, "Fan", "Fan, Short Name", fan->getShortName()),
        edited(group, "Short Name", "Borehole, Short Name", borehole.getShortName(),
               sets<Borehole>(&Borehole::setShortName)),
        edited(group, "Long Name", "Borehole, Long Name", borehole.getLongName(),
               sets<Borehole>(&Borehole::setLongName)),
        edited(group, "Description", "Borehole, Description", borehole.getDescription(),
               sets<Borehole>(&Borehole::setDescription)),
        edited(group, "Category", "Borehole, Category", borehole.getCategory(), sets<Borehole>(&Borehole::setCategory)),
        edited(group, "Strong", "Borehole, Strong or Weak", borehole.getStrong(), sets<Borehole>(&Borehole::setStrong),
               "STRONG;WEAK"),
        edited(group, "State", "Borehole, drill or undrill", borehole.getDrilled(),
               sets<Borehole>(&Borehole::setDrilled), "DRILL;UNDRILL"),
        edited(group, "Freeze",
               "Borehole, freeze or unFreeze\n no automatic calculate with Target Solid if borehole does not go "
               "through",
               borehole.getFrozen(), sets<Borehole>(&Borehole::setFrozen), "FREEZE;UNFREEZE"),
        edited(group, "Actif",
               "Borehole, Actif or unActif\n when you calculate the sleeves of a neighboring borehole if the one if "
               "it is not active it will not make any border",
               borehole.isActive(), sets<Borehole>(&Borehole::setActive), "ACTIF;UNACTIF"),
        number(group, "Diameter", "Borehole, Diameter", borehole.getDiameter(), Range::kAboveZero,
               sets<Borehole>(&Borehole::setDiameter)),
        number(group, "Sleeves height", "Borehole, Sleeves Height", borehole.getSleevesHeight(), Range::kZeroOrMore,
               sets<Borehole>(&Borehole::setSleevesHeight)),
        number(group, "Anchor length", "Borehole, Anchor length", borehole.getAnchorLength(), Range::kZeroOrMore,
               sets<Borehole>(&Borehole::setAnchorLength)),
    };
    // In the user's coordinates.
    const OdGeMatrix3d toUcs = workingUcs(*borehole.database()).toWorld().inverse();
    // Three points with three coordinates each give nine rows, labelled from "RIG x" to "Bottom
    // z".
    const std::pair<const char*, OdGePoint3d> points[] = {
        {"RIG", borehole.getRigPoint()}, {"Top", borehole.startPoint()}, {"Bottom", borehole.getBottomPoint()}};
    for (const auto& [name, world] : points) {
        // `toUcs` is the inverse of the matrix that leads from the user's coordinates to the
        // world. With an origin moved to (10, 0, 0) and unturned axes, the world point (12, 5, 0)
        // shows as (2, 5, 0).
        const OdGePoint3d point = toUcs * world;
        for (const auto& [axis, value] : {std::pair("x", point.x), std::pair("y", point.y), std::pair("z", point.z)}) {
            const QString label = QString("%1 %2").arg(name, axis);
            items.push_back(shown(informations, label, "Borehole, " + label, value));
        }
    }
    // The anchor length plus the straight distance from rig to drill point: an anchor of 2 and
    // points 10 apart give 12. World points will do, as a distance does not depend on where the
    // user's origin lies.
    const double drilled = borehole.getAnchorLength() + borehole.getRigPoint().distanceTo(borehole.getDrillPoint());
    const OdGeVector3d axis = borehole.getEcs().xAxis();
    const auto degrees = [&](const OdGeVector3d& world) {
        // A zero-length axis has no direction to measure, so it reads as 0 degrees. The angles are
        // taken against the world axes, unlike the points above, so they stay the same when the
        // user's coordinate system turns.
        return axis.isZeroLength() ? 0.0 : axis.angleTo(world) * 180 / 3.1415926535898;
    };
    // An x axis pointing along world (0, 0, -1) gives 180 here and 90 for each of the two angles
    // below.
    const double toZ = degrees(OdGeVector3d::kZAxis);
    const double toY = degrees(OdGeVector3d::kYAxis);
    const double toX = degrees(OdGeVector3d::kXAxis);
    items.push_back(shown(informations, "Distance Between Borehole", "Borehole, Distance Between Borehole",
                          borehole.getDistanceBetweenBoreholes()));
    items.push_back(shown(informations, "Longueur Forée", "Borehole, Longueur Forée", drilled));
    items.push_back(shown(informations, "Angle Inclinaison", "", toZ));
    items.push_back(shown(informations, "Angle Position", "Borehole, Angle Position", toX));
    // A row named after a plane shows the angle to the world axis perpendicular to that plane: XY
    // goes with Z, XZ with Y and YZ with X. Hence the first repeats "Angle Inclinaison" and the
    // last repeats "Angle Position".
    items.push_back(shown(informations, "Angle XY", "Borehole, Angle XY", toZ));
    items.push_back(shown(informations, "Angle XZ", "Borehole, Angle XZ", toY));
    items.push_back(shown(informations, "Angle YZ", "Borehole, Angle YZ", toX));
    return items;
}

PropertyItems AddFanArrayProperties(const OdDbEntity& entity)
{
    using Fans = CReseauAureolesEntity;
    // The array leads straight to its zone, so this page depends on one owner only. The class must
    // have been checked beforehand, as for the other two entity pages.
    const auto& fans = dynamic_cast<const Fans&>(entity);
    const QString group = "Paramètres Reseau Auréoles";
    const QString views = "Paramètres Auréoles";
    // Shared by four rows that treat the choice differently: the label's rotation goes through
    // `setLabelRotation`, which turns 90 into radians, while the three view rotations pass the
    // number on unchanged.
    const QString rotations = "0;90;180;270";
    return {
        shown("Proprietaire Reseau Auréoles", "Zone", "Nom court", zoneNameOf(fans)),
        edited(group, "Nom court", "Nom court (Doit être unique)", fans.getShortName(),
               sets<Fans>(&Fans::setShortName)),
        edited(group, "Nom Long", "Nom Long", fans.getLongName(), sets<Fans>(&Fans::setLongName)),
        edited(group, "Description", "Description de l'entité", fans.getDescription(),
               sets<Fans>(&Fans::setDescription)),
        edited(group, "Plan Nom court", "Plan Nom court (Doit être unique)", fans.getPlanShortName(),
               sets<Fans>(&Fans::setPlanShortName)),
        edited(group, "Plan Nom Long", "Plan Nom Long", fans.getPlanLongName(), sets<Fans>(&Fans::setPlanLongName)),
        edited(group, "Plan Description", "Plan Description de l'entité", fans.getPlanDescription(),
               sets<Fans>(&Fans::setPlanDescription)),
        number(group, "Longueur", "Longueur du rectangle", fans.getRectangleLength(), Range::kZeroOrMore,
               sets<Fans>(&Fans::setRectangleLength)),
        number(group, "Largeur", "Largeur du rectangle", fans.getRectangleWidth(), Range::kZeroOrMore,
               sets<Fans>(&Fans::setRectangleWidth)),
        number(group, "Hauteur", "Hauteur du texte", fans.height(), Range::kAboveZero, sets<Fans>(&Fans::setHeight)),
        number(group, "Rotation", "Rotation de la vue du reseau", fans.rotation(), Range::kAny, sets(&setLabelRotation),
               rotations),
        number(views, "Rotation vue X", "Rotation vue X de l'auréole", fans.getRotateViewX(), Range::kAny,
               sets<Fans>(&Fans::setRotateViewX), rotations),
        number(views, "Rotation vue Y", "Rotation vue Y de l'auréole", fans.getRotateViewY(), Range::kAny,
               sets<Fans>(&Fans::setRotateViewY), rotations),
        number(views, "Rotation vue Z", "Rotation vue Z de l'auréole", fans.getRotateViewZ(), Range::kAny,
               sets<Fans>(&Fans::setRotateViewZ), rotations),
    };
}

void addGroundworksProperties(const OdDbEntity& entity, PropertyItems& items)
{
    using Page = PropertyItems (*)(const OdDbEntity&);
    // The order matters when an entity carries data of several kinds: the first key found here
    // decides the page. A page for a new kind of data needs its entry in this table to be shown.
    const std::pair<const char*, Page> dataPages[] = {
        {CObstacleDatas::kKey, &AddObstacleProperties},
        {CEnvironnementDatas::kKey, &AddEnvironnementProperties},
        {CEmpriseDatas::kKey, &AddEmpriseProperties},
        {CSolideCibleInjectionDatas::kKey, &AddSolideCibleInjectionProperties},
        {CGeologieDatas::kKey, &AddGeologieProperties},
    };
    Page page = nullptr;
    for (const auto& [key, candidate] : dataPages) {
        // `!page` keeps the first match while the loop runs on. The dictionary is tested before
        // the entry is asked for, so an entity without one goes straight to the class checks.
        if (!page && entity.extensionDictionary() && entity.extensionEntry(key))
            page = candidate;
    }
    // The class counts only when no data key was found: a borehole that also carries obstacle data
    // gets the obstacle page.
    if (!page && entity.isKindOf(CForageEntity::desc()))
        page = &AddBoreholeProperties;
    else if (!page && entity.isKindOf(CAureoleEntity::desc()))
        page = &AddFanProperties;
    else if (!page && entity.isKindOf(CReseauAureolesEntity::desc()))
        page = &AddFanArrayProperties;
    // An entity of no ground-works kind leaves `items` as it came.
    if (!page)
        return;
    try {
        // The page builds its full list before the assignment, so a throw leaves `items` untouched
        // and no half-filled page appears. On success the list replaces what `items` held.
        items = page(entity);
    } catch (const OdError&) {
        // An owner is gone or of another class: the pane shows what every entity has.
    }
}
