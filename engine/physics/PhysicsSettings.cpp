/*
 * Looks up layers by name or index, reads and changes the symmetric collision matrix, and fills
 * the settings from a project. FromProject copies without checking; PhysicsWorld's constructor
 * calls Validate before it uses them.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"
#include "engine/serialize/ProjectSettings.h"

#include <cmath>
#include <stdexcept>

namespace engine
{

std::array<std::uint32_t, PhysicsSettings::LayerCount> PhysicsSettings::AllCollide()
{
    std::array<std::uint32_t, LayerCount> rows{};
    rows.fill(0xFFFFFFFFu);
    return rows;
}

int PhysicsSettings::NameToLayer(std::string_view name) const
{
    // An empty name marks unused layers, so it must not match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < LayerCount; ++i)
        if (layerNames[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string_view PhysicsSettings::LayerToName(int layer) const
{
    if (layer < 0 || layer >= LayerCount)
        return {};
    // The view points into layerNames and is valid only as long as that entry is left unchanged.
    return layerNames[static_cast<std::size_t>(layer)];
}

bool PhysicsSettings::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount)
        return false;
    // Row a, bit b: with a = 0 and b = 4 the row is shifted by 4 and its lowest bit is the answer.
    return (collisionMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount)
        return;
    // Applied to both rows below, since Validate refuses a matrix where only one side is set. For
    // a == b both calls touch the same bit.
    auto set = [collide](std::uint32_t& row, int bit)
    {
        if (collide)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(collisionMatrix[static_cast<std::size_t>(a)], b);
    set(collisionMatrix[static_cast<std::size_t>(b)], a);
}

void PhysicsSettings::Validate() const
{
    auto fail = [](const std::string& message)
    {
        Log::Error(message);
        throw std::invalid_argument(message);
    };
    for (int i = 0; i < LayerCount; ++i)
    {
        const std::string& name = layerNames[static_cast<std::size_t>(i)];
        if (name.empty())
            continue;
        for (int j = i + 1; j < LayerCount; ++j)
            if (layerNames[static_cast<std::size_t>(j)] == name)
                fail("Physics layer name '" + name + "' is used by layers " + std::to_string(i) + " and " +
                     std::to_string(j));
    }
    // Comparing each pair once is enough, and the diagonal can't be one-sided.
    for (int i = 0; i < LayerCount; ++i)
        for (int j = i + 1; j < LayerCount; ++j)
        {
            const bool ij = (collisionMatrix[static_cast<std::size_t>(i)] >> j) & 1u;
            const bool ji = (collisionMatrix[static_cast<std::size_t>(j)] >> i) & 1u;
            if (ij != ji)
                fail("Physics collision matrix is one-sided between layers " + std::to_string(i) + " and " +
                     std::to_string(j));
        }
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z))
        fail("Physics gravity is not a number");
}

PhysicsSettings PhysicsSettings::FromProject(const ProjectSettings& project)
{
    // queriesHitTriggers isn't read from the project and keeps its default.
    PhysicsSettings physics;
    for (int layer = 0; layer < LayerCount; ++layer)
    {
        physics.layerNames[static_cast<std::size_t>(layer)] = std::string(project.LayerToName(layer));
        physics.collisionMatrix[static_cast<std::size_t>(layer)] = project.CollisionMask(layer);
    }
    physics.gravity = project.Gravity();
    return physics;
}

} // namespace engine
