/*
 * Checks how SetText turns numbers into characters and hands them to a text component, using
 * FakeText to record what arrives. The same FakeText is reused within a test, so leftovers from a
 * longer text would show up in the next, shorter one. Whole numbers are tried at the limits of
 * their types, fractions at the points where digits are cut.
 */
#include "game/core/Helpers/TextExtentions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using Quorvane::Helpers::TextExtentions;

namespace
{

// Stands in for the UI text component: takes a character buffer and a length.
struct FakeText
{
    std::string text;
    int calls = 0;
    void SetCharArray(const char* chars, int start, int length)
    {
        // Copies the characters, so the recorded text doesn't depend on the caller's buffer
        // afterwards.
        text.assign(chars + start, static_cast<std::size_t>(length));
        ++calls;
    }
};

TEST(TextExtentionsTest, IntegersAreWrittenWithSignPrefixAndPostfix)
{
    struct Case
    {
        std::int64_t number;
        const char* prefix;
        const char* postfix;
        const char* text;
    };
    // The smallest 64-bit value has no positive counterpart in its own type, so negating it before
    // writing the digits would overflow.
    const Case cases[] = {
        {0, "", "", "0"},
        {-45, "", "", "-45"},
        {1234, "x", " gold", "x1234 gold"},
        {std::numeric_limits<std::int64_t>::min(), "", "", "-9223372036854775808"},
        {std::numeric_limits<std::int32_t>::max(), "+", "", "+2147483647"},
    };
    FakeText text;
    for (const auto& c : cases)
    {
        TextExtentions::SetText(text, c.number, c.prefix, c.postfix);
        EXPECT_EQ(text.text, c.text);
    }
    TextExtentions::SetText(text, std::int32_t{-7});
    EXPECT_EQ(text.text, "-7");
    TextExtentions::SetText(text, std::uint64_t{18446744073709551615u});
    EXPECT_EQ(text.text, "18446744073709551615");
    // std::int8_t is a character type on common platforms; it must still come out as a number.
    TextExtentions::SetText(text, std::int8_t{-128}, "[", "]");
    EXPECT_EQ(text.text, "[-128]");
    TextExtentions::SetText(text, std::uint16_t{65535});
    EXPECT_EQ(text.text, "65535");
}

TEST(TextExtentionsTest, FractionDigitsAreCutAndTrailingZerosDropped)
{
    struct Case
    {
        float number;
        int precision;
        const char* text;
    };
    // Digits are cut, not rounded: 2.75 with one digit gives 2.7. When nothing but zero is left
    // the minus sign goes too, so -0.004 gives "0".
    const Case cases[] = {
        {12.50f, 2, "12.5"}, {7.0f, 2, "7"},    {5.25f, 0, "5"},      {2.75f, 1, "2.7"}, {3.0f, 2, "3"},
        {-0.5f, 2, "-0.5"},  {-0.004f, 2, "0"}, {-3.25f, 2, "-3.25"}, {0.0f, 3, "0"},    {-1.0f, 0, "-1"},
    };
    FakeText text;
    for (const auto& c : cases)
    {
        TextExtentions::SetText(text, c.number, c.precision);
        EXPECT_EQ(text.text, c.text) << c.number << " / " << c.precision;
    }
    TextExtentions::SetText(text, 1.5, "x", "%", 3);
    EXPECT_EQ(text.text, "x1.5%");
    TextExtentions::SetText(text, 1e30f, 1);
    EXPECT_EQ(text.text, "4294967295") << "beyond an unsigned 32-bit integer part the part is clamped";
}

TEST(TextExtentionsTest, NeverWritesPastItsBufferWhateverItIsGiven)
{
    const std::string prefix(100, 'p');
    const std::string postfix(300, 's');
    FakeText text;
    TextExtentions::SetText(text, std::int32_t{-42}, prefix, postfix);
    EXPECT_EQ(text.text, prefix + "-42" + postfix);
    // 0.125 is exact in binary, so asking for 200 digits yields only zeros after it, and those are
    // dropped.
    TextExtentions::SetText(text, 0.125f, prefix, postfix, 200);
    EXPECT_EQ(text.text, prefix + "0.125" + postfix);
    // And the buffer still serves short texts afterwards.
    TextExtentions::SetText(text, std::int32_t{9});
    EXPECT_EQ(text.text, "9");
    // One hand-over per SetText: prefix, number and postfix arrive together.
    EXPECT_EQ(text.calls, 3);
}

} // namespace
