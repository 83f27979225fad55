// TessarIV [drawing...]
#include "app/CTessarIVApp.h"
#include "modules/ModuleTable.h"

#include "app/GuardedApplication.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Drawing windows and the map page share OpenGL contexts, which Qt must know before it starts.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GuardedApplication application(argc, argv);

    registerModuleTable();
    CTessarIVApp app({.ifcImport = TESSAR_EDITION_IFC_IMPORT,
                      .terrain = TESSAR_EDITION_TERRAIN,
                      .photovoltaic = TESSAR_EDITION_PHOTOVOLTAIC,
                      .combined = TESSAR_EDITION_COMBINED,
                      .groundWorks = TESSAR_EDITION_GROUND_WORKS});
    if (!app.InitInstance({.files = QApplication::arguments().mid(1)}))
        return EXIT_FAILURE;
    return QApplication::exec();
}
