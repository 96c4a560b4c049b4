#pragma once

#include "engine/math/Color.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The rich-text tags of the game's texts and log messages: <b>, <i>, <color=X> (a colour name, #RRGGBB or
// #RRGGBBAA, bare or in quotes) and <size=N> (pixels, or N%), each styling what follows until its closing
// tag (</b>, </i>, </color>, </size>). Tag names are read in any case. Anything else between angle brackets,
// a bad value, and a '<' with no '>' are plain text, shown as written. The UI's text layout and the log's
// sinks read tags through this one reader.
class RichText
{
public:
    enum class TagKind
    {
        Bold,
        EndBold,
        Italic,
        EndItalic,
        Color,
        EndColor,
        Size,
        EndSize,
    };

    struct Tag
    {
        TagKind kind = TagKind::Bold;
        engine::Color color; // of a Color tag
        float size = 0.0f;   // of a Size tag: pixels, or a percentage when `percent`. [Limit: > 0]
        bool percent = false;
        std::size_t length = 0; // bytes from the '<' through the '>'
    };

    // Reads the tag starting at text[at]; false when no tag we know starts there.
    static bool ReadTag(std::string_view text, std::size_t at, Tag& tag);

    // A stretch of the shown text in one style. Colours nest as deep as MaxNesting; a closing tag with nothing
    // open is dropped.
    struct Run
    {
        std::size_t begin = 0;
        std::size_t length = 0;
        bool colored = false;
        engine::Color color;
        bool bold = false;
        bool italic = false;
    };
    static constexpr std::size_t MaxNesting = 16;

    // The text without its tags into `shown`, and its runs of one style into `runs` (both cleared first; an
    // empty run is never listed). Sizes style nothing here: their tags are only taken out.
    static void Split(std::string_view text, std::string& shown, std::vector<Run>& runs);
    // The text without its tags, appended to `out`.
    static void AppendStripped(std::string_view text, std::string& out);
    // The text for a terminal, appended to `out`: colours as 24-bit ANSI colours, bold and italic as ANSI
    // weight and slant, sizes dropped, and every style reset at the end.
    static void AppendAnsi(std::string_view text, std::string& out);
};

} // namespace engine
