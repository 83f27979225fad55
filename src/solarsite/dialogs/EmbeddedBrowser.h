// What the embedded browser needs before its first page.
#pragma once

/// The browser's sandbox cannot start for the superuser, so it goes without one there, and only there.
void prepareEmbeddedBrowser();
