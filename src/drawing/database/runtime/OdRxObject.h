// The base of everything that is shared by counted reference, and that may have a run-time class.
// Counts are not atomic: these objects belong to the user-interface thread.
#pragma once

#include "drawing/database/runtime/OdRxClass.h"
#include "drawing/database/runtime/OdSmartPtr.h"

using OdString = QString;

// Starts with a count of zero: the first OdSmartPtr raises it to one, and the release that brings
// it back to zero deletes the object. An object that is counted must therefore come from `new`.
class OdRxObject {
public:
    OdRxObject() = default;
    // The count is left out: nothing refers to the copy yet, so it starts at zero whatever the
    // source has.
    OdRxObject(const OdRxObject&) {}
    // The target keeps its own count, since its holders stay the same. With three references, it
    // still has three after taking the value of an object that has one.
    OdRxObject& operator=(const OdRxObject&) { return *this; }
    // Virtual because `release` deletes through this base.
    virtual ~OdRxObject() = default;

    static const OdRxClass* desc();
    // A derived class overrides it through ODRX_DECLARE. One that leaves the macro out reports the
    // class of its nearest ancestor that has it.
    virtual const OdRxClass* isA() const { return desc(); }
    bool isKindOf(const OdRxClass* rxClass) const { return isA()->isDerivedFrom(rxClass); }

    void addRef() const { ++m_references; }
    // Must match an earlier `addRef`. At zero the object is gone when this returns, so the caller
    // may not touch it again.
    void release() const
    {
        if (--m_references == 0)
            delete this;
    }
    int numRefs() const { return m_references; }

private:
    // Mutable, so that pointers to const objects can count too.
    mutable int m_references = 0;
};

using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

// Gives the run-time class its three ways to handle a T without knowing the type: make one, copy
// one, and move a value into an existing one. ODRX_DEFINE passes the result to the class
// description.
template <class T>
OdRxClass::Factory odrxFactory()
{
    // Decided at compile time, because `new T` would not compile for an abstract class; such a
    // class gets an empty factory.
    if constexpr (std::is_abstract_v<T>) {
        return {};
    } else {
        // The casts are unchecked, so both objects must really be of class T. The new objects are
        // returned with a count of zero, for the first smart pointer to take over.
        return {[]() -> OdRxObject* { return new T; },
                [](const OdRxObject& source) -> OdRxObject* { return new T(static_cast<const T&>(source)); },
                [](OdRxObject& target, OdRxObject&& source) { static_cast<T&>(target) = static_cast<T&&>(source); }};
    }
}

/// Opens a class that has a run-time class, and leaves it `public:`. The class must be copyable.
#define ODRX_DECLARE(Class)                                                                                            \
public:                                                                                                                \
    static const OdRxClass* desc();                                                                                    \
    const OdRxClass* isA() const override                                                                              \
    {                                                                                                                  \
        return desc();                                                                                                 \
    }                                                                                                                  \
    static void rxInit()                                                                                               \
    {                                                                                                                  \
        odrxRegisterClass(desc());                                                                                     \
    }                                                                                                                  \
    static void rxUninit()                                                                                             \
    {                                                                                                                  \
        odrxUnregisterClass(desc());                                                                                   \
    }                                                                                                                  \
    template <class Self = Class>                                                                                      \
    static OdSmartPtr<Self> createObject()                                                                             \
    {                                                                                                                  \
        return new Self;                                                                                               \
    }

/// In the source file: ODRX_DEFINE(OdDbLine, OdDbCurve, {.name = "AcDbLine", .dxfName = "LINE", .dwgType = 19})
#define ODRX_DEFINE(Class, Parent, ...)                                                                                \
    const OdRxClass* Class::desc()                                                                                     \
    {                                                                                                                  \
        static const OdRxClass description(OdRxClassInfo(__VA_ARGS__), Parent::desc(), odrxFactory<Class>());          \
        return &description;                                                                                           \
    }
