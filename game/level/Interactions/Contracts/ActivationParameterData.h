#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <string>

namespace Quorvane::Interactions
{

// One designer-entered argument of an interaction command; the command reads the field of its declared type.
struct ActivationParameterData
{
    engine::Ref<engine::Object> ObjectReference;
    std::string StringValue;
    bool BoolValue = false;
    int IntValue = 0;
    float FloatValue = 0.0f;
    engine::Vector3 Vector3Value{0.0f};

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("ObjectReference", ObjectReference);
        visitor("StringValue", StringValue);
        visitor("BoolValue", BoolValue);
        visitor("IntValue", IntValue);
        visitor("FloatValue", FloatValue);
        visitor("Vector3Value", Vector3Value);
    }
};

} // namespace Quorvane::Interactions
