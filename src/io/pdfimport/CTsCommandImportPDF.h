// Imports a page of a PDF file as drawing geometry, placed by its lower left corner.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandImportPDF : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
