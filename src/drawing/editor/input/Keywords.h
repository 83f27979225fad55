// Which of a prompt's keywords the user has typed.
#pragma once

#include "drawing/editor/input/OdEdInputExceptions.h"

#include <optional>

/// `keywords` are separated by blanks. Letter case and a leading underscore are ignored. A whole keyword wins, then
/// its capitals ("WP" for "WPolygon"), then the first keyword that begins with the text.
std::optional<OdEdKeyword> matchKeyword(const QString& text, const QString& keywords);
