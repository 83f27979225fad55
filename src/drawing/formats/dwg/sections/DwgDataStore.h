// The data section of 2013 and later, which holds the payloads of solids apart from their entities.
// It is a small database of its own: segments of schemas, of records, and of indexes over both.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <map>

/// By the handle of the entity.
using DwgSolidPayloads = std::map<std::uint64_t, QByteArray>;

/// The other records, which are pictures of layouts that any program draws again, are passed over.
DwgSolidPayloads readDataStore(QByteArrayView section);
QByteArray writeDataStore(const DwgSolidPayloads& payloads);
