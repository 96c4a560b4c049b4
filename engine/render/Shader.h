#pragma once

#include <cstdint>
#include <string_view>

namespace engine
{

// The programs the renderer knows. Materials name them; the GL backend has one program per kind.
enum class ShaderKind
{
    Lit,                    // colour x texture x vertex colour, lit by the sun and the ambient colour
    Unlit,                  // colour x texture x vertex colour
    Transparent,            // as unlit, alpha-blended, drawn after the opaque objects, back to front
    Particles,              // alpha-blended billboards
    Toon,                   // "_BaseColor" x texture x vertex colour, lit through a stepped ramp
                            // ("_HighlightRampSmoothAndThreshold": x softness, y threshold, z strength of the lit side)
    Water,                  // alpha-blended, "_ShallowWater" to "_DeepWater" by vertex alpha, "_FoamColor" at alpha 0
    Foliage,                // toon, swaying by "_WindStrength" and "_WindSpeed" as far as the vertex colour's red
    UiDefault,              // UI images
    UiDistanceField,        // UI text from distance-field glyphs
    UiDistanceFieldOverlay, // the same, drawn over the scene's geometry
};

// Render queues: opaque geometry first, then transparent things back to front, then overlays.
struct RenderQueue
{
    static constexpr int Geometry = 2000;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

// Depth comparisons, numbered as materials store them ("_UIZTestMode": 8 is always, i.e. no depth test).
enum class CompareFunction
{
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

class Shader
{
public:
    // By name ("Quorvane/Lit", "Quorvane/Unlit", "Quorvane/Transparent", "Quorvane/Particles", "Quorvane/Toon",
    // "Quorvane/Water", "Quorvane/Foliage", "UI/Default",
    // "UI/Distance Field", "UI/Distance Field Overlay", and the mobile distance-field pair); null when unknown.
    static const Shader* Find(std::string_view name);
    static const Shader& Get(ShaderKind kind);

    // A property's id: a hash of its name, the same in every run.
    static int PropertyToID(std::string_view name);

    std::string_view Name() const { return _name; }
    ShaderKind Kind() const { return _kind; }
    int DefaultRenderQueue() const { return _queue; }
    bool IsOverlayText() const { return _kind == ShaderKind::UiDistanceFieldOverlay; }

    constexpr Shader(std::string_view name, ShaderKind kind, int queue) : _name(name), _kind(kind), _queue(queue) {}

private:
    std::string_view _name;
    ShaderKind _kind;
    int _queue;
};

// The property names the built-in shaders read.
struct ShaderProperty
{
    static constexpr std::string_view Color = "_Color";
    static constexpr std::string_view MainTex = "_MainTex";
    static constexpr std::string_view MainTexST = "_MainTex_ST"; // xy tiling, zw offset
    static constexpr std::string_view VertexTintColor = "_VertexTintColor";
    static constexpr std::string_view UiZTestMode = "_UIZTestMode";
    static constexpr std::string_view BaseColor = "_BaseColor";
    static constexpr std::string_view HighlightRampSmoothAndThreshold = "_HighlightRampSmoothAndThreshold";
    static constexpr std::string_view ShallowWater = "_ShallowWater";
    static constexpr std::string_view DeepWater = "_DeepWater";
    static constexpr std::string_view FoamColor = "_FoamColor";
    static constexpr std::string_view WindStrength = "_WindStrength";
    static constexpr std::string_view WindSpeed = "_WindSpeed";
};

} // namespace engine
