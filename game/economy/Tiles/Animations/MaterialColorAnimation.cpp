/*
 * Blends one colour property of a renderer's material from its value at initialisation to a
 * target. OnInitialized caches the material, the property id and the start colour; PlayAnimation
 * starts the clock and activates the object; UpdateAnimation advances the clock and writes the
 * blended colour. A natural end goes through CompleteImmediate as a forced one does, so the target
 * is written before the end event is raised.
 */
#include "game/economy/Tiles/Animations/MaterialColorAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace Quorvane::Tiles::Animations
{

MaterialColorAnimation::MaterialColorAnimation()
    : _animation(0.0f, 1.0f, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f))
{
}

engine::Vector3 MaterialColorAnimation::Position() const
{
    return GetTransform().Position();
}

void MaterialColorAnimation::SetPosition(const engine::Vector3& position)
{
    GetTransform().SetPosition(position);
}

void MaterialColorAnimation::OnInitialized(float delay)
{
    if (engine::Renderer* renderer = _targetRenderer.Get())
    {
        // The renderer's own copy: the shared material of the other renderers keeps its colour.
        engine::Material& material = renderer->GetMaterial();
        _material.Reset(&material);
        _propertyId = engine::Shader::PropertyToID(_propertyName);
        // Read once here and not in PlayAnimation, so a replay starts from this colour again, not
        // from the one the last play left.
        _startColor = material.GetColor(_propertyName);
        // Added once by name, so that the frames can set it by id.
        if (!material.HasProperty(_propertyId))
            material.SetColor(_propertyName, _startColor);
    }
    else
    {
        engine::Log::WarningF("MaterialColorAnimation '{}' has no _targetRenderer: it only keeps time",
                              GetGameObject().Name());
    }
    _animation.SetDelay(delay);
}

void MaterialColorAnimation::PlayAnimation()
{
    _animation.StartAnimation();
    GetGameObject().SetActive(true);
}

void MaterialColorAnimation::UpdateAnimation(float deltaTime)
{
    _animation.UpdateAnimation(deltaTime);
    // The clamp stops an overshooting curve from passing either colour: a curved value of 1.2
    // counts as 1.
    const float t = std::clamp(_animation.PassedTCurved(), 0.0f, 1.0f);
    SetColor(_startColor + (_targetColor + _startColor * -1.0f) * t);
    if (_animation.IsCompleted())
        CompleteImmediate();
}

void MaterialColorAnimation::CompleteImmediate()
{
    // Written whatever the curve's last value is, so a curve that ends at 0.9 still leaves the
    // full target colour.
    SetColor(_targetColor);
    InvokeAnimationEnded();
}

void MaterialColorAnimation::SetColor(const engine::Color& color)
{
    if (engine::Material* material = _material.Get())
        material->SetColor(_propertyId, color);
}

void MaterialColorAnimation::Reflect(engine::FieldVisitor& visitor)
{
    CustomAnimation::Reflect(visitor);
    visitor("_animation", _animation);
    visitor("_targetRenderer", _targetRenderer);
    visitor("_propertyName", _propertyName);
    visitor("_targetColor", _targetColor);
}

} // namespace Quorvane::Tiles::Animations
