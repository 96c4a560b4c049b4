#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class FieldVisitor;

enum class MaterialPropertyType
{
    Float,
    Int,
    Color,
    Vector,
    Texture,
};

// One named property as content writes it.
struct MaterialProperty
{
    std::string _name;
    MaterialPropertyType _type = MaterialPropertyType::Float;
    Vector4 _value{0.0f}; // a float or int in x, a colour or vector in xyzw
    Ref<Texture> _texture;

    int Id() const;
    void Reflect(FieldVisitor& v);

private:
    mutable int _id = 0;
};

// Named colours, floats, ints, vectors and textures: the storage of materials and of property blocks.
// Setting a property that exists allocates nothing.
class MaterialProperties
{
public:
    void SetFloat(std::string_view name, float value)
    {
        Set(name, MaterialPropertyType::Float, Vector4{value, 0, 0, 0});
    }
    void SetInt(std::string_view name, int value)
    {
        Set(name, MaterialPropertyType::Int, Vector4{static_cast<float>(value), 0, 0, 0});
    }
    void SetColor(std::string_view name, const Color& c)
    {
        Set(name, MaterialPropertyType::Color, Vector4{c.r, c.g, c.b, c.a});
    }
    void SetVector(std::string_view name, const Vector4& v) { Set(name, MaterialPropertyType::Vector, v); }
    void SetTexture(std::string_view name, Texture* texture);
    // By id (Shader::PropertyToID): only a property that exists can be set, since an id has no name to add it
    // under; false, changing nothing, when it is absent. Allocates nothing.
    bool SetColor(int id, const Color& c);
    bool SetFloat(int id, float value);
    bool SetVector(int id, const Vector4& value);

    bool TryGetFloat(int id, float& out) const;
    bool TryGetInt(int id, int& out) const;
    bool TryGetColor(int id, Color& out) const;
    bool TryGetVector(int id, Vector4& out) const;
    // Null when absent or when the texture is gone.
    Texture* GetTexture(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    bool Has(std::string_view name) const;

    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    const std::vector<MaterialProperty>& Entries() const { return _entries; }
    std::vector<MaterialProperty>& MutableEntries() { return _entries; }

private:
    void Set(std::string_view name, MaterialPropertyType type, const Vector4& value);
    bool Set(int id, MaterialPropertyType type, const Vector4& value);
    const MaterialProperty* Find(int id) const;

    std::vector<MaterialProperty> _entries;
};

// Per-renderer overrides of material properties, copied into the renderer by SetPropertyBlock.
class MaterialPropertyBlock : public MaterialProperties
{
};

} // namespace engine
