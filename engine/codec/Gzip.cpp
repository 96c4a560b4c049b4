/*
 * Packs bytes into one gzip member, and unpacks streams of one or more members, through zlib.
 * Input goes in by pieces because zlib counts the available bytes in a uInt. Compress writes
 * straight into its output string and grows it when full, while Decompress goes through a fixed
 * chunk so that the size limit is checked before bytes are kept. Each call has its own z_stream,
 * which must be ended on the way out once it has been started.
 */
#include "engine/codec/Gzip.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <zlib.h>

namespace engine
{

namespace
{
constexpr int kGzipWindow = 15 + 16; // 32 KiB window, gzip wrapper only
constexpr std::size_t kChunk = 16 * 1024;
} // namespace

std::string Gzip::Compress(std::string_view bytes)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::string out;
    // A starting size meant to hold the whole result in one go; the loop still grows the string if
    // it fills up.
    out.resize(deflateBound(&stream, static_cast<uLong>(std::min<std::size_t>(bytes.size(), ULONG_MAX))) + 32);
    const auto* next = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    std::size_t written = 0;
    int rc = Z_OK;
    do
    {
        const uInt feed = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
        stream.next_in = const_cast<Bytef*>(next);
        stream.avail_in = feed;
        // Only the last piece may finish the stream. Empty input takes Z_FINISH at once and still
        // yields a complete member with no data.
        const int flush = left == feed ? Z_FINISH : Z_NO_FLUSH;
        // Output room left over means zlib has taken the whole piece; the last piece also has to
        // run until the stream's end is written.
        do
        {
            if (written == out.size())
                out.resize(out.size() * 2 + kChunk);
            // Worked out again on each pass, since the resize above may have moved the string's
            // buffer.
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
            stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - written, UINT_MAX));
            const uInt before = stream.avail_out;
            rc = deflate(&stream, flush);
            written += before - stream.avail_out;
            if (rc == Z_STREAM_ERROR)
                break;
        } while (stream.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        next += feed;
        left -= feed;
    } while (left > 0);
    deflateEnd(&stream);
    out.resize(written);
    return out;
}

DecodeResult Gzip::Decompress(std::string_view gzip, std::size_t maxOutput)
{
    if (gzip.empty())
        return DecodeResult::Failure(DecodeStatus::Truncated, "empty gzip stream");
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK)
        return DecodeResult::Failure(DecodeStatus::InvalidInput, "zlib could not start");

    std::string out;
    const auto* input = reinterpret_cast<const Bytef*>(gzip.data());
    std::size_t consumed = 0;
    char chunk[kChunk];
    DecodeResult result = DecodeResult::Success({});
    for (;;)
    {
        const std::size_t left = gzip.size() - consumed;
        stream.next_in = const_cast<Bytef*>(input + consumed);
        stream.avail_in = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
        const uInt fed = stream.avail_in;
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        const int rc = inflate(&stream, Z_NO_FLUSH);
        // inflate may stop with input left over, when the chunk is full or a member ends, so the
        // next pass resumes from what was really taken.
        consumed += fed - stream.avail_in;
        const std::size_t produced = sizeof chunk - stream.avail_out;
        // Checked before appending, so `out` never grows past the limit, and a result of exactly
        // `maxOutput` bytes passes. With a limit of 20000 and 16384 bytes held, 3616 more fit and
        // 3617 fail.
        if (out.size() + produced > maxOutput)
        {
            result = DecodeResult::Failure(DecodeStatus::TooLarge, "gzip stream expands past the limit of " +
                                                                       std::to_string(maxOutput) + " bytes");
            break;
        }
        out.append(chunk, produced);

        if (rc == Z_STREAM_END)
        {
            if (consumed == gzip.size())
                break;
            // Another member follows (RFC 1952 allows several); anything else is not gzip.
            const auto* rest = input + consumed;
            if (gzip.size() - consumed < 2 || rest[0] != 0x1f || rest[1] != 0x8b)
            {
                result = DecodeResult::Failure(DecodeStatus::InvalidInput, "bytes after the end of the gzip stream");
                break;
            }
            // Readies zlib for the next member's header. `consumed` and `out` carry on, so the
            // members share one limit.
            inflateReset(&stream);
            continue;
        }
        // Z_BUF_ERROR means only that zlib could not move on, not that the data is damaged;
        // whether this pass took or gave any bytes decides.
        if (rc == Z_OK || rc == Z_BUF_ERROR)
        {
            if (fed != stream.avail_in || produced > 0)
                continue;
            // No progress: the input is used up before the stream's end.
            result =
                DecodeResult::Failure(consumed == gzip.size() ? DecodeStatus::Truncated : DecodeStatus::InvalidInput,
                                      "the gzip stream ends early");
            break;
        }
        result = DecodeResult::Failure(DecodeStatus::InvalidInput,
                                       std::string("damaged gzip stream: ") + (stream.msg ? stream.msg : "zlib error"));
        break;
    }
    inflateEnd(&stream);
    // A failure part-way drops what was decoded up to then.
    if (result.Ok())
        result.bytes = std::move(out);
    return result;
}

} // namespace engine
