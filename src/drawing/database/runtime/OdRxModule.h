// Modules: parts of the program that are loaded by name, and add their classes and commands when they are.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class OdRxModule {
public:
    virtual ~OdRxModule() = default;
    virtual void initApp() {}
    virtual void uninitApp() {}
};

struct OdRxModuleEntry {
    QString name;
    std::function<std::unique_ptr<OdRxModule>()> create;

    template <class Module>
    static OdRxModuleEntry of(const QString& name)
    {
        return {name, [] { return std::make_unique<Module>(); }};
    }
};

/// Names are compared without regard to case.
class OdRxDynamicLinker {
public:
    void setModuleTable(std::vector<OdRxModuleEntry> table);
    bool hasModule(const QString& name) const;

    /// Makes and initialises the module on the first call. Throws eLoadFailed, or what the module throws.
    OdRxModule& loadModule(const QString& name);
    /// Does nothing for a module that is not loaded.
    void unloadModule(const QString& name);
    /// The last loaded goes first.
    void unloadAll();

private:
    struct Loaded {
        QString name;
        std::unique_ptr<OdRxModule> module;
    };

    std::vector<OdRxModuleEntry> m_table;
    std::vector<Loaded> m_loaded;
};

OdRxDynamicLinker& odrxDynamicLinker();
