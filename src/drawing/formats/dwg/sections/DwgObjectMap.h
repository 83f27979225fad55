// The object map: for each handle, where its object lies. Both are filed as steps from the entry before.
#pragma once

#include "drawing/formats/dwg/container/DwgContainer.h"

/// Throws when the map is cut short or a checksum is wrong.
std::vector<DwgObjectPlace> readObjectMap(QByteArrayView section);

/// `places` are in the order of their handles. `base` is added to every offset.
QByteArray writeObjectMap(const std::vector<DwgObjectPlace>& places, std::uint64_t base);
