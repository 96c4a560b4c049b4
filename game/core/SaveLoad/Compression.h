#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Core::SaveLoad
{

// The older save form: UTF-8 text, gzip-compressed, Base64-encoded.
class Compression
{
public:
    // Texts larger than this once decompressed are refused, so that a hostile entry can't exhaust memory.
    static constexpr std::size_t MaxDecompressedSize = 64u * 1024u * 1024u;

    static std::string CompressToBase64String(std::string_view text);
    // Empty when the text is not Base64 of a complete gzip stream.
    static std::optional<std::string> DecompressBase64String(std::string_view compressedText);
};

} // namespace Quorvane::Core::SaveLoad
