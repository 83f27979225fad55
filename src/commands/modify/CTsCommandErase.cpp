#include "commands/modify/CTsCommandErase.h"

#include "commands/framework/CTsCommandCommon.h"

void TsCmd::CTsCommandErase::run(CTsCommandCommon& command)
{
    for (OdDbObjectId id : command.Select("Select objects:")) {
        if (id.isValid())
            id.erase();
    }
}
