#pragma once

#include "engine/core/Event.h"

#include <type_traits>
#include <utility>

namespace Quorvane::Core::SaveLoad
{

// A value that tells its listeners when it changes.
template <class T> class StoredValue
{
public:
    StoredValue() : value() {}
    explicit StoredValue(T start) : value(std::move(start)) {}

    const T& Value() const { return value; }
    // An equal value changes nothing.
    void SetValue(T newValue)
    {
        if (value == newValue)
            return;
        value = std::move(newValue);
        OnValueChanged.Raise(value);
    }

    engine::Event<const T&> OnValueChanged;

private:
    T value;
};

} // namespace Quorvane::Core::SaveLoad
