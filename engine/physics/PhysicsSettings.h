#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

class ProjectSettings;

// The project's physics set-up: layer names, which layers collide, gravity. The project loader fills it
// from project.json and hands it to the PhysicsWorld when the engine is set up.
struct PhysicsSettings
{
    static constexpr int LayerCount = 32;

    // Layer names by index; an empty name is an unused layer.
    std::array<std::string, LayerCount> layerNames{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    // Row i, bit j: layers i and j collide. Kept symmetric; every layer collides with every layer by default.
    std::array<std::uint32_t, LayerCount> collisionMatrix = AllCollide();
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Whether queries report trigger colliders when a query does not say.
    bool queriesHitTriggers = true;

    // The layer index of a name, or -1.
    int NameToLayer(std::string_view name) const;
    // The name of a layer, empty for an unused or out-of-range index.
    std::string_view LayerToName(int layer) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);

    // The mounted project's layers, collision matrix and gravity.
    static PhysicsSettings FromProject(const ProjectSettings& project);

    // Throws, after an error log, when the settings can't be used (a name used twice, a one-sided matrix
    // entry, a gravity that is not a number).
    void Validate() const;

private:
    static std::array<std::uint32_t, LayerCount> AllCollide();
};

} // namespace engine
