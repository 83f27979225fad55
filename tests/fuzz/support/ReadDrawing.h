// Reading a drawing as the Open command does: as it stands, and when that fails, by recovering what can be saved.
#pragma once

#include "drawing/formats/DrawingFile.h"
#include "support/FuzzSupport.h"

inline void readDrawAndSave(const QByteArray& bytes)
{
    startFuzzing();
    for (const bool recover : {false, true}) {
        try {
            DrawingReadResult result = readDrawing(bytes, {}, {.recover = recover});
            drawAndSave(*result.database);
            return;
        } catch (const std::exception&) {
        }
    }
}
