#include "app/settings/RecentFiles.h"

#include "toolkit/settings/SettingsSection.h"

#include <QFileInfo>

namespace {

constexpr int kCapacity = 8;
constexpr const char* kSection = "Recent File List";
constexpr const char* kName = "Files";

} // namespace

RecentFiles::RecentFiles() : m_paths(SettingsSection(kSection).ReadStringList(kName).mid(0, kCapacity)) {}

void RecentFiles::add(const QString& path)
{
    m_paths.removeAll(path);
    m_paths.prepend(path);
    m_paths = m_paths.mid(0, kCapacity);
    store();
}

void RecentFiles::prune()
{
    const auto cannotBeOpened = [](const QString& path) {
        const QFileInfo file(path);
        return !file.isFile() || !file.isReadable();
    };
    if (m_paths.removeIf(cannotBeOpened) > 0)
        store();
}

void RecentFiles::store()
{
    SettingsSection(kSection).WriteStringList(kName, m_paths);
    emit changed();
}
