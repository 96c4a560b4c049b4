#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Timers/SimpleTimer.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Intro
{

// The main city's opening fight: a bandit holds a worker, who surrenders. The hero stepping into the start trigger
// (once) sends the bandit at him and wakes the bandit's fighting `_delayBeforeEnableBanditAI` later; while the
// worker is hit he cries for help, at most once per `_delayBeforePlayWorkerDialog` (cries asked for meanwhile are
// dropped, not queued); the bandit's death frees him.
class BanditCutScene final : public engine::Component
{
public:
    void Construct(UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator);
    // A piece without bandit, worker, start trigger or help cries is a configuration error: the run stops.
    void Initialize();

    Characters::Character* Bandit() const { return _bandit.Get(); }
    Characters::Character* Worker() const { return _worker.Get(); }

    // Raised as the hero enters the start trigger, before the delays run out.
    engine::Event<> FightStarted;
    engine::Event<> BanditDied;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void OnPlayerEntered(Characters::Player& player);
    void OnWorkerDamaged(Combat::Health::IDamageable& damageable, int damage);
    void OnBanditDied(Combat::Health::IDamageable& damageable);
    void Say(Characters::Character& speaker, const Dialogs::DialogData* dialog);
    void StopListening();

    engine::Ref<Characters::Character> _bandit;
    engine::Ref<Characters::Character> _worker;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeEnableBanditAI = 0.5f;
    engine::Ref<Triggers::PlayerTrigger> _startFightTrigger;
    engine::Ref<Dialogs::DialogData> _startBanditDialog;
    engine::Ref<Dialogs::DialogData> _startWorkerDialog;
    // Least time between two help cries. [Units: s] [Limit: >= 0]
    float _delayBeforePlayWorkerDialog = 3.0f;
    std::vector<engine::Ref<Dialogs::DialogData>> _randomHelpDialogs;
    // Starts run out, so that the first hit brings a cry at once.
    Helpers::SimpleTimer _workerDialogTimer{0.0f};
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    bool _listening = false;
    bool _waitingForHero = false;
};

} // namespace Quorvane::Level::Intro
