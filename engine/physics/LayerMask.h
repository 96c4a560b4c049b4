#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine
{

class FieldVisitor;

// A set of physics layers as bits. Names resolve through the current engine's physics settings (the
// defaults when it has no physics world).
struct LayerMask
{
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;

    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1); }

    // The layer index of a name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when unused.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is left out with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);

    void Reflect(FieldVisitor& visitor);
};

} // namespace engine
