#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine
{

// A vertex of a graphic in its own rectangle's space; params as in UiVertex (x: 1 for distance-field text,
// y: extra weight).
struct UiLocalVertex
{
    Vector2 position;
    Vector2 uv;
    Color color;
    Vector2 params{0.0f};
};

// The triangles one graphic draws, rebuilt when asked; reused so that steady frames allocate nothing.
class UiGeometry
{
public:
    UiGeometry()
    {
        _vertices.reserve(256);
        _indices.reserve(384);
    }

    void Clear()
    {
        _vertices.clear();
        _indices.clear();
    }
    std::uint32_t AddVertex(const UiLocalVertex& v)
    {
        _vertices.push_back(v);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    // An axis-aligned quad with a uv rectangle.
    void AddQuad(const Vector2& min, const Vector2& max, const Rect& uv, const Color& color, const Vector2& params = {})
    {
        const std::uint32_t a = AddVertex({{min.x, min.y}, {uv.XMin(), uv.YMin()}, color, params});
        const std::uint32_t b = AddVertex({{min.x, max.y}, {uv.XMin(), uv.YMax()}, color, params});
        const std::uint32_t c = AddVertex({{max.x, max.y}, {uv.XMax(), uv.YMax()}, color, params});
        const std::uint32_t d = AddVertex({{max.x, min.y}, {uv.XMax(), uv.YMin()}, color, params});
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    const std::vector<UiLocalVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UiLocalVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace engine
