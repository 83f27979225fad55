#include "commands/modify/CTsCommandExplode.h"

#include "commands/framework/CTsCommandCommon.h"
#include "commands/modify/KeptObjects.h"
#include "drawing/entities/text/OdDbMText.h"

void TsCmd::CTsCommandExplode::run(CTsCommandCommon& command)
{
    KeptObjects kept;
    for (const auto& entity : command.Select("Select objects:", 0, m_filter).entities<OdDbEntity>()) {
        OdDbEntityPtrArray parts;
        if (const OdResult refusal = entity->explode(parts); refusal != eOk) {
            kept.keep(refusal);
            continue;
        }
        // The source goes first: one that may not be erased keeps its place, and no copy of its parts joins it.
        if (!kept.erase(entity->objectId()))
            continue;
        const auto space = entity->blockId().safeOpen<OdDbBlockTableRecord>();
        for (const OdDbEntityPtr& part : parts)
            space->appendOdDbEntity(part);
    }
    kept.report(command);
}

TsCmd::CTsCommandExplodeMTexts::CTsCommandExplodeMTexts() : CTsCommandExplode(ofClass<OdDbMText>()) {}
