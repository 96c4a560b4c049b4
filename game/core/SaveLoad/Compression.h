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
    // The same; when empty, `problem` says what failed, as the end of a sentence about the entry ("it is neither
    // JSON nor Base64 of a gzip stream (...)", "its gzip stream is too large (...)", ...).
    static std::optional<std::string> DecompressBase64String(std::string_view compressedText, std::string& problem);
};

} // namespace Quorvane::Core::SaveLoad
