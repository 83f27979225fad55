// Attaches a picture file as an image of the current space, placed as the attachment dialog or the user says.
#pragma once

#include "commands/framework/CTsCommand.h"

class OdDbDatabase;

namespace TsCmd {

class CTsCommandImageAttach : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd

/// The name of the picture's definition: its base name, unless the drawing has a definition of that name for another
/// file, which then gets a number, as "plan (2)".
QString imageDefinitionName(const OdDbDatabase& database, const QString& storedPath);
