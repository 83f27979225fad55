// IFC files of our own making, for the tests of the importer and of opening files.
#pragma once

#include <QByteArray>

/// Five boxes of 1 m, 2 m apart on a storey. Box k has the lines 10k + 100 to 10k + 103: its point, its axes, its
/// placement and itself; they share one shape.
QByteArray ifcBoxesFile();
