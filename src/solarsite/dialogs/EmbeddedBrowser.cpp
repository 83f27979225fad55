/*
 * Sets QtWebEngine's sandbox variable for root, unless it is already set.
 */
#include "solarsite/dialogs/EmbeddedBrowser.h"

#include <QtGlobal>

#include <unistd.h>

void prepareEmbeddedBrowser()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
