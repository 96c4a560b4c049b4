/*
 * Holds two compile-time tables of shader descriptions and answers lookups in them by name or
 * kind. Both lookups hand out entries of these tables, so callers own nothing and the results live
 * as long as the program. Property names become integer ids by hashing, without a table.
 */
#include "engine/render/Shader.h"

#include <array>

namespace engine
{

namespace
{
constexpr std::array Shaders{
    Shader{"Quorvane/Lit", ShaderKind::Lit, RenderQueue::Geometry},
    Shader{"Quorvane/Unlit", ShaderKind::Unlit, RenderQueue::Geometry},
    Shader{"Quorvane/Transparent", ShaderKind::Transparent, RenderQueue::Transparent},
    Shader{"Quorvane/Particles", ShaderKind::Particles, RenderQueue::Transparent},
    Shader{"Quorvane/Toon", ShaderKind::Toon, RenderQueue::Geometry},
    Shader{"Quorvane/Water", ShaderKind::Water, RenderQueue::Transparent},
    Shader{"Quorvane/Foliage", ShaderKind::Foliage, RenderQueue::Geometry},
    Shader{"UI/Default", ShaderKind::UiDefault, RenderQueue::Transparent},
    Shader{"UI/Distance Field", ShaderKind::UiDistanceField, RenderQueue::Transparent},
    Shader{"UI/Distance Field Overlay", ShaderKind::UiDistanceFieldOverlay, RenderQueue::Overlay},
};

// The mobile pair draws the same way here; the names exist so that content naming either one works.
constexpr std::array Aliases{
    Shader{"UI/Distance Field Mobile", ShaderKind::UiDistanceField, RenderQueue::Transparent},
    Shader{"UI/Distance Field Mobile Overlay", ShaderKind::UiDistanceFieldOverlay, RenderQueue::Overlay},
};
} // namespace

// The match is exact and case-sensitive. An alias returns its own entry, so Name() gives the
// mobile name while Kind() equals the plain one's.
const Shader* Shader::Find(std::string_view name)
{
    for (const Shader& s : Shaders)
        if (s.Name() == name)
            return &s;
    for (const Shader& s : Aliases)
        if (s.Name() == name)
            return &s;
    return nullptr;
}

const Shader& Shader::Get(ShaderKind kind)
{
    for (const Shader& s : Shaders)
        if (s.Kind() == kind)
            return s;
    // A kind without an entry falls back to the first one, so Quorvane/Lit must stay at the front.
    return Shaders[0];
}

int Shader::PropertyToID(std::string_view name)
{
    // FNV-1a: stable across runs, no table to keep.
    std::uint32_t h = 2166136261u;
    for (char c : name)
    {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Clearing the top bit and setting the lowest makes each id positive and odd, so 0 is never an
    // id.
    return static_cast<int>(h & 0x7FFFFFFF) | 1;
}

} // namespace engine
