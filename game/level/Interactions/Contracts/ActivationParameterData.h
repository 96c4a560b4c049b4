#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <string>
#include <typeinfo>

namespace engine
{
class Component;
}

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

    // The referenced object as a T; null when the reference is empty or its object is gone. An object of another
    // type is a wiring error: logged, then thrown as ParameterCastError.
    template <class T> T* ObjectItem() const { return ObjectItem<T>(nullptr, -1); }
    // As above; the log names the interaction reading the parameter and its index, with the interaction as context.
    template <class T> T* ObjectItem(const engine::Component* reader, int index) const
    {
        engine::Object* object = ObjectReference.Get();
        if (!object)
            return nullptr;
        if (T* item = dynamic_cast<T*>(object))
            return item;
        ThrowCastError(*object, typeid(T), reader, index);
    }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("ObjectReference", ObjectReference);
        visitor("StringValue", StringValue);
        visitor("BoolValue", BoolValue);
        visitor("IntValue", IntValue);
        visitor("FloatValue", FloatValue);
        visitor("Vector3Value", Vector3Value);
    }

private:
    [[noreturn]] static void ThrowCastError(const engine::Object& object, const std::type_info& expected,
                                            const engine::Component* reader, int index);
};

} // namespace Quorvane::Interactions
