#pragma once

#include "engine/serialize/FieldType.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace QuorvaneTests
{

// Sets one designer field by its name, as content would; throws when the object has no such field of that type.
template <class TObject, class TValue> void SetField(TObject& object, std::string_view name, TValue value)
{
    struct Setter final : engine::FieldVisitor
    {
        std::string_view name;
        const TValue* value;
        bool found = false;
        void Visit(std::string_view fieldName, const engine::FieldType& type, void* field) override
        {
            if (fieldName != name)
                return;
            // Compared by the copy, which a field with designer limits shares with its plain type.
            if (type.copy != engine::FieldTypeOf<TValue>().copy)
                throw std::logic_error("field '" + std::string(name) + "' has another type");
            type.copy(field, value);
            found = true;
        }
    } setter;
    setter.name = name;
    setter.value = &value;
    object.Reflect(setter);
    if (!setter.found)
        throw std::logic_error("no field '" + std::string(name) + "'");
}

} // namespace QuorvaneTests
