/*
 * Stores shader values in a flat list and finds them by the integer id of their name. Setters that
 * take a name append a missing entry, while setters that take an id can only change an existing
 * one. Numbers and colours share one Vector4, so the type tag written with the value decides which
 * getter will accept it later.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/render/Shader.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

// The explicit specialization has to stand before Reflect below visits `_type`, because that use
// would otherwise instantiate the general template.
template <> struct EnumNames<MaterialPropertyType>
{
    static constexpr std::array values{
        EnumValue{"Float", 0},  EnumValue{"Int", 1},     EnumValue{"Color", 2},
        EnumValue{"Vector", 3}, EnumValue{"Texture", 4},
    };
};

int MaterialProperty::Id() const
{
    // Zero marks an id not looked up yet. The cache is mutable, so even a const search may write
    // to the entry the first time.
    if (_id == 0)
        _id = Shader::PropertyToID(_name);
    return _id;
}

void MaterialProperty::Reflect(FieldVisitor& v)
{
    v("_name", _name);
    v("_type", _type);
    v("_value", _value);
    v("_texture", _texture);
    _id = 0; // the name may be about to change
}

const MaterialProperty* MaterialProperties::Find(int id) const
{
    // A linear walk; the pointer it returns lasts only until the list grows or is cleared.
    for (const MaterialProperty& e : _entries)
        if (e.Id() == id)
            return &e;
    return nullptr;
}

bool MaterialProperties::Has(std::string_view name) const
{
    return Find(Shader::PropertyToID(name)) != nullptr;
}

void MaterialProperties::Set(std::string_view name, MaterialPropertyType type, const Vector4& value)
{
    const int id = Shader::PropertyToID(name);
    for (MaterialProperty& e : _entries)
        if (e.Id() == id)
        {
            // The type changes along with the value, so a Float can become a Vector. A texture
            // reference already held stays, but GetTexture ignores it under the new type.
            e._type = type;
            e._value = value;
            return;
        }
    MaterialProperty p;
    p._name = std::string(name);
    p._type = type;
    p._value = value;
    _entries.push_back(std::move(p));
}

void MaterialProperties::SetTexture(std::string_view name, Texture* texture)
{
    const int id = Shader::PropertyToID(name);
    for (MaterialProperty& e : _entries)
        if (e.Id() == id)
        {
            e._type = MaterialPropertyType::Texture;
            e._texture.Reset(texture);
            return;
        }
    MaterialProperty p;
    p._name = std::string(name);
    // A null texture still makes an entry, so Has then reports true for the name.
    p._type = MaterialPropertyType::Texture;
    p._texture.Reset(texture);
    _entries.push_back(std::move(p));
}

bool MaterialProperties::Set(int id, MaterialPropertyType type, const Vector4& value)
{
    for (MaterialProperty& e : _entries)
        if (e.Id() == id)
        {
            e._type = type;
            e._value = value;
            return true;
        }
    return false;
}

bool MaterialProperties::SetColor(int id, const Color& c)
{
    // r, g, b, a go to x, y, z, w; TryGetColor unpacks in the same order.
    return Set(id, MaterialPropertyType::Color, Vector4{c.r, c.g, c.b, c.a});
}

bool MaterialProperties::SetFloat(int id, float value)
{
    return Set(id, MaterialPropertyType::Float, Vector4{value, 0.0f, 0.0f, 0.0f});
}

bool MaterialProperties::SetVector(int id, const Vector4& value)
{
    return Set(id, MaterialPropertyType::Vector, value);
}

bool MaterialProperties::TryGetFloat(int id, float& out) const
{
    const MaterialProperty* p = Find(id);
    // Ints pass too, since SetInt stores them as a float in x. On failure `out` keeps its old
    // value.
    if (!p || (p->_type != MaterialPropertyType::Float && p->_type != MaterialPropertyType::Int))
        return false;
    out = p->_value.x;
    return true;
}

bool MaterialProperties::TryGetInt(int id, int& out) const
{
    float f = 0.0f;
    if (!TryGetFloat(id, f))
        return false;
    // The cast cuts towards zero: a stored 2.9 reads as 2 and -2.9 as -2.
    out = static_cast<int>(f);
    return true;
}

bool MaterialProperties::TryGetColor(int id, Color& out) const
{
    const MaterialProperty* p = Find(id);
    if (!p || (p->_type != MaterialPropertyType::Color && p->_type != MaterialPropertyType::Vector))
        return false;
    out = Color{p->_value.x, p->_value.y, p->_value.z, p->_value.w};
    return true;
}

bool MaterialProperties::TryGetVector(int id, Vector4& out) const
{
    const MaterialProperty* p = Find(id);
    // Colours and vectors have the same four-float layout, so either can be read as the other.
    if (!p || (p->_type != MaterialPropertyType::Color && p->_type != MaterialPropertyType::Vector))
        return false;
    out = p->_value;
    return true;
}

Texture* MaterialProperties::GetTexture(int id) const
{
    const MaterialProperty* p = Find(id);
    return p && p->_type == MaterialPropertyType::Texture ? p->_texture.Get() : nullptr;
}

} // namespace engine
