#pragma once

#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine
{

// Designer limits of a field, checked by the content reader: a value outside them fails the load with an error
// naming the file, the object and the field. Code may still set any value. In a Reflect function:
//   LimitedField<1, 1000>(visitor, "_capacity", _capacity);
//   LimitedList<256, true>(visitor, "_steps", _steps);

// An integer field within [Min, Max] (and its type's range).
template <class T, std::int64_t Min, std::int64_t Max> const FieldType& LimitedFieldTypeOf()
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "limits are for integer fields");
    static_assert(Min <= Max);
    static const FieldType type = []
    {
        FieldType t = FieldTypeOf<T>();
        t.intMin = std::max(t.intMin, Min);
        t.intMax = std::min(t.intMax, Max);
        return t;
    }();
    return type;
}

// A growable list of at most MaxSize elements and, when DistinctRefs, of references naming each object once.
// Lists carry no integer range of their own, so the list type's holds the limits: intMax the most elements
// (0: any number), intMin 1 for distinct references.
template <class T, std::size_t MaxSize, bool DistinctRefs> const FieldType& LimitedListFieldTypeOf()
{
    static_assert(MaxSize > 0, "a list limit of 0 elements would refuse every list");
    static const FieldType type = []
    {
        FieldType t = FieldTypeOf<T>();
        static_assert(detail::IsVector<T>::value, "limits are for growable lists");
        t.intMax = static_cast<std::int64_t>(MaxSize);
        t.intMin = DistinctRefs && t.element->kind == FieldKind::Ref ? 1 : 0;
        return t;
    }();
    return type;
}

template <std::int64_t Min, std::int64_t Max, class T>
void LimitedField(FieldVisitor& visitor, std::string_view name, T& field)
{
    visitor.Visit(name, LimitedFieldTypeOf<T, Min, Max>(), &field);
}

template <std::size_t MaxSize, bool DistinctRefs, class T>
void LimitedList(FieldVisitor& visitor, std::string_view name, T& field)
{
    visitor.Visit(name, LimitedListFieldTypeOf<T, MaxSize, DistinctRefs>(), &field);
}

} // namespace engine
