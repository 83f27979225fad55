// The user's settings, by section and value name. They lie in "TessarIV/TessarIV.conf" under the user's configuration
// folder. A value that is missing, or is not of the kind asked for, reads as its default; a write is stored at once.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QVariant;

class SettingsSection {
public:
    explicit SettingsSection(QString section) : m_section(std::move(section)) {}

    int ReadInt(const QString& name, int defaultValue = 0) const;
    double ReadDouble(const QString& name, double defaultValue = 0) const;
    QString ReadString(const QString& name, const QString& defaultValue = {}) const;
    QStringList ReadStringList(const QString& name) const;
    QByteArray ReadBytes(const QString& name) const;

    /// Each answers whether the value was stored.
    bool WriteInt(const QString& name, int value) const;
    bool WriteDouble(const QString& name, double value) const;
    bool WriteString(const QString& name, const QString& value) const;
    bool WriteStringList(const QString& name, const QStringList& value) const;
    bool WriteBytes(const QString& name, const QByteArray& value) const;

    /// Forgets every value of every section.
    static void clearAll();

private:
    QVariant read(const QString& name) const;
    bool write(const QString& name, const QVariant& value) const;

    QString m_section;
};
