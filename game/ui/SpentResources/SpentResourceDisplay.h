#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

namespace engine
{
class RectTransform;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::Details
{
class ResourceIconImageTier;
}

namespace Quorvane::UI::SpentResources
{

// One pooled resource icon flying between two positions of the root canvas (anchored, origin at its centre):
// along the straight line by its position curve, lifted by an arc fixed at the start, scaled by its scale curve.
// It flies exactly its animation time of scaled time, raises MovedToDestination and goes back to its pool.
class SpentResourceDisplay final : public engine::Component,
                                   public Quorvane::Pool::IInitializable,
                                   public Quorvane::Pool::IResetable,
                                   public Quorvane::Pool::IReleaseable<SpentResourceDisplay>
{
public:
    static constexpr float DEFAULT_ANIMATION_TIME = 0.6f;

    SpentResourceDisplay();

    // Captures the icon's scale. An animation time of 0 or less stops the run.
    void Initialize() override;
    void ResetData() override {}
    // Deactivates the icon, then raises Released.
    void Release() override;
    Quorvane::Pool::ReleasedEvent<SpentResourceDisplay>& Released() override { return _released; }

    void SetIcon(WorldResources::WorldResourceType& resourceType);
    // Activates the icon and starts a flight at the start pose; the arc's height is (target y - start y) times
    // the multiplier and stays so for the flight.
    void PlayAnimation(const engine::Vector2& startPosition, const engine::Vector2& targetPosition);
    // Moves the running flight's end.
    void SetTargetPosition(const engine::Vector2& newTargetPosition) { _targetPosition = newTargetPosition; }

    const engine::Vector2& StartPosition() const { return _startPosition; }
    const engine::Vector2& TargetPosition() const { return _targetPosition; }
    float MaxAddToY() const { return _maxAddToY; }
    float AnimationTime() const { return _animationTime; }
    engine::Vector2 AnchoredPosition() const;

    // Raised with the icon when its flight ends, before it goes back to its pool.
    engine::Event<SpentResourceDisplay&> MovedToDestination;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void ApplyPose(float normalizedTime);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<Details::ResourceIconImageTier> _icon;
    // Flight duration. [Units: s] [Limit: > 0]
    float _animationTime = DEFAULT_ANIMATION_TIME;
    engine::AnimationCurve _positionCurve;
    engine::AnimationCurve _scaleCurve;
    float _addToYMultiplier = 0.5f;
    engine::AnimationCurve _addToYCurve;

    float _maxAddToY = 0.0f;
    engine::Vector3 _defaultScale{1.0f};
    engine::Vector2 _startPosition{0.0f};
    engine::Vector2 _targetPosition{0.0f};
    float _passedTime = 0.0f;
    Quorvane::Pool::ReleasedEvent<SpentResourceDisplay> _released;
};

} // namespace Quorvane::UI::SpentResources
