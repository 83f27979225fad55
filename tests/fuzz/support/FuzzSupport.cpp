/*
 * Gives the fuzz targets one lasting application, a temporary directory and a common way to draw
 * and save a drawing. The directory serves both the application's settings and the input files, so
 * nothing touches the user's own.
 */
#include "support/FuzzSupport.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/formats/DrawingFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size)
{
    // The array only points at the input, so it must not outlive the call that received it.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

namespace {
QTemporaryDir* home()
{
    static QTemporaryDir directory;
    return &directory;
}
} // namespace

void startFuzzing()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // These must be set before the application is created, which reads its platform then.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home()->filePath(variable).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application keeps references to argc and argv, so they have to last as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    registerStandardClasses();
}

QString fuzzFile(const QByteArray& bytes, const QString& suffix)
{
    const QString path = home()->filePath("input" + suffix);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void drawAndSave(OdDbDatabase& database)
{
    {
        OdGsLayoutHelper device(database);
        device.onSize({160, 120});
        for (int index = 0; index < device.numViews(); ++index)
            device.viewAt(index).zoomExtents();
        device.renderImage();
    }
    // The block above has ended, so the display device is gone before the drawing is written.
    for (const OdDb::SaveType type : {OdDb::kDwg, OdDb::kDxf})
        writeDrawing(database, {.format = {.type = type, .version = OdDb::kLatest}});
}
