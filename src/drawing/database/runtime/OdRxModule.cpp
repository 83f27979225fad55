/*
 * Keeps a table of module factories and a list of loaded modules in load order, both searched by
 * name. Loading takes a factory from the table and initialises what it makes; unloading removes
 * the module from the list, then closes it.
 */
#include "drawing/database/runtime/OdRxModule.h"

#include "drawing/database/runtime/OdError.h"

#include <algorithm>

namespace {

auto findNamed(auto& modules, const QString& name)
{
    return std::ranges::find_if(
        modules, [&](const auto& module) { return module.name.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

void OdRxDynamicLinker::setModuleTable(std::vector<OdRxModuleEntry> table)
{
    m_table = std::move(table);
}

bool OdRxDynamicLinker::hasModule(const QString& name) const
{
    return findNamed(m_table, name) != m_table.end();
}

OdRxModule& OdRxDynamicLinker::loadModule(const QString& name)
{
    if (const auto loaded = findNamed(m_loaded, name); loaded != m_loaded.end())
        return *loaded->module;

    // A factory that returns null fails just as an unknown name does.
    const auto entry = findNamed(m_table, name);
    std::unique_ptr<OdRxModule> module = entry == m_table.end() ? nullptr : entry->create();
    if (!module)
        throw OdError(eLoadFailed, QString("Module introuvable : %1").arg(name));
    // Runs before the module is listed, so one that throws here is destroyed and does not count as
    // loaded.
    module->initApp();
    return *m_loaded.emplace_back(name, std::move(module)).module;
}

void OdRxDynamicLinker::unloadModule(const QString& name)
{
    const auto loaded = findNamed(m_loaded, name);
    if (loaded == m_loaded.end())
        return;
    // Taken out of the list first: during `uninitApp` the module no longer counts as loaded, yet
    // it lives until this function ends.
    const std::unique_ptr<OdRxModule> module = std::move(loaded->module);
    m_loaded.erase(loaded);
    module->uninitApp();
}

void OdRxDynamicLinker::unloadAll()
{
    // The list is read afresh each round, as `uninitApp` may change it. The name is copied because
    // its entry is erased on the way.
    while (!m_loaded.empty())
        unloadModule(QString(m_loaded.back().name));
}

OdRxDynamicLinker& odrxDynamicLinker()
{
    static OdRxDynamicLinker linker;
    return linker;
}
