// TEXTSTYLE: shows the dialog of the text styles.
#pragma once

#include "commands/framework/CTsCommand.h"

namespace TsCmd {

class CTsCommandTextStyle : public CTsCommand {
    void run(CTsCommandCommon& command) override;
};

} // namespace TsCmd
