// The one file that knows every standard entity.
#include "drawing/entities/StandardClasses.h"

#include "drawing/database/DatabaseClasses.h"
#include "drawing/entities/curves/OdDbLine.h"

void registerStandardClasses()
{
    if (OdDbLine::desc()->isRegistered())
        return;
    registerDatabaseClasses();

    OdDbLine::rxInit();
}
