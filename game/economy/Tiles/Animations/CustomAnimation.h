#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/ITransformProvider.h"
#include "game/economy/Tiles/Contracts/IAnimation.h"

namespace Quorvane::Tiles::Animations
{

// A designer-placed piece with its own behaviour (a material colour, particles). It waits the delay its owner
// gives it plus its own constant delay, or none at all when it ignores delays.
class CustomAnimation : public engine::Component, public IAnimation, public Characters::ITransformProvider
{
public:
    AnimationEvent& AnimationEnded() override { return _animationEnded; }
    int Priority() const override { return _priority; }
    void Initialize(float delay) override;
    void SetObjectActive(bool value) override;

    engine::Transform& Transform() const override = 0;
    engine::Vector3 Position() const override = 0;
    virtual void SetPosition(const engine::Vector3& position) = 0;

    bool IgnoreDelay() const { return _ignoreDelay; }
    // [Units: s]
    float AdditionalConstantDelay() const { return _additionalConstantDelay; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // With the delay this piece waits after each start. [Units: s]
    virtual void OnInitialized(float delay) = 0;
    // Switches the object off when so set, then raises AnimationEnded.
    void InvokeAnimationEnded();

private:
    bool _disableOnAnimationEnd = false;
    int _priority = 0;
    bool _ignoreDelay = false;
    float _additionalConstantDelay = 0.0f;
    AnimationEvent _animationEnded;
};

} // namespace Quorvane::Tiles::Animations
