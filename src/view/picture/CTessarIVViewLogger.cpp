#include "view/picture/CTessarIVViewLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(viewLog, "tessar.view", QtInfoMsg)
}

QString CTessarIVViewLogger::filePath()
{
    // Not the temporary folder, where another user could plant a link under this name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/TessarIV/Log.txt";
}

void CTessarIVViewLogger::open()
{
    m_file.close();
    m_file.setFileName(filePath());
    QDir().mkpath(QFileInfo(m_file).path());
    // Appending keeps the entries of several views from overwriting each other.
    m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Append | QIODevice::Unbuffered);
}

void CTessarIVViewLogger::write(const QString& line)
{
    if (m_file.isOpen())
        m_file.write(line.toUtf8() + '\n');
    qCDebug(viewLog).noquote() << line;
}
