#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::Details
{
class TimeLeftProgressBar;
}

namespace Quorvane::UI::World
{

class AnimatedProgressBar;

// The world widget at the dragon egg: a grow bar while the egg grows, a time-left bar while it hatches, a message
// once it can be hatched, and a label panel shown while the hero stands at the egg, or always once asked.
class DragonEggUI final : public engine::Component
{
public:
    // The grow bar at the fill, the time-left bar started, message and panel hidden. Each part is needed: without
    // one the run stops.
    void Initialize(float fillProgress);
    void AnimateToFillProgress(float fill);
    void SetOpenMessageActive(bool active);
    // With the hero at the egg the panel stays as it is; it follows the flag once he leaves.
    void SetAlwaysShow(bool alwaysShow);

    AnimatedProgressBar& GrowProgressBar() const { return *_growProgressBar; }
    Details::TimeLeftProgressBar& TimeLeftProgressBar() const { return *_timeLeftProgressBar; }
    bool AlwaysShow() const { return _alwaysShow; }
    bool OpenMessageActive() const;
    bool LabelShown() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    bool HeroInside() const;
    void OnHeroEntered(Characters::Player& hero);
    void OnHeroLeft(Characters::Player& hero);

    engine::Ref<Displayer::BaseDisplayer> _labelDisplayer;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<AnimatedProgressBar> _growProgressBar;
    engine::Ref<Details::TimeLeftProgressBar> _timeLeftProgressBar;
    engine::Ref<engine::GameObject> _openMessage;
    bool _alwaysShow = false;
    bool _subscribed = false;
};

} // namespace Quorvane::UI::World
