#include "engine/prefs/StorePageKeys.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine
{

namespace
{
// The store's file format, as SQLite documents it: big-endian numbers, variable-length integers of up to nine
// bytes, b-tree pages whose header follows the 100-byte file header on page 1.
constexpr std::size_t FileHeaderSize = 100;
constexpr std::size_t WalHeaderSize = 32;
constexpr std::size_t WalFrameHeaderSize = 24;
constexpr unsigned char InteriorIndexPage = 0x02;
constexpr unsigned char LeafIndexPage = 0x0A;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Reads the variable-length integer at `at` within `end`; false when it runs past the end.
bool Varint(std::string_view bytes, std::size_t& at, std::size_t end, std::uint64_t& value)
{
    value = 0;
    for (int i = 0; i < 9; ++i)
    {
        if (at >= end)
            return false;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (i == 8)
        {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

// Adds the text key (the record's first column) of each cell of one index page.
void KeysOfPage(std::string_view page, bool first, std::size_t usable, std::vector<std::string>& keys)
{
    const std::size_t header = first ? FileHeaderSize : 0;
    if (page.size() < header + 12 || usable > page.size() || usable < 480)
        return;
    const auto type = static_cast<unsigned char>(page[header]);
    if (type != InteriorIndexPage && type != LeafIndexPage)
        return;
    const bool interior = type == InteriorIndexPage;
    const std::size_t cells = BigEndian(page, header + 3, 2);
    const std::size_t pointers = header + (interior ? 12 : 8);
    // The most of a payload kept on the page itself, and the least when it spills (for index pages).
    const std::size_t maxLocal = (usable - 12) * 64 / 255 - 23;
    const std::size_t minLocal = (usable - 12) * 32 / 255 - 23;
    for (std::size_t cell = 0; cell < cells && pointers + 2 * cell + 2 <= usable; ++cell)
    {
        std::size_t at = BigEndian(page, pointers + 2 * cell, 2);
        if (interior)
            at += 4; // the left child's page number
        std::uint64_t payload = 0;
        if (at >= usable || !Varint(page, at, usable, payload))
            continue;
        std::size_t local = payload;
        if (payload > maxLocal)
        {
            const std::size_t spill = minLocal + (payload - minLocal) % (usable - 4);
            local = spill <= maxLocal ? spill : minLocal;
        }
        const std::size_t end = at + local;
        if (end > usable)
            continue;
        std::size_t field = at;
        std::uint64_t headerSize = 0, keyType = 0;
        if (!Varint(page, field, end, headerSize) || !Varint(page, field, end, keyType))
            continue;
        if (keyType < 13 || keyType % 2 == 0 || headerSize > local)
            continue; // not a text key
        const std::size_t keyStart = at + headerSize;
        const std::uint64_t keyLength = (keyType - 13) / 2;
        if (keyStart > end || keyLength > end - keyStart)
            continue; // the key spills off the page
        keys.emplace_back(page.substr(keyStart, keyLength));
    }
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The page size a header field holds (1 stands for 65536), or 0 when it is none SQLite writes.
std::size_t PageSize(std::uint32_t field)
{
    const std::size_t size = field == 1 ? 65536 : field;
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0 ? size : 0;
}
} // namespace

std::vector<std::string> StorePageKeys::Find(const std::string& path)
{
    std::vector<std::string> keys;
    const std::string file = ReadFile(path);
    if (file.size() < FileHeaderSize)
        return keys;
    const std::string_view bytes(file);
    const std::size_t pageSize = PageSize(BigEndian(bytes, 16, 2));
    if (pageSize == 0)
        return keys;
    const std::size_t usable = pageSize - static_cast<unsigned char>(bytes[20]);
    for (std::size_t start = 0; start + pageSize <= bytes.size(); start += pageSize)
        KeysOfPage(bytes.substr(start, pageSize), start == 0, usable, keys);

    // Pages written since the last checkpoint stand in the log, each after a frame header naming its page.
    const std::string log = ReadFile(path + "-wal");
    const std::string_view frames(log);
    if (frames.size() < WalHeaderSize || PageSize(BigEndian(frames, 8, 4)) != pageSize)
        return keys;
    for (std::size_t start = WalHeaderSize; start + WalFrameHeaderSize + pageSize <= frames.size();
         start += WalFrameHeaderSize + pageSize)
        KeysOfPage(frames.substr(start + WalFrameHeaderSize, pageSize), BigEndian(frames, start, 4) == 1, usable, keys);
    return keys;
}

} // namespace engine
