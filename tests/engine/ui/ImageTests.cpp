/*
 * Builds the triangles of an image directly through PopulateMesh, without rendering, and checks
 * the geometry for filled and sliced images. A parameterised test compares the covered area with
 * the fill amount, and two single tests look at vertex positions, texture coordinates and index
 * counts. The rectangle is passed in by the test, so no layout pass is needed.
 */
#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiGeometry.h"

#include <cmath>
#include <ostream>

namespace uitest
{
namespace
{

// The area covered by a graphic's triangles.
float Area(const UiGeometry& g)
{
    // Sums half the cross product of two edges per triangle. The absolute value makes winding
    // irrelevant, and overlapping triangles count twice, so doubled geometry shows up as too large
    // an area.
    float area = 0.0f;
    const auto& v = g.Vertices();
    const auto& i = g.Indices();
    // Written as k + 2 < size because size - 2 would wrap around for an empty list, the indices
    // being unsigned.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3)
    {
        const Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

struct FillCase
{
    FillMethod method;
    int origin;
    float amount;
};

// Lets a failing case print its values; gtest finds this overload by the argument's type.
std::ostream& operator<<(std::ostream& out, const FillCase& c)
{
    return out << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
}

class FilledImage : public UiFixture, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(FilledImage, CoversTheFilledShareOfTheRectangle)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = *Box("Fill", canvas, {0, 0}, {100, 50}).GetGameObject().GetComponent<Image>();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(GetParam().method);
    image.SetFillOrigin(GetParam().origin);
    image.SetFillAmount(GetParam().amount);
    UiGeometry g;
    // 100 x 50 gives a full area of 5000, so a horizontal fill of 0.3 should cover about 1500,
    // give or take the 2 percent, which is 100.
    image.PopulateMesh(g, Rect{-50, -25, 100, 50});
    // Radial fills go by angle, not area: the cases here are quarters and halves, which split the area alike.
    if (GetParam().method == FillMethod::Horizontal || GetParam().method == FillMethod::Vertical ||
        GetParam().method == FillMethod::Radial360)
        EXPECT_NEAR(Area(g), 5000.0f * GetParam().amount, 5000.0f * 0.02f);
    else
        EXPECT_GT(Area(g), 0.0f);
    // Holds for every method: a fill may not reach beyond the rectangle or cover parts of it
    // twice.
    EXPECT_LE(Area(g), 5000.0f + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, FilledImage,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, 0.3f}, FillCase{FillMethod::Horizontal, 1, 0.7f},
                      FillCase{FillMethod::Vertical, 0, 0.25f}, FillCase{FillMethod::Radial360, 0, 0.5f},
                      FillCase{FillMethod::Radial360, 2, 0.25f}, FillCase{FillMethod::Radial180, 1, 0.5f},
                      FillCase{FillMethod::Radial90, 3, 0.6f}));

TEST_F(UiFixture, HorizontalFillFromTheRightKeepsTheRightEdge)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = *Box("Bar", canvas, {0, 0}, {100, 20}).GetGameObject().GetComponent<Image>();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(1);
    image.SetFillAmount(0.25f);
    UiGeometry g;
    image.PopulateMesh(g, Rect{0, 0, 100, 20});
    // Start beyond any vertex so that the first one replaces both. Origin 1 fills from the right,
    // so a quarter of 100 runs from 75 to 100.
    float minX = 1e9f, maxX = -1e9f;
    for (const UiLocalVertex& v : g.Vertices())
    {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_FLOAT_EQ(minX, 75.0f);
    EXPECT_FLOAT_EQ(maxX, 100.0f);
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f) << "clamped";
}

TEST_F(UiFixture, ASlicedImageKeepsItsBorders)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Texture2D texture(32, 32);
    // Borders of 8 on a 32 pixel texture put the inner cuts at 8 / 32 = 0.25 in texture
    // coordinates.
    auto sprite = Sprite::Create(texture, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, Vector4{8, 8, 8, 8});
    Image& image = *Box("Frame", canvas, {0, 0}, {200, 100}).GetGameObject().GetComponent<Image>();
    image.SetSprite(sprite.get());
    image.SetType(ImageType::Sliced);
    UiGeometry g;
    image.PopulateMesh(g, Rect{0, 0, 200, 100});
    // Three by three pieces with two triangles of three indices each: 54. Together they must fill
    // the 200 x 100 rectangle without gaps or overlap.
    EXPECT_EQ(g.Indices().size(), 9u * 6u);
    EXPECT_NEAR(Area(g), 200.0f * 100.0f, 0.01f);
    bool cornerFound = false;
    for (const UiLocalVertex& v : g.Vertices())
        cornerFound = cornerFound || (v.position == Vector2{8, 8} && std::abs(v.uv.x - 0.25f) < 1e-6f);
    EXPECT_TRUE(cornerFound) << "the corner piece is 8 units and a quarter of the texture";
    EXPECT_EQ(image.MainTexture(), &texture);
}

} // namespace
} // namespace uitest
