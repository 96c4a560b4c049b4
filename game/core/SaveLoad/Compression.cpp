#include "game/core/SaveLoad/Compression.h"

#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"

namespace Quorvane::Core::SaveLoad
{

std::string Compression::CompressToBase64String(std::string_view text)
{
    return engine::Base64::Encode(engine::Gzip::Compress(text));
}

std::optional<std::string> Compression::DecompressBase64String(std::string_view compressedText)
{
    std::optional<std::string> bytes = engine::Base64::Decode(compressedText);
    if (!bytes) return std::nullopt;
    return engine::Gzip::Decompress(*bytes, MaxDecompressedSize);
}

} // namespace Quorvane::Core::SaveLoad
