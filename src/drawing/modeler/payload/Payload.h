// The payload of a solid as a list of records, and its two encodings: text (SAT) and binary (SAB). Both hold the same
// fields, but text does not say which numbers are whole, and binary has no words for its flags: `applyGrammar` adds
// what each lacks, so a payload that was read in one can be written in the other. Damage throws OdError.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"

#include <QByteArray>

#include <array>
#include <vector>

/// The versions that matter: those that changed a layout, and the newest that each drawing format takes.
namespace PayloadVersion {
enum : int {
    kR13 = 106,
    kShellWires = 107,
    kHeaderLines = 200,
    kR2000 = 400,
    kEdgeRanges = 500,
    /// Whether a free-form definition is saved in full, or in summary.
    kSummaries = 500,
    kIdentifiers = 700,
    kR2004 = 20800,
    kR2007 = 21200,
    kR2010 = 21500,
    kR2013 = 21800,
    kR2018 = 22300,
};
} // namespace PayloadVersion

enum class PayloadEncoding { kText, kBinary };

struct PayloadField {
    /// The numbers are the tags of the binary encoding.
    enum Kind {
        kUntypedNumber = 0,
        kInteger = 4,
        kReal = 6,
        kString = 7,
        kLogical = 10,
        kPointer = 12,
        kWord = 13,
        kOpen = 15,
        kClose = 16,
        kPosition = 19,
        kVector = 20,
        kChoice = 21,
        kLongInteger = 23,
    };

    Kind kind = kInteger;
    double number = 0;
    /// Of a string or a word; for a logical or a choice, how text spells it.
    QByteArray text;
    OdGeVector3d vector;

    /// 0 for what no integer holds.
    std::int64_t whole() const { return std::abs(number) < 0x1p63 ? std::int64_t(number) : 0; }
};

struct PayloadRecord {
    /// From the most special class to the most general: "plane-surface".
    QByteArray type;
    std::vector<PayloadField> fields;
    /// As it was read, to be written back in the same encoding. Empty it after a change.
    QByteArray source;

    QByteArray baseType() const { return type.mid(type.lastIndexOf('-') + 1); }
};

struct Payload {
    PayloadEncoding encoding = PayloadEncoding::kBinary;
    int version = PayloadVersion::kR2013;
    int topLevelCount = 1;
    int flags = 0;
    /// The product, its modeller and the date.
    std::array<QByteArray, 3> origin;
    /// Millimetres per unit, and the tolerances of positions and of normals.
    std::array<double, 3> measures{1, 1e-6, 1e-10};
    /// A pointer is an index into them, or -1.
    std::vector<PayloadRecord> records;
};

PayloadEncoding encodingOf(const QByteArray& bytes);
Payload readPayload(const QByteArray& bytes);
QByteArray writePayload(const Payload& payload, PayloadEncoding encoding);

/// Whether binary bytes have come to their closing record.
bool endsBinaryPayload(const QByteArray& bytes);
/// The cipher under which drawings hold text payloads. It is its own inverse.
QByteArray cipherPayload(QByteArray text);
