// EXPLODE: replaces each selected entity by its parts. One that has none stays as it is, and the console counts them.
// EXPLODEMTEXTS does the same for multi-line texts alone, which become single-line texts.
#pragma once

#include "commands/framework/CTsCommand.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"

namespace TsCmd {

class CTsCommandExplode : public CTsCommand {
public:
    CTsCommandExplode() = default;

protected:
    explicit CTsCommandExplode(OdEdSelectionFilter filter) : m_filter(std::move(filter)) {}

private:
    void run(CTsCommandCommon& command) override;

    OdEdSelectionFilter m_filter;
};

class CTsCommandExplodeMTexts : public CTsCommandExplode {
public:
    CTsCommandExplodeMTexts();
};

} // namespace TsCmd
