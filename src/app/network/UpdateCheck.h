// The program's version, and the comparison with the latest one, which the update server of the settings names.
#pragma once

#include <QString>

/// Four numbers: "4.1.24.2412".
QString GetOwnVersionText();

/// In the same form. Throws an OdError that says why the server gave no version.
QString GetLatestVersionText(const QString& server);

/// Asks the server and tells the user the result.
void OnCheckUpdate();
