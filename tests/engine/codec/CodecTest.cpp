/*
 * These tests check Base64 and gzip coding by round trips, against fixtures made with Python, and
 * on damaged input. Decoding reports its outcome in a DecodeResult, which carries a status, an
 * error text and the bytes. The failure tables require an error text and no bytes, so a caller
 * never gets partial output from those inputs. Output limits are tested on both sides of the
 * boundary.
 */
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace
{

using namespace engine;

// Binary mode keeps line endings and control bytes as they are on disk. A file that can't be
// opened fails the test but does not stop it, and the caller goes on with an empty string.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUORVANE_FIXTURES_DIR) + "/codec/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// 768 bytes, with each value three times. As 256 leaves 1 when divided by 3, each value falls once
// on each position of a three-byte Base64 group.
std::string AllBytes()
{
    std::string s;
    for (int i = 0; i < 256 * 3; ++i)
        s += static_cast<char>(i & 0xFF);
    return s;
}

TEST(Base64, RoundTripsEveryLengthModuloThree)
{
    const std::string bytes = AllBytes();
    // The lengths cover all remainders of three, including nothing at all; 767 is 3 × 255 + 2 and
    // so ends in one padding character.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 767u})
    {
        const std::string part = bytes.substr(0, n);
        const std::string text = Base64::Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        DecodeResult back = Base64::Decode(text);
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(back.bytes, part);
    }
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::Encode("foobar"), "Zm9vYmFy");
}

TEST(Base64, MatchesPythonsBase64Module)
{
    EXPECT_EQ(Base64::Encode(Fixture("binary.bin")), Fixture("binary.bin.b64"));
    EXPECT_EQ(Base64::Encode(Fixture("text.txt")), Fixture("text.txt.b64"));
    const std::string binary = Fixture("binary.bin");
    // 256 bytes leave one over after 85 groups, giving two padding characters, and 257 leave two
    // over, giving one.
    EXPECT_EQ(Base64::Decode(Fixture("binary1.b64")).bytes, binary.substr(0, 256));
    EXPECT_EQ(Base64::Decode(Fixture("binary2.b64")).bytes, binary.substr(0, 257));
}

TEST(Gzip, RoundTripsTextBinaryAndNothing)
{
    const std::string large(3 * 1024 * 1024 + 17, 'q'); // more than one output chunk
    for (const std::string& s : {std::string(), std::string("x"), AllBytes(), Fixture("text.txt"), large})
    {
        const std::string packed = Gzip::Compress(s);
        // A 10-byte header and an 8-byte trailer are there even when the input is empty. The casts
        // below matter because 0x8b is negative where char is signed.
        ASSERT_GE(packed.size(), 18u); // header and trailer
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
        DecodeResult back = Gzip::Decompress(packed);
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(back.bytes, s);
    }
}

TEST(Gzip, ReadsStreamsMadeByPythonsGzipModule)
{
    EXPECT_EQ(Gzip::Decompress(Fixture("text.txt.gz")).bytes, Fixture("text.txt"));
    EXPECT_EQ(Gzip::Decompress(Fixture("named.gz")).bytes, "named member\n");
    // Members placed one after another decode to their joined contents, so reading must go on past
    // the first trailer.
    EXPECT_EQ(Gzip::Decompress(Fixture("two_members.gz")).bytes, "first member, second member");
}

TEST(Codecs, ReadTheOlderSaveEntryForm)
{
    // Base64 of gzip of UTF-8 JSON, as Python writes it.
    DecodeResult packed = Base64::Decode(Fixture("save_entry.b64"));
    ASSERT_TRUE(packed.Ok()) << packed.error;
    DecodeResult json = Gzip::Decompress(packed.bytes);
    ASSERT_TRUE(json.Ok()) << json.error;
    EXPECT_EQ(json.bytes, Fixture("save_entry.json"));
    // And our writer of that form reads back the same text.
    DecodeResult again = Base64::Decode(Base64::Encode(Gzip::Compress(json.bytes)));
    // Only the text is compared, as two gzip writers may pack the same data into different bytes.
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(Gzip::Decompress(again.bytes).bytes, json.bytes);
}

struct BadInput
{
    const char* name;
    // A std::string rather than a C string, so that an input can contain a NUL byte.
    std::string input;
    DecodeStatus status;
};

std::string Truncated(const std::string& s, std::size_t keep)
{
    return s.substr(0, keep);
}

// Works on its own copy. XOR with a nonzero value always changes the byte; the index must lie
// inside the string.
std::string Flipped(std::string s, std::size_t at)
{
    s[at] = static_cast<char>(s[at] ^ 0x55);
    return s;
}

TEST(Base64, ReportsBadInput)
{
    // The whitespace case is nine characters long yet counts as invalid, so a bad character is
    // reported ahead of a bad length. In "Zh==" the h is 33, binary 100001, whose low four bits
    // encode nothing and must be zero.
    const BadInput cases[] = {
        {"length not a multiple of four", "Zm9vY", DecodeStatus::Truncated},
        {"one character", "Z", DecodeStatus::Truncated},
        {"character outside the alphabet", "Zm9v!mFy", DecodeStatus::InvalidInput},
        {"URL-safe alphabet", "-_-_", DecodeStatus::InvalidInput},
        {"whitespace", "Zm9v\nYmFy", DecodeStatus::InvalidInput},
        {"padding in the middle", "Zg==Zg==", DecodeStatus::InvalidInput},
        {"three padding characters", "Z===", DecodeStatus::InvalidInput},
        {"only padding", "====", DecodeStatus::InvalidInput},
        {"padding too early", "Zm=v", DecodeStatus::InvalidInput},
        {"unused bits set", "Zh==", DecodeStatus::InvalidInput},
        {"unused bits set, one pad", "Zm9=", DecodeStatus::InvalidInput},
        {"NUL byte", std::string("Zm9v\0mFy", 8), DecodeStatus::InvalidInput},
        {"non-ASCII", "Zm9v\xc3\xa9mF", DecodeStatus::InvalidInput},
    };
    for (const BadInput& c : cases)
    {
        DecodeResult r = Base64::Decode(c.input);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
}

TEST(Gzip, ReportsBadInput)
{
    const std::string good = Fixture("text.txt.gz");
    // The trailer is four bytes of CRC and then four of length, so size - 6 damages the first and
    // size - 2 the second. Input that merely stops early is Truncated, but a lone 0x1f after a
    // full member is InvalidInput, not the start of another.
    const BadInput cases[] = {
        {"empty", "", DecodeStatus::Truncated},
        {"header only", Truncated(good, 10), DecodeStatus::Truncated},
        {"half a header", Truncated(good, 5), DecodeStatus::Truncated},
        {"cut in the data", Truncated(good, good.size() / 2), DecodeStatus::Truncated},
        {"trailer missing", Truncated(good, good.size() - 8), DecodeStatus::Truncated},
        {"last byte missing", Truncated(good, good.size() - 1), DecodeStatus::Truncated},
        {"not gzip", "this is plain text, not a gzip stream", DecodeStatus::InvalidInput},
        {"zlib wrapper, not gzip", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8), DecodeStatus::InvalidInput},
        {"damaged data", Flipped(good, 14), DecodeStatus::InvalidInput},
        {"wrong CRC", Flipped(good, good.size() - 6), DecodeStatus::InvalidInput},
        {"wrong length", Flipped(good, good.size() - 2), DecodeStatus::InvalidInput},
        {"trailing garbage", good + "garbage", DecodeStatus::InvalidInput},
        {"trailing part of a member", good + "\x1f", DecodeStatus::InvalidInput},
        {"second member cut", good + Truncated(good, 12), DecodeStatus::Truncated},
    };
    for (const BadInput& c : cases)
    {
        DecodeResult r = Gzip::Decompress(c.input);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.error;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
}

TEST(Gzip, StopsAnExpansionBombAtTheLimit)
{
    const std::string bomb = Fixture("bomb.gz"); // 32 KiB that claim 32 MiB
    // Shows that the refusal below comes from the expanded size, not from the size of the input.
    ASSERT_LT(bomb.size(), 64u * 1024u);
    DecodeResult r = Gzip::Decompress(bomb);
    EXPECT_EQ(r.status, DecodeStatus::TooLarge);
    EXPECT_TRUE(r.bytes.empty());

    const std::string ours = Gzip::Compress(std::string(2 * 1024 * 1024, '\0'));
    EXPECT_EQ(Gzip::Decompress(ours, 1024 * 1024).status, DecodeStatus::TooLarge);
    EXPECT_TRUE(Gzip::Decompress(ours, 2 * 1024 * 1024).Ok()); // exactly at the limit is fine
}

TEST(Base64, RefusesOutputPastTheLimitBeforeDecoding)
{
    const std::string text = Base64::Encode(std::string(3000, 'a'));
    // The limit counts decoded bytes: the text is 4000 characters long, yet a limit of 3000
    // accepts it.
    EXPECT_EQ(Base64::Decode(text, 2999).status, DecodeStatus::TooLarge);
    EXPECT_TRUE(Base64::Decode(text, 3000).Ok());
}

} // namespace
