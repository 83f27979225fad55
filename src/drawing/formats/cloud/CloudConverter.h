// Makes a cloud file of a source of any size, in bounded memory. One reading samples the points and cuts space into
// regions that hold about as many each; a second sorts them into those regions, through a temporary file.
#pragma once

#include <QString>

class OdPointCloudDataSource;

/// A source without colours is coloured by height and intensity. Throws OdError, leaving any old file as it was.
void convertPointCloud(OdPointCloudDataSource& source, const QString& destination);
