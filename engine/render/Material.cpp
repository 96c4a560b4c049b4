/*
 * Combines a shader, kept by name, with a set of property values that callers read by id or by
 * name. The name in _shader is what counts; _resolved is a cached pointer and _resolvedName the
 * name it was looked up for. GetShader compares the two names, so a name written through Reflect
 * takes effect on the next call without any notification.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

Material::Material()
{
    SetColor(Color::White());
}

Material::Material(std::string_view shaderName) : Material()
{
    // An unknown name is only logged here, and the material keeps the shader name it began with.
    SetShader(shaderName);
}

Material::Material(const Shader& shader) : Material()
{
    SetShader(shader);
}

const Shader& Material::GetShader() const
{
    if (!_resolved || _resolvedName != _shader)
    {
        // Recorded before the lookup and kept even if that fails, so an unknown name is warned
        // about once and not on every call.
        _resolvedName = _shader;
        _resolved = Shader::Find(_shader);
        if (!_resolved)
        {
            Log::Warning("Material '" + Name() + "': unknown shader '" + _shader + "', drawn with Quorvane/Lit");
            // Only the cache falls back to Lit; _shader keeps the unknown name, so Reflect still
            // passes on what was set.
            _resolved = &Shader::Get(ShaderKind::Lit);
        }
    }
    return *_resolved;
}

void Material::SetShader(const Shader& shader)
{
    _shader = std::string(shader.Name());
    // Keeps the address, so the shader must outlive its use by this material. Setting the cached
    // name as well spares GetShader a lookup.
    _resolved = &shader;
    _resolvedName = _shader;
}

bool Material::SetShader(std::string_view name)
{
    const Shader* s = Shader::Find(name);
    if (!s)
    {
        Log::Warning("Material '" + Name() + "': unknown shader '" + std::string(name) + "'");
        return false;
    }
    SetShader(*s);
    return true;
}

Color Material::GetColor() const
{
    return GetColor(ShaderProperty::Color, Color::White());
}

Texture* Material::MainTexture() const
{
    return GetTexture(ShaderProperty::MainTex);
}

Color Material::GetColor(int propertyId, const Color& fallback) const
{
    Color c = fallback;
    // The result is ignored on purpose: c already holds the fallback and keeps it unless a value
    // is written.
    _properties.TryGetColor(propertyId, c);
    return c;
}

float Material::GetFloat(int propertyId, float fallback) const
{
    float f = fallback;
    _properties.TryGetFloat(propertyId, f);
    return f;
}

Vector4 Material::GetVector(int propertyId, const Vector4& fallback) const
{
    Vector4 v = fallback;
    _properties.TryGetVector(propertyId, v);
    return v;
}

Color Material::GetColor(std::string_view name, const Color& fallback) const
{
    Color c = fallback;
    // The name is turned into an id on every call, which the overloads taking an id avoid.
    _properties.TryGetColor(Shader::PropertyToID(name), c);
    return c;
}

float Material::GetFloat(std::string_view name, float fallback) const
{
    float f = fallback;
    _properties.TryGetFloat(Shader::PropertyToID(name), f);
    return f;
}

int Material::GetInt(std::string_view name, int fallback) const
{
    int i = fallback;
    _properties.TryGetInt(Shader::PropertyToID(name), i);
    return i;
}

Vector4 Material::GetVector(std::string_view name, const Vector4& fallback) const
{
    Vector4 v = fallback;
    _properties.TryGetVector(Shader::PropertyToID(name), v);
    return v;
}

Texture* Material::GetTexture(std::string_view name) const
{
    return _properties.GetTexture(Shader::PropertyToID(name));
}

int Material::GetRenderQueue() const
{
    // A negative queue means the shader's default applies, so 0 is a real override.
    return _renderQueue >= 0 ? _renderQueue : GetShader().DefaultRenderQueue();
}

void Material::Reflect(FieldVisitor& v)
{
    Asset::Reflect(v);
    v("_shader", _shader);
    v("_renderQueue", _renderQueue);
    v("_properties", _properties.MutableEntries());
}

} // namespace engine
