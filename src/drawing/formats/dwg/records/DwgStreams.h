// The three streams of a record: values, texts and references.
//
// In a file the texts follow the values and are found from their end, where their size and a flag stand; the
// references come last. Before 2007 the texts lie among the values.
#pragma once

#include "drawing/database/files/DwgBitWriter.h"
#include "drawing/database/filing/OdDbFileFormat.h"

struct DwgInStreams {
    DwgBitReader values;
    DwgBitReader texts;
    DwgBitReader references;

    /// Parts what remains of `record`, whose references start at that bit.
    static DwgInStreams split(const DwgBitReader& record, std::uint64_t referencesStart, bool hasTextStream);
};

struct DwgOutStreams {
    DwgBitWriter values;
    DwgBitWriter texts;
    DwgBitWriter references;

    void clear();
    /// Appends the texts to the values, with what leads to them.
    void appendTextStream();
};

/// UTF-16 characters, without the null that some writers count in.
QString readWideText(DwgBitReader& in, std::size_t length);
void writeWideText(DwgBitWriter& out, QStringView text);
/// Up to its first null.
QByteArray readNarrowText(DwgBitReader& in, std::size_t length);
