#pragma once

#include "engine/core/Object.h"

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine
{

// A reference to an object (a component, an interface of one, a game object or an asset) that reads as
// empty once the object is destroyed. Code keeps other objects across frames only through these.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Reset(pointer); }
    Ref(T& object) { Reset(&object); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _handle(other.RawHandle()), _pointer(other.RawPointer())
    {
    }

    T* Get() const { return (_handle && _handle->object) ? _pointer : nullptr; }
    T* operator->() const
    {
        T* p = Get();
        assert(p && "dereferencing an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset(T* pointer = nullptr)
    {
        _pointer = pointer;
        _handle.reset();
        if (!pointer)
            return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = static_cast<const Object*>(pointer);
        else
            object = dynamic_cast<const Object*>(pointer);
        assert(object && "a Ref's target must be an engine object");
        if (object)
            _handle = object->Handle();
        else
            _pointer = nullptr;
    }

    // A Ref to the same object seen as another type, empty when it is not one.
    template <class U> Ref<U> As() const
    {
        T* p = Get();
        if (!p)
            return {};
        return Ref<U>(dynamic_cast<U*>(p));
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::shared_ptr<ObjectHandle>& RawHandle() const { return _handle; }
    T* RawPointer() const { return _pointer; }

private:
    std::shared_ptr<ObjectHandle> _handle;
    T* _pointer = nullptr;
};

template <class T> Ref<T> MakeRef(T* pointer)
{
    return Ref<T>(pointer);
}

} // namespace engine
