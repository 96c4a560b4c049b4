#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"
#include "engine/serialize/Asset.h"

#include <string>
#include <string_view>

namespace engine
{

class Texture;

// A shader with its named properties. Copying makes a new material with the same shader and properties.
class Material final : public Asset
{
public:
    Material();
    explicit Material(std::string_view shaderName);
    explicit Material(const Shader& shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    // The material's shader; an unknown shader name reads as the lit shader (after a warning, once).
    const Shader& GetShader() const;
    void SetShader(const Shader& shader);
    // False, after a warning, for an unknown name (the shader stays).
    bool SetShader(std::string_view name);

    // "_Color" and "_MainTex".
    Color GetColor() const;
    void SetColor(const Color& color) { _properties.SetColor(ShaderProperty::Color, color); }
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture) { _properties.SetTexture(ShaderProperty::MainTex, texture); }

    void SetColor(std::string_view name, const Color& c) { _properties.SetColor(name, c); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { _properties.SetInt(name, value); }
    void SetVector(std::string_view name, const Vector4& value) { _properties.SetVector(name, value); }
    void SetTexture(std::string_view name, Texture* texture) { _properties.SetTexture(name, texture); }
    // Absent properties read as the given default.
    Color GetColor(std::string_view name, const Color& fallback = Color::Black()) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4{0.0f}) const;
    Texture* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return _properties.Has(name); }

    // By property id (Shader::PropertyToID), for per-frame writers that must not hash or allocate: setting
    // needs the property to exist (add it once by name) and returns false, changing nothing, when it does not.
    bool SetColor(int propertyId, const Color& color) { return _properties.SetColor(propertyId, color); }
    Color GetColor(int propertyId, const Color& fallback) const;
    bool SetFloat(int propertyId, float value) { return _properties.SetFloat(propertyId, value); }
    float GetFloat(int propertyId, float fallback) const;
    bool SetVector(int propertyId, const Vector4& value) { return _properties.SetVector(propertyId, value); }
    Vector4 GetVector(int propertyId, const Vector4& fallback) const;
    bool HasProperty(int propertyId) const { return _properties.Has(propertyId); }

    // The shader's queue unless set (-1 means the shader's).
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsTransparent() const { return GetRenderQueue() >= 2500; }

    const MaterialProperties& Properties() const { return _properties; }

    void Reflect(FieldVisitor& v) override;

private:
    std::string _shader = "Quorvane/Lit";
    int _renderQueue = -1;
    MaterialProperties _properties;
    mutable const Shader* _resolved = nullptr;
    mutable std::string _resolvedName;
};

} // namespace engine
