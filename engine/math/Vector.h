#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

// The world is left-handed with +Y up, +Z forward and +X right; glm's arithmetic is the same either way,
// only the meaning of the axes is ours.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Vec3
{
    static constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
    static constexpr Vector3 One{1.0f, 1.0f, 1.0f};
    static constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
    static constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
    static constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
    static constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
    static constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
    static constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
};

struct Vec2
{
    static constexpr Vector2 Zero{0.0f, 0.0f};
    static constexpr Vector2 One{1.0f, 1.0f};
    static constexpr Vector2 Up{0.0f, 1.0f};
    static constexpr Vector2 Right{1.0f, 0.0f};
};

} // namespace engine
