#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
class WeaponStaticData;
} // namespace Quorvane::Combat::Weapons

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowsToLevelProgression;
}

namespace Quorvane::Level::Cutscenes
{
class TimelineCutscene;
}

namespace Quorvane::Level::Progression
{
class KillSquadProgressionTarget;
class ProgressTarget;
} // namespace Quorvane::Level::Progression

namespace Quorvane::Level::TimelineCutscenes
{
class ITimelineCutscenesPlayer;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::MainCity
{

// The intruders at the egg: when the kill-the-squad step becomes active (or is active at the first frame), its
// sequence plays after `_delayBeforeStartCutscene`; from then on, after `_delayBeforeSpawnSword` the hero takes his
// current weapon, and after `_delayBefireMoveEnemyToPlayer` each intruder is weakened to `_enemyHealthAmount` (one
// weaker already keeps his health), his health bar is hidden for good, and he walks at the hero in fighting mode
// with `_enemyWeapon`; then the first of them speaks. Once a visit; a step done already is left alone. All delays
// are scaled time and die with this component.
class EggIntrudersCutscene final : public engine::Component
{
public:
    bool HasStarted() const { return _started; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its step, sequence, weapon or dialog, or a scene without the services it uses, is a
    // configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnBecameActiveTarget(Progression::ProgressTarget& target);
    void StartSequence();
    void PlayCutscene();
    void GiveHeroHisWeapon();
    void SendIntrudersAtHero();

    engine::Ref<Progression::KillSquadProgressionTarget> _killEnemySquadTarget;
    engine::Ref<Cutscenes::TimelineCutscene> _intudersCutscene;
    // Health each intruder is brought down to. [Limit: >= 1]
    int _enemyHealthAmount = 25;
    engine::Ref<Combat::Weapons::WeaponStaticData> _enemyWeapon;
    engine::Ref<Dialogs::DialogData> _enemyDialog;
    // [Units: s]
    float _delayBeforeStartCutscene = 1.0f;
    // From the sequence's start. [Units: s]
    float _delayBefireMoveEnemyToPlayer = 2.0f;
    // From the sequence's start. [Units: s]
    float _delayBeforeSpawnSword = 1.0f;

    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowToLevelProgression;
    engine::Ref<Combat::Weapons::IGameHandWeapons> _gameWeapons;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubblesCreator;
    engine::Ref<TimelineCutscenes::ITimelineCutscenesPlayer> _timelineCutscenesPlayer;
    bool _subscribed = false;
    bool _started = false;
};

} // namespace Quorvane::Level::MainCity
