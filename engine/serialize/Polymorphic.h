#pragma once

#include "engine/serialize/Serializable.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine
{

// Makes a copy of a held object of its own concrete type.
using SerializableCloneFunction = std::unique_ptr<Serializable> (*)(const Serializable&);

template <class T> std::unique_ptr<Serializable> CloneSerializable(const Serializable& source)
{
    return std::make_unique<T>(dynamic_cast<const T&>(source));
}

// A field holding one object of any registered type derived from `Base`, or nothing. Content names the
// type ({"$type": "Name", ...fields}); copies are deep, of the held object's own type. `Base` may be the
// type that holds the field (a chain or tree of parts).
template <class Base> class Polymorphic
{
public:
    Polymorphic() = default;
    Polymorphic(const Polymorphic& other) { CopyFrom(other); }
    Polymorphic& operator=(const Polymorphic& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }
    Polymorphic(Polymorphic&&) noexcept = default;
    Polymorphic& operator=(Polymorphic&&) noexcept = default;

    template <class T, class... Args> T& Emplace(Args&&... args)
    {
        static_assert(std::is_base_of_v<Base, T>, "the held type must derive from the field's type");
        auto value = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *value;
        _value = std::move(value);
        _clone = &CloneSerializable<T>;
        return ref;
    }

    // Takes an object made elsewhere (the content reader); false, keeping nothing, when it is not a Base.
    bool Adopt(std::unique_ptr<Serializable> value, SerializableCloneFunction clone)
    {
        static_assert(std::is_base_of_v<Serializable, Base>,
                      "Polymorphic<T> needs T derived from engine::Serializable");
        if (!value)
        {
            Reset();
            return true;
        }
        auto* base = dynamic_cast<Base*>(value.get());
        if (!base)
            return false;
        value.release();
        _value.reset(base);
        _clone = clone;
        return true;
    }

    void Reset()
    {
        _value.reset();
        _clone = nullptr;
    }

    Base* Get() const { return _value.get(); }
    Base* operator->() const { return _value.get(); }
    Base& operator*() const { return *_value; }
    explicit operator bool() const { return static_cast<bool>(_value); }

    // The held object seen as a given type, or null.
    template <class T> T* As() const { return dynamic_cast<T*>(_value.get()); }

private:
    void CopyFrom(const Polymorphic& other)
    {
        if (!other._value)
        {
            Reset();
            return;
        }
        std::unique_ptr<Serializable> copy = other._clone(*other._value);
        _value.reset(dynamic_cast<Base*>(copy.release()));
        _clone = other._clone;
    }

    std::unique_ptr<Base> _value;
    SerializableCloneFunction _clone = nullptr;
};

} // namespace engine
