/*
 * Starts a custom animation by one of two routes, a frame after it is invoked: straight through
 * the animator on the full-body layer, or through the animation's own play call on the character.
 * Setup rejects a missing provider, and the character is asked for only when the delayed call
 * runs.
 */
#include "game/level/Progression/Actions/PlayCharacterAnimationProgressionAction.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

namespace Quorvane::Level::Progression::Actions
{

void PlayCharacterAnimationProgressionAction::Initialize()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "PlayCharacterAnimationProgressionAction", "has no _characterProvider");
}

void PlayCharacterAnimationProgressionAction::InvokeAction()
{
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { PlayAnimation(); });
}

void PlayCharacterAnimationProgressionAction::PlayAnimation()
{
    // The check at setup does not cover the time since, so the reference is tested again before it
    // is used.
    Cutscenes::CharacterProviderBase* provider = _characterProvider.Get();
    if (!provider)
        return;
    Characters::Character& character = provider->GetCharacter();
    Characters::Animations::CharacterAnimator* animator = character.GetCharacterAnimator();
    if (_isUninterruptedAnimation)
    {
        // This route needs the animator itself, while the other one hands over the character and
        // can go ahead without it here.
        if (animator)
            animator->PlayCustomAnimationUnstoppable(_customAnimation.JobAnimationHash(),
                                                     Characters::CharacterAnimationLayer::FullBody, 1.0f);
    }
    else
        _customAnimation.PlayAnimationFor(character);
    // Both routes come here, and the flag is written even when it is false, so a value set by an
    // earlier action does not carry over.
    if (animator)
        animator->SetStopCurrentCustomAnimationOnEnd(_endAnimationOnEnd);
}

void PlayCharacterAnimationProgressionAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_characterProvider", _characterProvider);
    visitor("_customAnimation", _customAnimation);
    visitor("_endAnimationOnEnd", _endAnimationOnEnd);
    visitor("_isUninterruptedAnimation", _isUninterruptedAnimation);
}

} // namespace Quorvane::Level::Progression::Actions
