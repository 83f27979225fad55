// What the fields of each kind of record are. It gives numbers read from text their kinds, and flags their words.
#pragma once

#include "drawing/modeler/payload/Payload.h"

/// It never fails: what it does not know is typed by its looks.
void applyGrammar(PayloadRecord& record, int version);

/// How many fields, common to all records, come before the record's own.
size_t commonFieldCount(const QByteArray& type, int version);
