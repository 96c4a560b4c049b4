#pragma once

#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

namespace engine
{
class Transform;
}

namespace Quorvane
{

// A pose relative to a parent, set in the editor.
struct LocalTransformData
{
    struct WorldData
    {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
        engine::Vector3 Scale;
    };

    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};

    LocalTransformData() = default;
    LocalTransformData(const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale)
        : Position(position), Rotation(rotation), Scale(scale)
    {
    }
    LocalTransformData(const engine::Vector3& position, const engine::Vector3& scale) : Position(position), Scale(scale)
    {
    }
    explicit LocalTransformData(const engine::Vector3& position) : Position(position) {}

    // Zero position, identity rotation, scale 1.
    static LocalTransformData Default() { return LocalTransformData(); }

    engine::Vector3 ToWorldPosition(const engine::Transform& parent) const;
    engine::Quaternion ToWorldRotation(const engine::Transform& parent) const;
    // The scale is multiplied component by component by the parent's overall world scale.
    WorldData ToWorldData(const engine::Transform& parent) const;

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("Position", Position);
        visitor("Rotation", Rotation);
        visitor("Scale", Scale);
    }
};

} // namespace Quorvane
