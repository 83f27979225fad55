// tessar-render FILE FOLDER [WIDTH HEIGHT [LEFT BOTTOM RIGHT TOP]]: draws the model and each sheet of a drawing off
// screen as FOLDER/<name>.<layout>.png, zoomed to their extents (all that is shown, on layers that do not plot too) or
// to that box of world or paper coordinates. The model is drawn on black and sheets on white, as the program shows
// them.
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsView.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/formats/DrawingFile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <iostream>
#include <optional>

namespace {

// Each character outside ASCII letters, digits, underscore and hyphen becomes an underscore, so a
// layout called "Plan 1/50" yields "Plan_1_50" and a slash cannot split the path.
QString fileNameOf(const QString& layout)
{
    QString name = layout;
    return name.replace(QRegularExpression("[^A-Za-z0-9_-]"), "_");
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when the application object is constructed, so this has to
    // come first. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first argument, so 3, 5 and 9 stand for two, four and
    // eight given by the user.
    if (arguments.size() != 3 && arguments.size() != 5 && arguments.size() != 9) {
        std::cerr << "usage: tessar-render FILE FOLDER [WIDTH HEIGHT [LEFT BOTTOM RIGHT TOP]]" << std::endl;
        return 2;
    }
    // Text that is not a number converts to 0, which makes the size empty and is refused below.
    const QSize size = arguments.size() >= 5 ? QSize(arguments[3].toInt(), arguments[4].toInt()) : QSize(1200, 900);
    std::optional<OdGeExtents3d> box;
    if (arguments.size() == 9) {
        std::array<double, 4> sides{};
        for (std::size_t i = 0; i < sides.size(); ++i)
            sides[i] = arguments[int(5 + i)].toDouble();
        // The box stays unset unless both pairs ascend: 0 0 100 50 sets it, while 0 0 100 0 does
        // not and ends in the error below.
        if (sides[0] < sides[2] && sides[1] < sides[3])
            box = OdGeExtents3d({sides[0], sides[1], 0}, {sides[2], sides[3], 0});
    }
    if (size.isEmpty() || (arguments.size() == 9 && !box)) {
        std::cerr << "error: the size must be two positive numbers, and the box's sides must ascend" << std::endl;
        return 2;
    }
    registerStandardClasses();
    const QString folder = arguments[2];
    QDir().mkpath(folder);
    // Only the last suffix is dropped: "house.v2.dwg" gives "house.v2", and its layout "Model" is
    // written as "house.v2.Model.png".
    const QString stem = QFileInfo(arguments[1]).completeBaseName();
    try {
        const DrawingReadResult read = readDrawingFile(arguments[1], {.recover = true});
        for (const QString& warning : read.warnings)
            std::cout << "warning: " << warning.toStdString() << std::endl;
        OdDbDatabase& database = *read.database;
        for (const auto& layout : layoutsOf(database)) {
            setCurrentLayout(layout->objectId());
            OdGsLayoutHelper device(database, OdGsDevice::Driver::Painter, layout->getBlockTableRecordId());
            device.onSize(size);
            const bool isSheet = device.isPaperLayout();
            device.setBackgroundColor(isSheet ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            OdGsView& view = isSheet ? *device.overallView() : device.activeView();
            // A given box applies to every layout alike, read as world coordinates in the model
            // and paper coordinates on a sheet.
            box ? view.zoomExtents(*box, 1) : view.zoomExtents();
            const QString path = QDir(folder).filePath(stem + "." + fileNameOf(layout->getLayoutName()) + ".png");
            // The first image that cannot be written ends the run with status 1; those saved
            // before it stay in the folder.
            if (!device.frame().save(path)) {
                std::cerr << "error: cannot write " << path.toStdString() << std::endl;
                return 1;
            }
            std::cout << path.toStdString() << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
