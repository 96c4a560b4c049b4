#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"

#include <memory>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Characters::Animations
{
class CharacterAnimator;
}

namespace Quorvane::Characters::Visual
{
class CharacterBossVisual;
}

namespace Quorvane::Environment::Raid
{

// The boss's stand-in before the fight: it sits dressed as the boss, speaks, and jumps onto the real boss's
// place, where the real boss takes over.
class FakeBoss final : public engine::Component, public UI::SpeechBubbles::IDialogPlayerProvider
{
public:
    void Construct(Characters::Character& realBoss);
    // Copies the boss's look and prepares the jump; seated until JumpToRealBoss.
    void Initialize();
    // Hides the real boss and jumps to his place; AnimationEnded comes at the landing.
    void JumpToRealBoss();

    UI::SpeechBubbles::DialogPlayer* GetDialogPlayer() override { return _dialogPlayer.get(); }
    Characters::Character* RealBoss() const { return _realBoss.Get(); }
    bool IsJumping() const { return _jumping; }

    engine::Event<FakeBoss&> AnimationEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void CopyLook(const Characters::Visual::CharacterBossVisual& bossVisual);
    void OnLanded();

    engine::Vector3 _additionalDialogOffset{0.0f, 1.0f, 0.0f};
    // [Units: s] [Limit: > 0]
    float _moveTime = 0.5f;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _moveCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<Characters::Animations::CharacterAnimator> _animator;

    engine::Ref<Characters::Character> _realBoss;
    Helpers::UberTransformLocalAnimation _jumpAnimation;
    std::unique_ptr<UI::SpeechBubbles::DialogPlayer> _dialogPlayer;
    bool _jumping = false;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
