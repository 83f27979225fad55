#include "groundworks/model/ElementPropertyPages.h"

#include "drawing/database/views/OdAbstractViewPE.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/GroundworksClass.h"

namespace {

constexpr bool kEditable = true;
constexpr bool kReadOnly = false;

PropertyItem row(const QString& group, const QString& name, const QString& description, PropertyItem::Value value,
                 bool isEditable = kEditable, const QString& options = {})
{
    return {group, name, description, std::move(value), options, isEditable};
}

/// The data under the key, of that class; eNotThatKindOfClass otherwise.
template <class Datas>
OdSmartPtr<const Datas> datasOf(const OdDbEntity& entity)
{
    return entity.extensionEntry(Datas::kKey).template safeOpen<Datas>();
}

/// The object that the handle names, of that class. Throws when there is none.
template <class T>
OdSmartPtr<const T> owner(const OdDbEntity& entity, OdDbHandle handle)
{
    const OdDbObjectId id = idOfHandle(entity.database(), handle);
    if (!id)
        throw OdError(eNullObjectId, QStringLiteral("Propriétaire %1 introuvable").arg(handle.toString()));
    return id.safeOpen<T>();
}

QString zoneNameOf(const CReseauAureolesEntity& fans)
{
    const auto zone = owner<OdDbEntity>(fans, fans.getZoneHandle());
    return datasOf<CZoneDatas>(*zone)->GetShortName();
}

/// Short name, long name and description, as most pages show them.
void addNames(PropertyItems& items, const QString& group, const CElementDatas& datas)
{
    items.push_back(row(group, "Nom court", "Nom court (Doit être unique)", datas.GetShortName()));
    items.push_back(row(group, "Nom Long", "Nom Long", datas.GetLongName()));
    items.push_back(row(group, "Description", "Description de l'entité", datas.GetDescription()));
}

template <class Datas>
PropertyItems namesPage(const OdDbEntity& entity, const QString& group)
{
    PropertyItems items;
    addNames(items, group, *datasOf<Datas>(entity));
    return items;
}

QString sleevesPosition(const QString& code)
{
    if (code == "M")
        return "MIDLE";
    return code == "B" ? "BOTTOM" : "TOP";
}

/// The names, then the spacings of boreholes and fans, that a target solid and a geology both carry.
template <class Datas>
PropertyItems spacedPage(const QString& group, const Datas& datas)
{
    PropertyItems items;
    addNames(items, group, datas);
    items.push_back(row(group, "Distance entre forages", "Distance entre forages", datas.GetBoreholeSpacing()));
    items.push_back(row(group, "Distance entre auréoles", "Distance entre auréoles", datas.GetFanSpacing()));
    return items;
}

} // namespace

PropertyItems AddObstacleProperties(const OdDbEntity& entity)
{
    return namesPage<CObstacleDatas>(entity, "Paramètres Obstacle");
}

PropertyItems AddEnvironnementProperties(const OdDbEntity& entity)
{
    const auto datas = datasOf<CEnvironnementDatas>(entity);
    const QString group = "MESS_EMPRISE_PARAMETER";
    return {row(group, "PROP_SHORTNAME", "INFO_SHORTNAME_INFO", datas->GetShortName()),
            row(group, "PROP_LONGNAME", "INFO_LONGNAME_INFO", datas->GetLongName()),
            row(group, "PROP_DESCRIPTION", "INFO_DESCRIPTION", datas->GetDescription())};
}

PropertyItems AddEmpriseProperties(const OdDbEntity& entity)
{
    return namesPage<CEmpriseDatas>(entity, "Paramètres Emprise");
}

PropertyItems AddSolideCibleInjectionProperties(const OdDbEntity& entity)
{
    const auto datas = datasOf<CSolideCibleInjectionDatas>(entity);
    const QString group = "Paramètres solide cible d'injection";
    PropertyItems items = spacedPage(group, *datas);
    items.push_back(row(group, "Volume", "Volume du solide", datas->GetVolume(), kReadOnly));
    items.push_back(row(group, "Valide", "Valide ou non", datas->GetValid(), kEditable, "VALID;UNVALID"));
    return items;
}

PropertyItems AddGeologieProperties(const OdDbEntity& entity)
{
    const auto datas = datasOf<CGeologieDatas>(entity);
    const QString group = "Paramètres Géologie";
    PropertyItems items = spacedPage(group, *datas);
    items.push_back(row(group, "Max. Radius effect", "Max. Radius effect", datas->GetMaxRadiusEffect()));
    items.push_back(row(group, "Void Ratio", "Void Ratio", datas->GetVoidRatio()));
    return items;
}

PropertyItems AddFanProperties(const OdDbEntity& entity)
{
    const auto& fan = dynamic_cast<const CAureoleEntity&>(entity);
    const auto fans = owner<CReseauAureolesEntity>(fan, fan.getFanArrayHandle());
    const QString owners = "Proprietaire  Auréoles";
    const QString group = "Paramètres Auréoles";
    const QString rotations = "0;90;180;270";
    return {
        row(owners, "Zone", "Zone", zoneNameOf(*fans), kReadOnly),
        row(owners, "Fans", "Fans, Short Name", fans->getShortName(), kReadOnly),
        row(group, "Nom court", "Nom court (Doit être unique)", fan.getShortName()),
        row(group, "Nom Long", "Nom Long", fan.getLongName()),
        row(group, "Description", "Description de l'entité", fan.getDescription()),
        row(group, "Category", "Fan, Category", fan.getCategory()),
        row("FParamètres Auréoles", "Strong", "Fan, Strong or Weak", fan.getStrong(), kEditable, "STRONG;WEAK"),
        row(group, "Thickness Automatic", "Fan, Thickness Automatic", fan.getThicknessAutomatic(), kEditable, "NO;YES"),
        row(group, "Start Thickness, Front", "Fan, Start Thickness, Front", fan.getStartThicknessFront()),
        row(group, "End Thickness, Front", "Fan, End Thickness, Front", fan.getEndThicknessFront()),
        row(group, "Start Thickness, Back", "Fan, Start Thickness, Back", fan.getStartThicknessBack()),
        row(group, "End Thickness, Back", "Fan, End Thickness, Back", fan.getEndThicknessBack()),
        row(group, "Distance Beetwen Fans", "Fan, Distance Beetwen Fans", fan.getDistanceBetweenFans()),
        row(group, "Max. Radius Effect", "Fan, Max. Radius Effect", fan.getMaxRadiusEffect()),
        row(group, "Anchor Length", "Fan, Anchor Length", fan.getAnchorLength()),
        row(group, "Sleeves height", "Fan, Sleeves Height", fan.getSleevesHeight()),
        row(group, "Sleeves Numerotation", "Fan, Sleeves Numerotation", fan.getSleevesNumbering() == "C", kEditable,
            "FROM BOTTOM TO TOP;FROM TOP TO BOTTOM"),
        row(group, "Sleeves Position", "Fan, Sleeves Position", sleevesPosition(fan.getSleevesPosition()), kEditable,
            "TOP;MIDLE;BOTTOM"),
        row(group, "X Width", "Fan, Rectangle Size - X Width", fan.getRectangleSizeX()),
        row(group, "Y Width", "Fan, Rectangle Size - Y Width", fan.getRectangleSizeY()),
        row(group, "Rotate View X", "Fan, Rotate View X", fan.getRotateViewX(), kEditable, rotations),
        row(group, "Rotate View Y", "Fan, Rotate View Y", fan.getRotateViewY(), kEditable, rotations),
        row(group, "Rotate View Z", "Fan, Rotate View Z", fan.getRotateViewZ(), kEditable, rotations),
        row(group, "Neighbor", "Fan, equip. with neighbor fans", fan.getEquipWithNeighbours(), kEditable, "YES;NO"),
    };
}

PropertyItems AddBoreholeProperties(const OdDbEntity& entity)
{
    const auto& borehole = dynamic_cast<const CForageEntity&>(entity);
    const auto fan = owner<CAureoleEntity>(borehole, borehole.getFanHandle());
    const auto fans = owner<CReseauAureolesEntity>(*fan, fan->getFanArrayHandle());
    const QString owners = "Borehole Owners";
    const QString group = "Borehole Parameter";
    const QString informations = "Borehole Informations";
    PropertyItems items = {
        row(owners, "Zone", "Zone, Short Name", zoneNameOf(*fans), kReadOnly),
        row(owners, "Fans", "Fans, Short Name", fans->getShortName(), kReadOnly),
        row(owners, "Fan", "Fan, Short Name", fan->getShortName(), kReadOnly),
        row(group, "Short Name", "Borehole, Short Name", borehole.getShortName()),
        row(group, "Long Name", "Borehole, Long Name", borehole.getLongName()),
        row(group, "Description", "Borehole, Description", borehole.getDescription()),
        row(group, "Category", "Borehole, Category", borehole.getCategory()),
        row(group, "Strong", "Borehole, Strong or Weak", borehole.getStrong(), kEditable, "STRONG;WEAK"),
        row(group, "State", "Borehole, drill or undrill", borehole.getDrilled(), kEditable, "DRILL;UNDRILL"),
        row(group, "Freeze",
            "Borehole, freeze or unFreeze\n no automatic calculate with Target Solid if borehole does not go through",
            borehole.getFrozen(), kEditable, "FREEZE;UNFREEZE"),
        row(group, "Actif",
            "Borehole, Actif or unActif\n when you calculate the sleeves of a neighboring borehole if the one if it "
            "is not active it will not make any border",
            borehole.isActive(), kEditable, "ACTIF;UNACTIF"),
        row(group, "Diameter", "Borehole, Diameter", borehole.getDiameter()),
        row(group, "Sleeves height", "Borehole, Sleeves Height", borehole.getSleevesHeight()),
        row(group, "Anchor length", "Borehole, Anchor length", borehole.getAnchorLength()),
    };
    // In the user's coordinates.
    const OdGeMatrix3d toUcs = workingUcs(*borehole.database()).toWorld().inverse();
    const std::pair<const char*, OdGePoint3d> points[] = {
        {"RIG", borehole.getRigPoint()}, {"Top", borehole.startPoint()}, {"Bottom", borehole.getBottomPoint()}};
    for (const auto& [name, world] : points) {
        const OdGePoint3d point = toUcs * world;
        for (const auto& [axis, value] : {std::pair("x", point.x), std::pair("y", point.y), std::pair("z", point.z)}) {
            const QString label = QString("%1 %2").arg(name, axis);
            items.push_back(row(informations, label, "Borehole, " + label, value, kReadOnly));
        }
    }
    const double drilled = borehole.getAnchorLength() + borehole.getRigPoint().distanceTo(borehole.getDrillPoint());
    const OdGeVector3d axis = borehole.getEcs().xAxis();
    const auto degrees = [&](const OdGeVector3d& world) {
        return axis.isZeroLength() ? 0.0 : axis.angleTo(world) * 180 / 3.1415926535898;
    };
    const double toZ = degrees(OdGeVector3d::kZAxis);
    const double toY = degrees(OdGeVector3d::kYAxis);
    const double toX = degrees(OdGeVector3d::kXAxis);
    items.push_back(row(informations, "Distance Between Borehole", "Borehole, Distance Between Borehole",
                        borehole.getDistanceBetweenBoreholes(), kReadOnly));
    items.push_back(row(informations, "Longueur Forée", "Borehole, Longueur Forée", drilled, kReadOnly));
    items.push_back(row(informations, "Angle Inclinaison", "", toZ, kReadOnly));
    items.push_back(row(informations, "Angle Position", "Borehole, Angle Position", toX, kReadOnly));
    items.push_back(row(informations, "Angle XY", "Borehole, Angle XY", toZ, kReadOnly));
    items.push_back(row(informations, "Angle XZ", "Borehole, Angle XZ", toY, kReadOnly));
    items.push_back(row(informations, "Angle YZ", "Borehole, Angle YZ", toX, kReadOnly));
    return items;
}

PropertyItems AddFanArrayProperties(const OdDbEntity& entity)
{
    const auto& fans = dynamic_cast<const CReseauAureolesEntity&>(entity);
    const QString group = "Paramètres Reseau Auréoles";
    const QString views = "Paramètres Auréoles";
    const QString rotations = "0;90;180;270";
    return {
        row("Proprietaire Reseau Auréoles", "Zone", "Nom court", zoneNameOf(fans), kReadOnly),
        row(group, "Nom court", "Nom court (Doit être unique)", fans.getShortName()),
        row(group, "Nom Long", "Nom Long", fans.getLongName()),
        row(group, "Description", "Description de l'entité", fans.getDescription()),
        row(group, "Plan Nom court", "Plan Nom court (Doit être unique)", fans.getPlanShortName()),
        row(group, "Plan Nom Long", "Plan Nom Long", fans.getPlanLongName()),
        row(group, "Plan Description", "Plan Description de l'entité", fans.getPlanDescription()),
        row(group, "Longueur", "Longueur du rectangle", fans.getRectangleLength()),
        row(group, "Largeur", "Largeur du rectangle", fans.getRectangleWidth()),
        row(group, "Hauteur", "Hauteur du texte", fans.height()),
        row(group, "Rotation", "Rotation de la vue du reseau", fans.rotation(), kEditable, rotations),
        row(views, "Rotation vue X", "Rotation vue X de l'auréole", fans.getRotateViewX(), kEditable, rotations),
        row(views, "Rotation vue Y", "Rotation vue Y de l'auréole", fans.getRotateViewY(), kEditable, rotations),
        row(views, "Rotation vue Z", "Rotation vue Z de l'auréole", fans.getRotateViewZ(), kEditable, rotations),
    };
}

void addGroundworksProperties(const OdDbEntity& entity, PropertyItems& items)
{
    using Page = PropertyItems (*)(const OdDbEntity&);
    const std::pair<const char*, Page> dataPages[] = {
        {CObstacleDatas::kKey, &AddObstacleProperties},
        {CEnvironnementDatas::kKey, &AddEnvironnementProperties},
        {CEmpriseDatas::kKey, &AddEmpriseProperties},
        {CSolideCibleInjectionDatas::kKey, &AddSolideCibleInjectionProperties},
        {CGeologieDatas::kKey, &AddGeologieProperties},
    };
    Page page = nullptr;
    for (const auto& [key, candidate] : dataPages) {
        if (!page && entity.extensionDictionary() && entity.extensionEntry(key))
            page = candidate;
    }
    if (!page && entity.isKindOf(CForageEntity::desc()))
        page = &AddBoreholeProperties;
    else if (!page && entity.isKindOf(CAureoleEntity::desc()))
        page = &AddFanProperties;
    else if (!page && entity.isKindOf(CReseauAureolesEntity::desc()))
        page = &AddFanArrayProperties;
    if (!page)
        return;
    try {
        items = page(entity);
    } catch (const OdError&) {
        // An owner is gone or of another class: the pane shows what every entity has.
    }
}
