/*
 * Lets a construction be triggered by hand in a running scene. Start settles which animation is
 * used and prepares it, and PlayAnimation then goes through that same reference, so a construction
 * that was not assigned beforehand can be played only after Start has run.
 */
#include "game/economy/Building/BuildingConstructionAnimationTestPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"

namespace Quorvane::Buildings
{

void BuildingConstructionAnimationTestPlayer::Start()
{
    // An assigned reference wins. The lookup on the same object only fills a gap, and it may leave
    // the reference null, which is why both methods test it again.
    if (!_constructionAnimation)
        _constructionAnimation.Reset(GetGameObject().GetComponent<BuildingConstructionAnimation>());
    if (BuildingConstructionAnimation* animation = _constructionAnimation.Get())
        animation->Initialize();
}

void BuildingConstructionAnimationTestPlayer::PlayAnimation()
{
    BuildingConstructionAnimation* animation = _constructionAnimation.Get();
    if (!animation)
    {
        engine::Log::WarningF("BuildingConstructionAnimationTestPlayer '{}' has no construction to play",
                              GetGameObject().Name());
        return;
    }
    animation->PlayAnimation();
}

void BuildingConstructionAnimationTestPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_constructionAnimation", _constructionAnimation);
}

} // namespace Quorvane::Buildings
