#pragma once

#include "engine/core/Ref.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderBase;
}

namespace Quorvane::Level::Progression::Actions
{

// Plays a custom animation on a provided character, one frame after the step asks (so that a character the
// provider creates has started). A character is its own provider.
class PlayCharacterAnimationProgressionAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override {}
    // Without a provider the run stops.
    void Initialize() override;
    // Nothing happens when the action's object is inactive.
    void InvokeAction() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void PlayAnimation();

    engine::Ref<Cutscenes::CharacterProviderBase> _characterProvider;
    Characters::CharacterCustomAnimation _customAnimation;
    bool _endAnimationOnEnd = true;
    bool _isUninterruptedAnimation = false;
};

} // namespace Quorvane::Level::Progression::Actions
