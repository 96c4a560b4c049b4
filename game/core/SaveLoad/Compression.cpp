/*
 * Packs text as gzip inside Base64 and unpacks it in the reverse order. Unpacking stops at the
 * first stage that fails and gives an empty optional with a reason, so bad input is an ordinary
 * result for the caller to handle.
 */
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
    // For callers that need no reason: the explanation is written here and dropped.
    std::string problem;
    return DecompressBase64String(compressedText, problem);
}

std::optional<std::string> Compression::DecompressBase64String(std::string_view compressedText, std::string& problem)
{
    // The size limit holds for both stages: the decoded gzip bytes here, and the text unpacked
    // from them below.
    engine::DecodeResult bytes = engine::Base64::Decode(compressedText, MaxDecompressedSize);
    if (!bytes.Ok())
    {
        problem =
            (bytes.status == engine::DecodeStatus::TooLarge ? "its Base64 text is too large ("
                                                            : "it is neither JSON nor Base64 of a gzip stream (") +
            bytes.error + ")";
        return std::nullopt;
    }
    engine::DecodeResult text = engine::Gzip::Decompress(bytes.bytes, MaxDecompressedSize);
    if (!text.Ok())
    {
        problem = (text.status == engine::DecodeStatus::TooLarge ? "its gzip stream is too large ("
                                                                 : "its Base64 holds no complete gzip stream (") +
                  text.error + ")";
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without the move a large text would
    // be copied.
    return std::move(text.bytes);
}

} // namespace Quorvane::Core::SaveLoad
