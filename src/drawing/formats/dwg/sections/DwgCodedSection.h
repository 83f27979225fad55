// The frame of the two sections that hold bit codes, the header variables and the classes: sentinels, sizes and a
// checksum round the same three streams that a record has.
#pragma once

#include "drawing/formats/dwg/container/DwgContainer.h"
#include "drawing/formats/dwg/container/DwgSentinel.h"
#include "drawing/formats/dwg/records/DwgStreams.h"

/// The streams point into the container.
DwgInStreams openCodedSection(const DwgContainer& container, const QString& name, const DwgSentinel& sentinel,
                              DwgDamage& damage);

QByteArray writeCodedSection(const DwgContainer& container, const DwgSentinel& sentinel, DwgOutStreams& streams);
