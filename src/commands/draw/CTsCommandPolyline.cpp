/*
 * Asks for a polyline with a prompt in the user's language and appends it, unless no segment was
 * drawn.
 */
#include "commands/draw/CTsCommandPolyline.h"

#include "commands/draw/PolylineInput.h"
#include "commands/framework/CTsCommandCommon.h"

void TsCmd::CTsCommandPolyline::run(CTsCommandCommon& command)
{
    const char* prompt = command.usesEnglishPrompts() ? "From point" : "Spécifiez le point de départ";
    if (const auto polyline = askPolyline(command, prompt))
        command.Append(polyline);
}
