// The eight drawings opened or saved last, newest first, kept in the profile.
#pragma once

#include <QObject>
#include <QStringList>

class RecentFiles : public QObject {
    Q_OBJECT

public:
    RecentFiles();

    const QStringList& paths() const { return m_paths; }
    void add(const QString& path);
    /// Drops the entries whose file cannot be opened.
    void prune();

signals:
    void changed();

private:
    void store();

    QStringList m_paths;
};
