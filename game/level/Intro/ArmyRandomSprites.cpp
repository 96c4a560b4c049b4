/*
 * Dresses the children of an object as a crowd of sprites and keeps it lively. Start scales each
 * child by its depth, gives it a renderer and collects the renderers in a list. Update drives a
 * timer whose handler picks one renderer from that list, draws its facing anew and sets the next
 * random delay.
 */
#include "game/level/Intro/ArmyRandomSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/Extensions.h"

#include <algorithm>

namespace Quorvane::Level::Intro
{

bool ArmyRandomSprites::RandomFlip()
{
    // A fresh draw, not an inversion: a soldier picked by the timer may keep the side it already
    // faces.
    return engine::Random::Value() > 0.5f;
}

void ArmyRandomSprites::Start()
{
    if (_sprites.empty())
        Helpers::ThrowMisconfigured(*this, "ArmyRandomSprites", "has no _sprites");
    engine::Transform& parent = GetTransform();
    _allSpriteRenderers.reserve(static_cast<std::size_t>(parent.ChildCount()));
    for (int i = 0; i < parent.ChildCount(); ++i)
    {
        engine::Transform& child = *parent.GetChild(i);
        // Behind is negative local z, so the sign is turned to get a positive distance.
        const float behind = -child.LocalPosition().z;
        // With the defaults, a child at z -20 gives t = 20 / 40 = 0.5 and a scale of 1 + (0.5 - 1)
        // * 0.5 = 0.75. The test for a positive distance avoids a division by zero.
        const float t = _maxDistanceToMinScale > 0.0f ? std::clamp(behind / _maxDistanceToMinScale, 0.0f, 1.0f) : 0.0f;
        child.SetLocalScale(engine::Vector3{1.0f + (_minScale - 1.0f) * t});
        auto& renderer = child.GetGameObject().AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(Extensions::RandomItem(_sprites).Get());
        renderer.SetFlipX(RandomFlip());
        _allSpriteRenderers.emplace_back(renderer);
    }
    _changeSpriteTimer.Finished.Subscribe(this, &ArmyRandomSprites::OnChangeSpriteTimerFinished);
    _changeSpriteTimer.SetTimeLeft(_delayBetweenChangeRandomSprite.RandomValue());
}

void ArmyRandomSprites::Update()
{
    _changeSpriteTimer.Update(engine::Time::DeltaTime());
}

void ArmyRandomSprites::OnChangeSpriteTimerFinished(Helpers::SimpleTimer& timer)
{
    // An army without soldiers only keeps time.
    if (!_allSpriteRenderers.empty())
        if (engine::SpriteRenderer* renderer = Extensions::RandomItem(_allSpriteRenderers).Get())
            renderer->SetFlipX(RandomFlip());
    // Set again on each finish, even with no soldiers, with a new random delay so that the turns
    // come at uneven intervals.
    timer.SetTimeLeft(_delayBetweenChangeRandomSprite.RandomValue());
}

void ArmyRandomSprites::OnDestroy()
{
    _changeSpriteTimer.Finished.UnsubscribeAll(this);
}

void ArmyRandomSprites::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_maxDistanceToMinScale", _maxDistanceToMinScale);
    visitor("_minScale", _minScale);
    visitor("_delayBetweenChangeRandomSprite", _delayBetweenChangeRandomSprite);
    visitor("_sprites", _sprites);
}

} // namespace Quorvane::Level::Intro
