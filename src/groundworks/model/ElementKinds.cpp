/*
 * Holds the table that ties a dictionary key to its data class, layer and further settings of the
 * kind, and answers two lookups from it: by key, and by the data object found on an entity. The
 * table is built once and lives until the program ends, so references and pointers to its rows
 * stay valid.
 */
#include "groundworks/model/ElementKinds.h"

const std::vector<ElementKind>& elementKinds()
{
    static const std::vector<ElementKind> kinds = {
        {CObstacleDatas::kKey, &CObstacleDatas::desc, "Obstacles", &CProjetDatas::LayerObstacles, 1,
         "_BRENVIKOBSTACLES", "MESS_NEWOBSTACLES", true},
        {CEnvironnementDatas::kKey, &CEnvironnementDatas::desc, "Environnements", &CProjetDatas::LayerEnvironments, 223,
         "_BRENVIKENVIRONNEMENTS", "MESS_NEWENVIRONNEMENTS", false},
        {CEmpriseDatas::kKey, &CEmpriseDatas::desc, "Emprise", &CProjetDatas::LayerWorkingAreas, 5, "_BRENVIKEMPRISES",
         "MESS_NEWEMPRISES", true},
        {CSolideCibleInjectionDatas::kKey, &CSolideCibleInjectionDatas::desc, "Solide cible d'injection",
         &CProjetDatas::LayerGroutTargetSolids, 4, "_BRENVIKSOLIDECIBLEINJECTIONS", "MESS_NEWSOLIDECIBLEINJECTIONS",
         true},
        {CGeologieDatas::kKey, &CGeologieDatas::desc, "Geologie", &CProjetDatas::LayerGeology, 3, "_BRENVIKGEOLOGIES",
         "MESS_NEWGEOLOGIES", true},
        {COtherDatas::kKey, &COtherDatas::desc, "Autres", &CProjetDatas::LayerOthers, 223, nullptr, nullptr, false},
        {CZoneDatas::kKey, &CZoneDatas::desc, "Zones", &CProjetDatas::LayerZones, 0, nullptr, nullptr, false},
    };
    return kinds;
}

const ElementKind& elementKind(const char* key)
{
    for (const ElementKind& kind : elementKinds()) {
        if (qstrcmp(kind.key, key) == 0)
            return kind;
    }
    throw OdError(eInvalidInput, key);
}

OdSmartPtr<const CElementDatas> elementDatasOf(const OdDbObject& entity, const ElementKind** kind)
{
    if (!entity.extensionDictionary())
        return nullptr;
    // Table order decides when an entity carries several keys: with both OBSTACLEDATA and ZONEDATA
    // it counts as an obstacle.
    for (const ElementKind& candidate : elementKinds()) {
        const OdDbObjectId entry = entity.extensionEntry(candidate.key);
        if (!entry)
            continue;
        const auto datas = entry.open<CElementDatas>();
        // An entry that exists but cannot be opened as its kind throws, so that a null result
        // keeps meaning that the entity is no element.
        if (!datas || !datas->isKindOf(candidate.dataClass()))
            throw OdError(eNotThatKindOfClass, QStringLiteral("%1 ne peut pas être lu").arg(candidate.key));
        // Set only on success; a caller that gets null back finds its pointer unchanged.
        if (kind)
            *kind = &candidate;
        return datas;
    }
    return nullptr;
}
