#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

#include <vector>

namespace engine
{
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Quorvane::Level::Intro
{

// A painted army in the distance: each direct child of this object becomes one soldier, a sprite renderer with a
// random one of `_sprites`, randomly mirrored, and smaller the farther it stands behind the parent (scale 1 at
// local z 0 or in front, down to `_minScale` at `_maxDistanceToMinScale` behind and beyond). Every so often a
// random one of them turns about, so the crowd seems to move.
class ArmyRandomSprites final : public engine::Component
{
public:
    const std::vector<engine::Ref<engine::SpriteRenderer>>& AllSpriteRenderers() const { return _allSpriteRenderers; }
    const Helpers::SimpleTimer& ChangeSpriteTimer() const { return _changeSpriteTimer; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // An empty `_sprites` is a configuration error.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnChangeSpriteTimerFinished(Helpers::SimpleTimer& timer);
    static bool RandomFlip();

    // How far behind the parent a soldier reaches the smallest scale. [Units: wu] [Limit: >= 0; 0 keeps all at 1]
    float _maxDistanceToMinScale = 40.0f;
    // [Limit: > 0]
    float _minScale = 0.5f;
    // [Units: s]
    Helpers::RangeFloat _delayBetweenChangeRandomSprite{0.01f, 0.1f};
    std::vector<engine::Ref<engine::Sprite>> _sprites;
    Helpers::SimpleTimer _changeSpriteTimer{0.0f};
    std::vector<engine::Ref<engine::SpriteRenderer>> _allSpriteRenderers;
};

} // namespace Quorvane::Level::Intro
