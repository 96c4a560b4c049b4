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
    engine::DecodeResult bytes = engine::Base64::Decode(compressedText, MaxDecompressedSize);
    if (!bytes.Ok())
        return std::nullopt;
    engine::DecodeResult text = engine::Gzip::Decompress(bytes.bytes, MaxDecompressedSize);
    if (!text.Ok())
        return std::nullopt;
    return std::move(text.bytes);
}

} // namespace Quorvane::Core::SaveLoad
