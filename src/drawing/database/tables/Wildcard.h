// The patterns by which drawings pick out names.
#pragma once

#include <QString>

/// Ignores case. * is any text, ? any character, # a digit, @ a letter, a dot neither, [abc] and [~abc] a set; a
/// backquote makes the next character plain. Commas separate alternatives, and ~ before one negates it.
bool matchesWildcard(const QString& text, const QString& pattern);
