#include "modules/CTessarCommandsModule.h"

#include "commands/draw/CTsCommandLine.h"

using namespace TsCmd;

CTessarCommandsModule::CTessarCommandsModule() : CommandModule("Tessar Commands")
{
    // Drawing
    add<CTsCommandLine>("_LINE", "_LINE");
}
