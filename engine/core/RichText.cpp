/*
 * Turns tagged text into plain text, style runs or ANSI escapes. ReadTag recognises one tag at a
 * given position; Walk scans the text with it, tracks the open bold, italic and colour tags, and
 * hands out each stretch between tags with its style. Split, AppendStripped and AppendAnsi are
 * callbacks on Walk, so they agree on what counts as a tag, and none of them is handed an empty
 * stretch.
 */
#include "engine/core/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine
{

namespace
{
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: tolower is undefined for most negative values, which bytes from 0x80 up
    // can be as plain char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Strictly longer, so that "color=" with no value after it is not taken for a tag.
    return text.size() > prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool NamedColor(std::string_view name, Color& out)
{
    struct Named
    {
        std::string_view name;
        Color color;
    };
    static constexpr std::array names{
        Named{"white", Color::White()},
        Named{"black", Color::Black()},
        Named{"red", Color::Red()},
        Named{"green", Color::Green()},
        Named{"blue", Color::Blue()},
        Named{"yellow", Color::Yellow()},
        Named{"cyan", Color::Cyan()},
        Named{"grey", Color::Grey()},
        Named{"gray", Color::Grey()},
        Named{"orange", Color{1.0f, 0.5f, 0.0f, 1.0f}},
        Named{"purple", Color{0.63f, 0.13f, 0.94f, 1.0f}},
    };
    for (const Named& n : names)
        if (EqualsNoCase(n.name, name))
        {
            out = n.color;
            return true;
        }
    return false;
}

struct Style
{
    bool colored = false;
    Color color;
    bool bold = false;
    bool italic = false;

    bool operator==(const Style& o) const
    {
        // The colour counts only when set: two uncoloured styles are equal whatever their colour
        // fields hold.
        return colored == o.colored && (!colored || color == o.color) && bold == o.bold && italic == o.italic;
    }
    bool Plain() const { return !colored && !bold && !italic; }
};

// Hands each stretch of plain text to `onText` with the style the tags before it set.
template <class OnText> void Walk(std::string_view text, OnText&& onText)
{
    std::array<Color, RichText::MaxNesting> colors{};
    std::size_t colorCount = 0;
    // Counters rather than flags, so that after two opening bold tags and one closing tag the text
    // is still bold (2 - 1 = 1).
    int bold = 0, italic = 0;
    auto style = [&]
    {
        Style s;
        s.colored = colorCount > 0;
        if (s.colored)
            s.color = colors[colorCount - 1];
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    };

    std::size_t pieceStart = 0;
    std::size_t i = 0;
    RichText::Tag tag;
    while (i < text.size())
    {
        if (text[i] != '<' || !RichText::ReadTag(text, i, tag))
        {
            // Only one byte is skipped, since a real tag may begin right after a stray opening
            // bracket.
            ++i;
            continue;
        }
        // Handed out before the switch, because this stretch still has the style from before the
        // tag.
        if (i > pieceStart)
            onText(text.substr(pieceStart, i - pieceStart), style());
        switch (tag.kind)
        {
        case RichText::TagKind::Bold: ++bold; break;
        case RichText::TagKind::EndBold: bold = std::max(bold - 1, 0); break;
        case RichText::TagKind::Italic: ++italic; break;
        case RichText::TagKind::EndItalic: italic = std::max(italic - 1, 0); break;
        case RichText::TagKind::Color:
            if (colorCount < colors.size())
                colors[colorCount++] = tag.color;
            break;
        case RichText::TagKind::EndColor:
            if (colorCount > 0)
                --colorCount;
            break;
        case RichText::TagKind::Size:
        case RichText::TagKind::EndSize: break;
        }
        i += tag.length;
        pieceStart = i;
    }
    if (text.size() > pieceStart)
        onText(text.substr(pieceStart), style());
}

int Channel(float value)
{
    // Clamped before scaling, so out-of-range values still give 0 to 255; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// One SGR sequence that sets the whole style from the terminal's default.
void AppendSgr(const Style& style, std::string& out)
{
    // The leading 0 clears the earlier style, so no codes for switching off are needed. Bold text
    // in the named orange gets the parameters 0;1;38;2;255;128;0.
    out += "\x1b[0";
    if (style.bold)
        out += ";1";
    if (style.italic)
        out += ";3";
    if (style.colored)
    {
        out += ";38;2;";
        out += std::to_string(Channel(style.color.r));
        out += ';';
        out += std::to_string(Channel(style.color.g));
        out += ';';
        out += std::to_string(Channel(style.color.b));
    }
    out += 'm';
}
} // namespace

bool RichText::ReadTag(std::string_view text, std::size_t at, Tag& tag)
{
    if (at >= text.size() || text[at] != '<')
        return false;
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos)
        return false;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    // Overwritten before the tag is known to be valid, so callers may use it only when true is
    // returned.
    tag = Tag{};
    tag.length = close - at + 1;
    if (EqualsNoCase(body, "b"))
        tag.kind = TagKind::Bold;
    else if (EqualsNoCase(body, "/b"))
        tag.kind = TagKind::EndBold;
    else if (EqualsNoCase(body, "i"))
        tag.kind = TagKind::Italic;
    else if (EqualsNoCase(body, "/i"))
        tag.kind = TagKind::EndItalic;
    else if (EqualsNoCase(body, "/color"))
        tag.kind = TagKind::EndColor;
    else if (EqualsNoCase(body, "/size"))
        tag.kind = TagKind::EndSize;
    else if (StartsWithNoCase(body, "color="))
    {
        std::string_view value = body.substr(6);
        // The size check keeps a lone quote from matching itself as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.kind = TagKind::Color;
        if (!Color::TryParseHtml(value, tag.color) && !NamedColor(value, tag.color))
            return false;
    }
    else if (StartsWithNoCase(body, "size="))
    {
        std::string_view value = body.substr(5);
        tag.percent = !value.empty() && value.back() == '%';
        if (tag.percent)
            value.remove_suffix(1);
        // The whole value must be a number: 12px stops at the p and is refused, while 50% has lost
        // its sign above and reads as 50. The negated comparison also refuses NaN.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
        if (error != std::errc() || end != value.data() + value.size() || !(tag.size > 0.0f))
            return false;
        tag.kind = TagKind::Size;
    }
    else
        return false;
    return true;
}

void RichText::Split(std::string_view text, std::string& shown, std::vector<Run>& runs)
{
    shown.clear();
    runs.clear();
    Style last;
    Walk(text,
         [&](std::string_view piece, const Style& style)
         {
             // A new run starts only when the style changes, so a size tag in mid-text splits
             // nothing. The empty check is needed because a plain first piece equals the default
             // style. For abcd with bc in bold, begin and length are 0 and 1, 1 and 2, then 3 and
             // 1.
             if (runs.empty() || !(style == last))
             {
                 Run run;
                 run.begin = shown.size();
                 run.colored = style.colored;
                 run.color = style.color;
                 run.bold = style.bold;
                 run.italic = style.italic;
                 runs.push_back(run);
                 last = style;
             }
             runs.back().length += piece.size();
             shown += piece;
         });
}

void RichText::AppendStripped(std::string_view text, std::string& out)
{
    Walk(text, [&](std::string_view piece, const Style&) { out += piece; });
}

void RichText::AppendAnsi(std::string_view text, std::string& out)
{
    // Starts plain, so text without styles gets no escape codes at all.
    Style emitted;
    Walk(text,
         [&](std::string_view piece, const Style& style)
         {
             if (!(style == emitted))
             {
                 AppendSgr(style, out);
                 emitted = style;
             }
             out += piece;
         });
    // The last stretch written was styled, and the terminal would keep that style for whatever is
    // printed next.
    if (!emitted.Plain())
        out += "\x1b[0m";
}

} // namespace engine
