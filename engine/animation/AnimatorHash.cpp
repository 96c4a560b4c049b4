/*
 * Runs a name's bytes through zlib's CRC-32; an empty name gives 0, and high values come out
 * negative.
 */
#include "engine/animation/AnimatorHash.h"

#include <cstdint>
#include <zlib.h>

namespace engine
{

int AnimatorHash(std::string_view name)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

} // namespace engine
