/*
 * Checks how marked-up text becomes placed, styled glyphs and lines, and how a label and the UI
 * system use a font. The layout tests build one TextLayout from a string and settings, then read
 * back its glyphs, lines and visible text; a second Build replaces the first result. They share
 * one font, loaded once for a suite, while the last two tests run inside a whole UI engine.
 * Expected numbers are mostly derived from the layout itself, such as a share of its unwrapped
 * width, so they don't hang on the font's exact metrics.
 */
#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace uitest
{
namespace
{

// The font belongs to the suite and the layout to the single test, so no laid-out text carries
// over from one test to the next.
class TextLayoutTest : public ::testing::Test
{
protected:
    // A failed load leaves the pointer null instead of stopping the suite; the first test asserts
    // on it.
    static void SetUpTestSuite() { font = Font::LoadFromFile(FontPath).release(); }
    static void TearDownTestSuite()
    {
        delete font;
        // Alignment inherits these suite hooks and runs them again for its own suite, so the
        // pointer must not keep the deleted font.
        font = nullptr;
    }

    TextLayoutSettings Settings(float width = 1000.0f, TextAnchor alignment = TextAnchor::UpperLeft) const
    {
        TextLayoutSettings s;
        s.font = font;
        s.fontSize = 24.0f;
        s.alignment = alignment;
        s.color = Color::White();
        s.rect = Rect{0.0f, 0.0f, width, 200.0f};
        return s;
    }

    // Narrows each code point to one char, so it suits ASCII text only; the broken UTF-8 test
    // reads VisibleText directly.
    static std::string Visible(const TextLayout& layout)
    {
        std::string out;
        for (char32_t c : layout.VisibleText())
            out += static_cast<char>(c);
        return out;
    }

    static Font* font;
    TextLayout layout;
};

Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, TheFontLoadsWithoutRasterisingAnything)
{
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Ascent(), 0.0f);
    EXPECT_LT(font->Descent(), 0.0f);
    layout.Build("Hello", Settings());
    EXPECT_EQ(layout.Glyphs().size(), 5u);
    EXPECT_GT(font->PendingGlyphs(), 0) << "pictures wait until a backend reads the atlas";
}

TEST_F(TextLayoutTest, ColourBoldAndSizeTagsStyleWhatFollowsUntilClosed)
{
    layout.Build("<color=#FF0000>Red</color> <b>Bold</b> <size=48>Big</size>.", Settings());
    EXPECT_EQ(Visible(layout), "Red Bold Big.");
    const auto& g = layout.Glyphs();
    // Red is 0 to 2, Bold 3 to 6, Big 7 to 9 and the full stop 10: 3 + 4 + 3 + 1 = 11.
    ASSERT_EQ(g.size(), 11u); // spaces are not drawn
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(g[static_cast<std::size_t>(i)].color, Color::Red()) << i;
        EXPECT_FALSE(g[static_cast<std::size_t>(i)].bold);
    }
    for (int i = 3; i < 7; ++i)
    {
        EXPECT_EQ(g[static_cast<std::size_t>(i)].color, Color::White());
        EXPECT_TRUE(g[static_cast<std::size_t>(i)].bold);
    }
    for (int i = 7; i < 10; ++i)
        EXPECT_FLOAT_EQ(g[static_cast<std::size_t>(i)].scale, 48.0f / Font::ReferenceSize);
    // The full stop follows the closed size tag, so it is back at the 24 of Settings.
    EXPECT_FLOAT_EQ(g[10].scale, 24.0f / Font::ReferenceSize);
    EXPECT_FALSE(g[10].bold);
}

TEST_F(TextLayoutTest, NestedColoursReturnToTheOuterOne)
{
    layout.Build("<color=#00FF00>a<color=#0000FF>b</color>c</color>d", Settings());
    const auto& g = layout.Glyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].color, Color::Green());
    EXPECT_EQ(g[1].color, Color::Blue());
    EXPECT_EQ(g[2].color, Color::Green());
    EXPECT_EQ(g[3].color, Color::White());
}

TEST_F(TextLayoutTest, UnknownOrBrokenTagsShowAsWritten)
{
    for (const char* text : {"<wave>hi</wave>", "a < b", "<color=nothing>x</color>", "<size=big>y"})
    {
        layout.Build(text, Settings());
        std::string visible = Visible(layout);
        // Only a surviving '<' is asked for, not the exact text.
        EXPECT_NE(visible.find('<'), std::string::npos) << text;
    }
    layout.Build("<color=#FF0000>x", Settings());
    EXPECT_EQ(Visible(layout), "x") << "an unclosed tag styles the rest";
    TextLayoutSettings plain = Settings();
    plain.richText = false;
    layout.Build("<b>x</b>", plain);
    EXPECT_EQ(Visible(layout), "<b>x</b>");
}

TEST_F(TextLayoutTest, WordsWrapAtTheWidthAndLongWordsBreak)
{
    layout.Build("one two three", Settings());
    ASSERT_EQ(layout.LineCount(), 1);
    const float full = layout.Width();
    // The width is taken from the unwrapped line, so 0.6 of it has room for two of the words but
    // not for all three.
    layout.Build("one two three", Settings(full * 0.6f));
    ASSERT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Lines()[0].glyphCount, 6); // "one" "two"
    EXPECT_EQ(layout.Lines()[1].glyphCount, 5); // "three"
    EXPECT_LE(layout.Width(), full * 0.6f);
    // Sixteen letters without a space have to be split inside the word, and no line may come out
    // empty.
    layout.Build("abcdefghijklmnop", Settings(full * 0.3f));
    EXPECT_GT(layout.LineCount(), 1);
    for (const LaidLine& line : layout.Lines())
        EXPECT_GT(line.glyphCount, 0);
}

TEST_F(TextLayoutTest, NewlinesBreakAndLinesGoDown)
{
    layout.Build("top\nbottom\n", Settings());
    // The newline at the end opens a third, empty line, which counts towards the height like the
    // other two.
    ASSERT_EQ(layout.LineCount(), 3);
    // y grows upwards, so a later line has the smaller baseline.
    EXPECT_GT(layout.Lines()[0].baseline, layout.Lines()[1].baseline);
    EXPECT_FLOAT_EQ(layout.Height(), layout.Lines()[0].height * 3.0f);
}

struct AlignmentCase
{
    TextAnchor anchor;
    // 0 leaves all the free space on the right, 1 puts it all on the left and 0.5 halves it.
    float expectedLeftFraction; // of the free width
    float expectedTopFraction;  // of the free height
};

class Alignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignmentCase>
{
};

TEST_P(Alignment, PlacesTheBlockInTheRectangle)
{
    layout.Build("Mm", Settings(400.0f, GetParam().anchor));
    const LaidLine& line = layout.Lines()[0];
    const float left = layout.Glyphs().front().x;
    EXPECT_NEAR(left, (400.0f - line.width) * GetParam().expectedLeftFraction, 0.01f);
    // Ascent is in units of the reference size, so it is scaled to 24 before it is added to the
    // baseline.
    const float top = line.baseline + font->Ascent() * 24.0f / Font::ReferenceSize;
    // Turns the upward y into a distance from the top edge. For LowerRight the fraction is 1, so
    // top equals the block's height and the block stands on the bottom edge.
    EXPECT_NEAR(200.0f - top, (200.0f - layout.Height()) * GetParam().expectedTopFraction, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Alignment,
                         ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, 0.0f, 0.0f},
                                           AlignmentCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignmentCase{TextAnchor::LowerRight, 1.0f, 1.0f},
                                           AlignmentCase{TextAnchor::UpperCenter, 0.5f, 0.0f}));

TEST_F(TextLayoutTest, BrokenUtf8DoesNotStopTheText)
{
    layout.Build(std::string("ok\xff\xfe!"), Settings());
    EXPECT_EQ(layout.VisibleText().size(), 5u);
    EXPECT_EQ(layout.VisibleText().back(), U'!');
}

TEST_F(UiFixture, ALabelMeasuresItsTextForLayouts)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Element("Label", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {120, 40});
    Text& text = rt.GetGameObject().AddComponent<Text>();
    text.SetFontSize(20.0f);
    text.SetText("a few words that wrap");
    const float wide = text.PreferredWidth();
    // The preferred width ignores the 120 of the rectangle, while the preferred height below is
    // that of the text wrapped into it.
    EXPECT_GT(wide, 120.0f);
    EXPECT_GT(text.PreferredHeight(), text.Layout().Lines()[0].height) << "wrapped into several lines";
    EXPECT_NE(text.MainTexture(), nullptr);
}

TEST_F(UiFixture, AMissingFontLeavesTextEmptyWithAWarning)
{
    // A second engine with its own UI system, as the fixture's has already loaded a good font.
    engine::testing::TestEngine other;
    UiSettings settings;
    settings.defaultFontPath = "/nonexistent/font.ttf";
    UiSystem& noFont = other->AddModule<UiSystem>(settings);
    EXPECT_EQ(noFont.DefaultFont(), nullptr);
    EXPECT_TRUE(other.HasLogContaining(LogLevel::Warning, "could not be opened"));
    // A path that is no font file gives null too, not an exception.
    EXPECT_EQ(Font::LoadFromFile(QUORVANE_CONTENT_DIR "/fonts/DejaVuSans-LICENSE.txt"), nullptr);
}

} // namespace
} // namespace uitest
