/*
 * Reads and writes typed values under keys made of the section and the value's name. The typed
 * methods convert and leave the access to read() and write(), which open the store anew for each
 * call, so no object keeps it open in between.
 */
#include "toolkit/settings/SettingsSection.h"

#include <QSettings>
#include <QVariant>

namespace {

QSettings openStore()
{
    // A QSettings can be neither copied nor moved; this works because the returned object is built
    // directly in the caller.
    return QSettings("TessarIV", "TessarIV");
}

} // namespace

int SettingsSection::ReadInt(const QString& name, int defaultValue) const
{
    bool isNumber = false;
    // A missing value and a text such as "abc" both fail to convert, and so both give the default.
    const int value = read(name).toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

double SettingsSection::ReadDouble(const QString& name, double defaultValue) const
{
    bool isNumber = false;
    const double value = read(name).toDouble(&isNumber);
    return isNumber ? value : defaultValue;
}

QString SettingsSection::ReadString(const QString& name, const QString& defaultValue) const
{
    // In a file edited by hand, an unquoted "2,5" reads as a list of two texts.
    const QVariant value = read(name);
    // The list "2", "5" is joined to "2,5" again; a plain text becomes a list of one and comes
    // back unchanged.
    return value.isValid() ? value.toStringList().join(',') : defaultValue;
}

QStringList SettingsSection::ReadStringList(const QString& name) const
{
    return read(name).toStringList();
}

QByteArray SettingsSection::ReadBytes(const QString& name) const
{
    return read(name).toByteArray();
}

bool SettingsSection::WriteInt(const QString& name, int value) const
{
    return write(name, value);
}

bool SettingsSection::WriteDouble(const QString& name, double value) const
{
    return write(name, value);
}

bool SettingsSection::WriteString(const QString& name, const QString& value) const
{
    return write(name, value);
}

bool SettingsSection::WriteStringList(const QString& name, const QStringList& value) const
{
    return write(name, value);
}

bool SettingsSection::WriteBytes(const QString& name, const QByteArray& value) const
{
    return write(name, value);
}

void SettingsSection::clearAll()
{
    openStore().clear();
}

QVariant SettingsSection::read(const QString& name) const
{
    return openStore().value(m_section + '/' + name);
}

bool SettingsSection::write(const QString& name, const QVariant& value) const
{
    QSettings store = openStore();
    store.setValue(m_section + '/' + name, value);
    // Without this the value might still wait in memory, and the status would not yet tell whether
    // it could be written.
    store.sync();
    return store.status() == QSettings::NoError;
}
