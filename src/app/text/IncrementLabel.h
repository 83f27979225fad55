// The next name of a numbered or lettered series, counted like an odometer over all its characters:
// "Calque1" gives "Calque2", "A9" gives "B0", "99" gives "100", and "Calque9" gives "Calquf0".
#pragma once

#include <QString>

QString IncrementLabel(QString label);
