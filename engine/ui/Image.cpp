/*
 * Turns a sprite, or a plain colour, into UI geometry and tells layout how large it would like to
 * be. PopulateMesh settles the rectangle and texture coordinates, then passes them to the sliced
 * or filled path or emits a single quad. Radial fills all end in AddWedge, which cuts the
 * rectangle along two rays from a centre and covers the part between them with triangles. Angles
 * are in degrees, counter-clockwise from the positive x axis, with y pointing up.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{

// These numbers must match the ImageType enumerators.
template <> struct EnumNames<ImageType>
{
    static constexpr std::array values{EnumValue{"Simple", 0}, EnumValue{"Sliced", 1}, EnumValue{"Tiled", 2},
                                       EnumValue{"Filled", 3}};
};

template <> struct EnumNames<FillMethod>
{
    static constexpr std::array values{EnumValue{"Horizontal", 0}, EnumValue{"Vertical", 1}, EnumValue{"Radial90", 2},
                                       EnumValue{"Radial180", 3}, EnumValue{"Radial360", 4}};
};

namespace
{
// Maps a point to the same relative place in the texture rectangle, so a cut shape shows the
// matching part of the sprite undistorted. A side of zero length maps to the start of the uv range
// instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, const Vector2& p)
{
    const float fx = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float fy = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return Vector2{uv.x + fx * uv.width, uv.y + fy * uv.height};
}

Vector2 Direction(float degrees)
{
    const float a = degrees * Mathf::Deg2Rad;
    return Vector2{std::cos(a), std::sin(a)};
}

// Where a ray from a point inside the rectangle leaves it.
Vector2 BoundaryPoint(const Rect& r, const Vector2& c, float degrees)
{
    const Vector2 d = Direction(degrees);
    // Treats nearly axis-parallel rays as parallel. This matters when the centre lies on an edge:
    // the sine of 180 degrees comes out as a tiny negative number, and dividing the zero distance
    // to the bottom edge by it would give t = 0, collapsing the point onto the centre.
    constexpr float eps = 1e-6f;
    float t = Mathf::Infinity;
    if (d.x > eps)
        t = std::min(t, (r.XMax() - c.x) / d.x);
    else if (d.x < -eps)
        t = std::min(t, (r.XMin() - c.x) / d.x);
    if (d.y > eps)
        t = std::min(t, (r.YMax() - c.y) / d.y);
    else if (d.y < -eps)
        t = std::min(t, (r.YMin() - c.y) / d.y);
    // No usable hit leaves the point at the centre itself.
    if (!std::isfinite(t) || t < 0.0f)
        t = 0.0f;
    // The nearest edge wins: from the centre of a 100 by 50 rectangle at 45 degrees, the top is
    // reached at t = 35.4 and the right side at 70.7, so the ray leaves through the top.
    return c + d * t;
}

// The part of the rectangle within a wedge around `centre`, from `start` degrees over `sweep` degrees
// (negative: clockwise), as a fan of triangles.
void AddWedge(UiGeometry& g, const Rect& rect, const Rect& uv, const Color& color, const Vector2& centre, float start,
              float sweep)
{
    const float extent = std::abs(sweep);
    if (extent <= 0.0f)
        return;
    const float dir = sweep < 0.0f ? -1.0f : 1.0f;
    struct Point
    {
        float along;
        Vector2 p;
    };
    // Room for the two ray ends plus four corners.
    std::array<Point, 6> points{};
    std::size_t count = 0;
    points[count++] = Point{0.0f, BoundaryPoint(rect, centre, start)};
    const std::array<Vector2, 4> corners{Vector2{rect.XMin(), rect.YMin()}, Vector2{rect.XMin(), rect.YMax()},
                                         Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.XMax(), rect.YMin()}};
    for (const Vector2& corner : corners)
    {
        const Vector2 d = corner - centre;
        // For a 90 degree fill the centre is itself a corner and has no direction from it.
        if (d.x * d.x + d.y * d.y < 1e-10f)
            continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Distance from the start ray measured in the sweep's direction, wrapped into 0 to 360.
        // Clockwise from 90, a corner at 45 degrees gives (45 - 90) * -1 = 45.
        const float along = Mathf::Repeat((angle - start) * dir, 360.0f);
        // Only corners strictly inside the wedge are added; one lying on a ray would repeat that
        // ray's end point and yield an empty triangle.
        if (along > 1e-4f && along < extent - 1e-4f)
            points[count++] = Point{along, corner};
    }
    points[count++] = Point{extent, BoundaryPoint(rect, centre, start + sweep)};
    // At most six points: sorted in place by insertion.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && points[j].along < points[j - 1].along; --j)
            std::swap(points[j], points[j - 1]);
    // Neighbouring triangles share the centre and an outer vertex. A quarter of a square,
    // clockwise from the bottom, has the outer points bottom middle, bottom-left corner and left
    // middle: two triangles.
    const std::uint32_t c = g.AddVertex({centre, UvAt(rect, uv, centre), color});
    std::uint32_t previous = g.AddVertex({points[0].p, UvAt(rect, uv, points[0].p), color});
    for (std::size_t i = 1; i < count; ++i)
    {
        const std::uint32_t next = g.AddVertex({points[i].p, UvAt(rect, uv, points[i].p), color});
        g.AddTriangle(c, previous, next);
        previous = next;
    }
}
} // namespace

void Image::SetFillAmount(float amount)
{
    // The amount plays no part in GetLayoutSizes, so changing it does not mark the layout dirty.
    _fillAmount = Mathf::Clamp01(amount);
}

const Texture* Image::MainTexture() const
{
    const Sprite* s = _sprite.Get();
    return s ? s->GetTexture() : nullptr;
}

void Image::PopulateMesh(UiGeometry& geometry, const Rect& rectIn)
{
    Rect rect = rectIn;
    const Sprite* sprite = _sprite.Get();
    // Without a sprite the full 0 to 1 range is used.
    const Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Color color = _color;
    if (_preserveAspect && sprite && (_type == ImageType::Simple || _type == ImageType::Filled))
    {
        const Rect tr = sprite->TextureRect();
        // Guards the divisions below; an empty sprite or rectangle is left as it is.
        if (tr.width > 0.0f && tr.height > 0.0f && rect.width > 0.0f && rect.height > 0.0f)
        {
            const float spriteAspect = tr.width / tr.height;
            const float rectAspect = rect.width / rect.height;
            const Vector2 pivot = GetRectTransform().Pivot();
            // Shrinks the side that has too much room and splits the rest by the pivot. A 200 by
            // 100 sprite in a 100 by 100 rectangle gets height 50, and a pivot of 0.5 moves it up
            // by 25.
            if (spriteAspect > rectAspect)
            {
                const float h = rect.width / spriteAspect;
                rect.y += (rect.height - h) * pivot.y;
                rect.height = h;
            }
            else
            {
                const float w = rect.height * spriteAspect;
                rect.x += (rect.width - w) * pivot.x;
                rect.width = w;
            }
        }
    }
    switch (_type)
    {
    case ImageType::Sliced: PopulateSliced(geometry, rect, uv, color); return;
    case ImageType::Filled: PopulateFilled(geometry, rect, uv, color); return;
    case ImageType::Simple:
    case ImageType::Tiled: geometry.AddQuad(rect.Position(), rect.Position() + rect.Size(), uv, color); return;
    }
}

void Image::PopulateSliced(UiGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color)
{
    const Sprite* sprite = _sprite.Get();
    const Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    // With no border there is nothing to slice, and one stretched quad gives the result.
    if (!sprite || !texture || sprite->Border() == Vector4{0.0f})
    {
        geometry.AddQuad(rect.Position(), rect.Position() + rect.Size(), uv, color);
        return;
    }
    const Canvas* canvas = GetCanvas();
    const float referencePpu = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    // Converts border pixels to canvas units: a sprite at 200 pixels per unit on a canvas with
    // reference 100 gives 2, so a 20 pixel border is 10 units wide. The lower bound on the
    // multiplier keeps a zero from becoming a divisor.
    const float pixelsPerUnit = sprite->PixelsPerUnit() / referencePpu * std::max(_pixelsPerUnitMultiplier, 0.0001f);
    const Vector4 borderPx = sprite->Border(); // left, bottom, right, top
    Vector4 border = borderPx / pixelsPerUnit;
    // Borders that do not fit shrink together.
    const float sx =
        border.x + border.z > rect.width && border.x + border.z > 0.0f ? rect.width / (border.x + border.z) : 1.0f;
    const float sy =
        border.y + border.w > rect.height && border.y + border.w > 0.0f ? rect.height / (border.y + border.w) : 1.0f;
    // Both borders of an axis scale by the same factor: 30 + 30 in a width of 30 become 15 + 15,
    // leaving no middle column.
    border.x *= sx;
    border.z *= sx;
    border.y *= sy;
    border.w *= sy;

    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const float xs[4] = {rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    // Texture cuts use the unscaled pixel borders, so shrunken borders still show their whole
    // artwork, only smaller.
    const float us[4] = {uv.XMin(), uv.XMin() + borderPx.x / tw, uv.XMax() - borderPx.z / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + borderPx.y / th, uv.YMax() - borderPx.w / th, uv.YMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // Skips cells without area, such as a missing border or a middle squeezed to nothing.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f)
                continue;
            geometry.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]},
                             Rect{us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color);
        }
}

void Image::PopulateFilled(UiGeometry& geometry, const Rect& rect, const Rect& uv, const Color& color)
{
    // Clamped here too, because Reflect exposes the field directly and bypasses SetFillAmount.
    const float amount = Mathf::Clamp01(_fillAmount);
    if (amount <= 0.0f)
        return;
    // A full radial fill covers the whole rectangle whatever its origin or direction, so one quad
    // replaces the fan.
    if (amount >= 1.0f && _fillMethod != FillMethod::Horizontal && _fillMethod != FillMethod::Vertical)
    {
        geometry.AddQuad(rect.Position(), rect.Position() + rect.Size(), uv, color);
        return;
    }
    switch (_fillMethod)
    {
    case FillMethod::Horizontal:
    {
        Rect r = rect, u = uv;
        r.width = rect.width * amount;
        // Position and texture are cut by the same share, so the sprite is cropped rather than
        // squeezed. At 0.25 a 200 wide image shows 50 units, taken from the right for origin 1 and
        // from the left for any other value.
        u.width = uv.width * amount;
        if (_fillOrigin == 1)
        {
            r.x = rect.XMax() - r.width;
            u.x = uv.XMax() - u.width;
        }
        geometry.AddQuad(r.Position(), r.Position() + r.Size(), u, color);
        return;
    }
    case FillMethod::Vertical:
    {
        Rect r = rect, u = uv;
        r.height = rect.height * amount;
        u.height = uv.height * amount;
        if (_fillOrigin == 1)
        {
            r.y = rect.YMax() - r.height;
            u.y = uv.YMax() - u.height;
        }
        geometry.AddQuad(r.Position(), r.Position() + r.Size(), u, color);
        return;
    }
    case FillMethod::Radial360:
    {
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        // SetFillOrigin stores any integer, so the index is clamped before each table lookup.
        const float start = starts[std::clamp(_fillOrigin, 0, 3)];
        AddWedge(geometry, rect, uv, color, rect.Center(), start, (_fillClockwise ? -360.0f : 360.0f) * amount);
        return;
    }
    case FillMethod::Radial180:
    {
        // Centre on the origin's edge; the half disc lies inside the rectangle.
        const Vector2 c = rect.Center();
        static constexpr float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f}; // bottom, left, top, right
        const int o = std::clamp(_fillOrigin, 0, 3);
        const Vector2 centres[4] = {{c.x, rect.YMin()}, {rect.XMin(), c.y}, {c.x, rect.YMax()}, {rect.XMax(), c.y}};
        // Starts a quarter turn to the side of the inward direction and sweeps across it. From the
        // bottom, clockwise, the start is 90 + 90 = 180; half the amount sweeps -90 and ends
        // pointing straight up.
        const float start = _fillClockwise ? inward[o] + 90.0f : inward[o] - 90.0f;
        AddWedge(geometry, rect, uv, color, centres[o], start, (_fillClockwise ? -180.0f : 180.0f) * amount);
        return;
    }
    case FillMethod::Radial90:
    {
        static constexpr float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f}; // bl, tl, tr, br
        const int o = std::clamp(_fillOrigin, 0, 3);
        const Vector2 centres[4] = {{rect.XMin(), rect.YMin()},
                                    {rect.XMin(), rect.YMax()},
                                    {rect.XMax(), rect.YMax()},
                                    {rect.XMax(), rect.YMin()}};
        // The inward diagonal plus or minus 45 degrees is one of the two edges meeting at the
        // corner. Bottom-left clockwise starts at 90, up the left side, and reaches 0, along the
        // bottom, when full.
        const float start = _fillClockwise ? inward[o] + 45.0f : inward[o] - 45.0f;
        AddWedge(geometry, rect, uv, color, centres[o], start, (_fillClockwise ? -90.0f : 90.0f) * amount);
        return;
    }
    }
}

LayoutSizes Image::GetLayoutSizes(int axis)
{
    LayoutSizes s;
    const Sprite* sprite = _sprite.Get();
    s.min = 0.0f;
    if (!sprite)
    {
        // A plain colour has no natural size and asks for no room.
        s.preferred = 0.0f;
        return s;
    }
    const Canvas* canvas = GetCanvas();
    const float referencePpu = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    const float pixelsPerUnit = sprite->PixelsPerUnit() / referencePpu;
    // Simple and Filled images prefer the sprite's own size: 200 pixels at 200 per unit with
    // reference 100 make 100. The other types prefer just the sum of their two borders on that
    // axis. The flexible size stays "not given".
    if (_type == ImageType::Simple || _type == ImageType::Filled)
        s.preferred = sprite->TextureRect().Size()[axis] / pixelsPerUnit;
    else
    {
        const Vector4 b = sprite->Border();
        s.preferred = (axis == 0 ? b.x + b.z : b.y + b.w) / pixelsPerUnit;
    }
    return s;
}

void Image::Reflect(FieldVisitor& v)
{
    Graphic::Reflect(v);
    v("_sprite", _sprite);
    v("_type", _type);
    v("_preserveAspect", _preserveAspect);
    v("_fillMethod", _fillMethod);
    v("_fillOrigin", _fillOrigin);
    v("_fillAmount", _fillAmount);
    v("_fillClockwise", _fillClockwise);
    v("_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
}

} // namespace engine
