#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Tiles/Animations/TileOpenAnimation.h"

#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Tiles::Animations
{

class CustomAnimation;
class IAnimation;
class SimpleTransformAnimationSetup;

// The reveal that spreads outward from a start point: the pieces are ordered by priority, then by their
// horizontal distance from the point, and each waits one more step of delay than the one before it. The
// tile's blocking colliders go off after a fixed time, or when the last piece ends if that comes first.
class TileRestoreAnimation final : public TileOpenAnimation
{
public:
    // The sort key's weight of one priority step: farther than any tile reaches.
    static constexpr float PRIORITY_WEIGHT = 10000.0f;

    void Initialize(WorldTile& worldTile) override;
    void StartOpenAnimation() override;
    void StopOpenAnimation() override { SetEnabled(false); }
    // CompleteImmediate on every piece in order; each end then counts as the last one.
    void OpenImmediate() override;

    bool AnimationStarted() const { return _animationStarted; }
    // In reveal order.
    const std::vector<engine::Ref<IAnimation>>& AllAnimations() const { return _allAnimations; }
    int ActiveAnimationsCount() const { return static_cast<int>(_activeAnimations.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override
    {
        if (!_animationStarted)
            SetEnabled(false);
    }
    void Update() override;
    void OnDestroy() override;

private:
    void OnPieceEnded(IAnimation& animation);
    void DisableTileColliders();

    engine::Ref<engine::Transform> _animationStartPoint;
    // [Units: s] [Limit: >= 0]
    float _additionalDelayBetweenAnimations = 0.05f;
    // [Units: s]
    float _timeToDisableCollider = 1.0f;
    std::vector<engine::Ref<SimpleTransformAnimationSetup>> _simpleTransformAnimations;
    std::vector<engine::Ref<CustomAnimation>> _customAnimation;
    engine::Ref<WorldTile> _worldTile;
    bool _animationStarted = false;
    bool _initialized = false;
    std::vector<engine::Ref<IAnimation>> _allAnimations;
    std::vector<engine::Ref<IAnimation>> _activeAnimations;
};

} // namespace Quorvane::Tiles::Animations
