#include "commands/modify/CTsCommandExplode.h"

#include "commands/framework/CTsCommandCommon.h"
#include "drawing/entities/text/OdDbMText.h"

void TsCmd::CTsCommandExplode::run(CTsCommandCommon& command)
{
    for (const auto& entity : command.Select("Select objects:", 0, m_filter).entities<OdDbEntity>()) {
        OdDbEntityPtrArray parts;
        if (entity->explode(parts) != eOk)
            continue;
        const auto space = entity->blockId().safeOpen<OdDbBlockTableRecord>();
        for (const OdDbEntityPtr& part : parts)
            space->appendOdDbEntity(part);
        entity->objectId().erase();
    }
}

TsCmd::CTsCommandExplodeMTexts::CTsCommandExplodeMTexts() : CTsCommandExplode(ofClass<OdDbMText>()) {}
