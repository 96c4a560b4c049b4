#include "engine/codec/Gzip.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <zlib.h>

namespace engine
{

namespace
{
// Window bits for a gzip wrapper instead of a zlib one.
constexpr int GzipWindowBits = 15 + 16;
constexpr std::size_t ChunkSize = 16 * 1024;
} // namespace

std::string Gzip::Compress(std::string_view data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: deflateInit2 failed");

    std::string out;
    out.resize(deflateBound(&stream, static_cast<uLong>(data.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result != Z_STREAM_END)
    {
        if (stream.total_out >= out.size()) out.resize(out.size() * 2);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(std::min<std::size_t>(out.size() - stream.total_out, UINT_MAX));
        result = deflate(&stream, Z_FINISH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        {
            deflateEnd(&stream);
            throw std::runtime_error("gzip: deflate failed");
        }
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::string> Gzip::Decompress(std::string_view data, std::size_t maxOutput)
{
    if (data.empty()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) return std::nullopt;

    std::string out;
    char chunk[ChunkSize];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), UINT_MAX));
    bool ok = false;
    for (;;)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = static_cast<uInt>(sizeof chunk);
        const int result = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > maxOutput) break;
        out.append(chunk, produced);
        if (result == Z_STREAM_END)
        {
            // Another member may follow; anything else after the end is a broken stream.
            if (stream.avail_in == 0)
            {
                ok = true;
                break;
            }
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        if (result != Z_OK) break; // data error, or input ended before the stream did (Z_BUF_ERROR)
        if (stream.avail_in == 0 && stream.avail_out != 0) break; // truncated: all input used, stream not finished
    }
    inflateEnd(&stream);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace engine
