// A counted reference to an OdRxObject. The count lives in the object, so a plain pointer can become one at any time.
#pragma once

#include <concepts>
#include <utility>

template <class T>
class OdSmartPtr {
public:
    OdSmartPtr() = default;
    OdSmartPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->addRef();
    }
    OdSmartPtr(const OdSmartPtr& other) : OdSmartPtr(other.m_object) {}
    OdSmartPtr(OdSmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    OdSmartPtr(const OdSmartPtr<U>& other) : OdSmartPtr(other.get())
    {}
    ~OdSmartPtr()
    {
        if (m_object)
            m_object->release();
    }
    OdSmartPtr& operator=(OdSmartPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const OdSmartPtr&) const = default;

private:
    T* m_object = nullptr;
};

template <class T, class... Arguments>
OdSmartPtr<T> odCreate(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

/// Null when the object is of another class. Constness is kept.
template <class T, class U>
auto odCast(const OdSmartPtr<U>& object)
{
    using Target = std::conditional_t<std::is_const_v<U>, const T, T>;
    return OdSmartPtr<Target>(dynamic_cast<Target*>(object.get()));
}
