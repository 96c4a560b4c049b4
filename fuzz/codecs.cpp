// Decoders take any bytes: the result reports bad input, never a crash, and what decodes re-encodes to the
// same canonical text.

#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t limit = 1 << 20;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    engine::DecodeResult text = engine::Base64::Decode(input, limit);
    if (text.Ok() && engine::Base64::Encode(text.bytes) != input)
        std::abort(); // strict decoding accepts canonical text only

    engine::DecodeResult inflated = engine::Gzip::Decompress(input, limit);
    if (inflated.Ok() && inflated.bytes.size() > limit)
        std::abort();
    if (inflated.Ok())
    {
        engine::DecodeResult again = engine::Gzip::Decompress(engine::Gzip::Compress(inflated.bytes), limit);
        if (!again.Ok() || again.bytes != inflated.bytes)
            std::abort();
    }
    // The older save form: Base64 of gzip.
    if (text.Ok())
        (void)engine::Gzip::Decompress(text.bytes, limit);
    return 0;
}
