#pragma once

#include "engine/serialize/FieldType.h"

#include <array>

namespace PexiloSpace
{

// How a shown SDK text's letters are cased.
enum class TextTransformation
{
    AsIs = 0,
    ToLower = 1,
    ToUpper = 2,
};

} // namespace PexiloSpace

template <> struct engine::EnumNames<PexiloSpace::TextTransformation>
{
    static constexpr std::array values{
        engine::EnumValue{"AsIs", 0},
        engine::EnumValue{"ToLower", 1},
        engine::EnumValue{"ToUpper", 2},
    };
};
