// For a class whose own fields cannot go into every file. There its objects are listed under a parent class, and
// file only that parent's fields.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbSimplifiable {
public:
    virtual const OdRxClass* classIn(const OdDbFileFormat& format) const = 0;
    /// True as well where it keeps its class but not all its fields.
    virtual bool losesDetailIn(const OdDbFileFormat& format) const = 0;

protected:
    ~OdDbSimplifiable() = default;
};

/// The class under which a file of that format lists the object.
inline const OdRxClass* classInFile(const OdDbObject& object, const OdDbFileFormat& format)
{
    const auto* simplifiable = dynamic_cast<const OdDbSimplifiable*>(&object);
    return simplifiable ? simplifiable->classIn(format) : object.isA();
}

/// Whether the user must be told that the file holds less than the object does.
inline bool isSimplifiedInFile(const OdDbObject& object, const OdDbFileFormat& format)
{
    const auto* simplifiable = dynamic_cast<const OdDbSimplifiable*>(&object);
    return simplifiable && simplifiable->losesDetailIn(format);
}
