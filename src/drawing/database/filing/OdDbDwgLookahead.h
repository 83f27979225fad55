// For a class that keeps part of its record as it came, and also wants to know what is in it.
#pragma once

#include <functional>

class OdDbDwgFiler;

/// The filer that reads a file is one.
class OdDbDwgLookahead {
public:
    /// Runs `read` over what follows, without moving on. False when it failed.
    virtual bool lookAhead(const std::function<void(OdDbDwgFiler&)>& read) const = 0;

protected:
    ~OdDbDwgLookahead() = default;
};
