#pragma once

#include "engine/serialize/FieldType.h"

namespace engine
{

// How a line's texture runs along it: u from 0 at the first point.
enum class LineTextureMode
{
    Stretch, // once over the whole line: u reaches 1 at the last point
    Tile,    // once per world unit: u is the distance travelled along the line
};

template <> struct EnumNames<LineTextureMode>
{
    static constexpr std::array values{EnumValue{"Stretch", 0}, EnumValue{"Tile", 1}};
};

} // namespace engine
