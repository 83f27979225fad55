/*
 * Makes the point-cloud entity known to the drawing database and adds a builder that describes
 * such entities as property rows. The builder is handed a general entity and picks out the clouds
 * itself.
 */
#include "io/cloud/PointCloudModule.h"

#include "app/CTessarIVApp.h"
#include "app/ShellExtensions.h"
#include "drawing/formats/cloud/OdDbPointCloudEx.h"
#include "ui/properties/PropertyItem.h"

#include <QFileInfo>

namespace {

void AddPointCloudProperties(const OdDbEntity& entity, PropertyItems& items)
{
    // For other kinds of entity the cast gives null and no row is added.
    const auto* cloud = dynamic_cast<const OdDbPointCloudEx*>(&entity);
    if (!cloud)
        return;
    // The index moves on with the letter, so X shows location()[0] and Z shows location()[2].
    for (int axis = 0; QChar letter : {'X', 'Y', 'Z'}) {
        items.push_back({"Géométrie", QString("Point d'insertion %1").arg(letter),
                         QString("Coordonnée %1 du point de départ").arg(letter), cloud->location()[axis++]});
    }
    constexpr double kScanColors = 1;
    // The angle is that of the X axis flattened onto the XY plane, so a tilt out of it does not
    // show as such. The name drops only the last extension: "site.v2.rcs" gives "site.v2". The
    // colour scheme and stylization are constants, not read from the cloud.
    items.insert(items.end(), {
                                  {"Géométrie", "Rotation", "Angle de Rotation",
                                   toDegrees(cloud->placement().xAxis().convert2d().angle())},
                                  {"Géométrie", "Echelle", "Facteur d'echelle", cloud->placement().scale()},
                                  {"Divers", "Nom", "Nom ", QFileInfo(cloud->sourcePath()).completeBaseName()},
                                  {"Divers", "Chemin enregistré", "Chemin enregistré ", cloud->sourcePath()},
                                  {"Divers", "color scheme", "Retrieves the current color scheme", QString("RGB")},
                                  {"Divers", "stylization", "Returns the current stylization type", kScanColors},
                              });
}

} // namespace

void PointCloudModule::initApp()
{
    OdDbPointCloudEx::rxInit();
    // The list only grows here, so a second initApp would enter the builder twice.
    theApp().extensions().propertyBuilders.push_back(AddPointCloudProperties);
}

void PointCloudModule::uninitApp()
{
    OdDbPointCloudEx::rxUninit();
}
