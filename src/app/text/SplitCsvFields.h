// The fields of one line of delimited text. A field that begins with a double quote runs to the closing one, and two
// in a row stand for one. An empty line has no field, and a separator at the end of the line adds none.
#pragma once

#include <QStringList>

QStringList SplitCsvFields(QStringView line, QChar separator = ',');
