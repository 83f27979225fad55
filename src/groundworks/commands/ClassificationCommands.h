// Makes picked solids and meshes elements of the project: obstacles, environments, working areas, grout target
// solids or geology. Each gets the data of its kind, named after the kind, and goes to the kind's project layer.
#pragma once

#include "commands/framework/CTsCommand.h"

struct ElementKind;

class ClassificationCommand : public CTsCommand {
public:
    /// One of the element kinds that a command classifies.
    explicit ClassificationCommand(const char* key);

private:
    void run(CTsCommandCommon& command) override;

    const ElementKind& m_kind;
};

/// For the module's table, one class per command: the kind of the data class.
template <class Datas>
class ClassifyAs : public ClassificationCommand {
public:
    ClassifyAs() : ClassificationCommand(Datas::kKey) {}
};
