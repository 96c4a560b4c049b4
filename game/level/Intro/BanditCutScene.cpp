#include "game/level/Intro/BanditCutScene.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Level::Intro
{

void BanditCutScene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_bandit", _bandit);
    visitor("_worker", _worker);
    visitor("_delayBeforeEnableBanditAI", _delayBeforeEnableBanditAI);
    visitor("_startFightTrigger", _startFightTrigger);
    visitor("_startBanditDialog", _startBanditDialog);
    visitor("_startWorkerDialog", _startWorkerDialog);
    visitor("_delayBeforePlayWorkerDialog", _delayBeforePlayWorkerDialog);
    visitor("_randomHelpDialogs", _randomHelpDialogs);
}

void BanditCutScene::Construct(UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator)
{
    _speechBubbleCreator.Reset(&speechBubbleCreator);
}

void BanditCutScene::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BanditCutScene", std::string("has no ") + field);
}

void BanditCutScene::Initialize()
{
    RequireField(static_cast<bool>(_bandit), "_bandit");
    RequireField(static_cast<bool>(_worker), "_worker");
    RequireField(static_cast<bool>(_startFightTrigger), "_startFightTrigger");
    RequireField(!_randomHelpDialogs.empty(), "_randomHelpDialogs");
    if (_listening)
        return;

    if (Characters::CharacterAI* brain = _bandit->GetCharacterAI())
        brain->DisableLogic();
    if (Characters::CharacterAnimator* animator = _worker->GetCharacterAnimator())
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Surrender,
                                      Characters::CharacterAnimationLayer::FullBody, 0.0f);
    _startFightTrigger->ItemEntered().Subscribe(this, &BanditCutScene::OnPlayerEntered);
    _worker->Health().Damaged().Subscribe(this, &BanditCutScene::OnWorkerDamaged);
    _bandit->Health().Died().Subscribe(this, &BanditCutScene::OnBanditDied);
    _listening = true;
    _waitingForHero = true;
}

void BanditCutScene::Update()
{
    _workerDialogTimer.Update(engine::Time::DeltaTime());
}

void BanditCutScene::OnPlayerEntered(Characters::Player& player)
{
    // The fight starts once; the trigger is left alone from then on.
    _startFightTrigger->ItemEntered().Unsubscribe(this, &BanditCutScene::OnPlayerEntered);
    _waitingForHero = false;
    if (Characters::CharacterMovementBase* movement = _bandit->Movement())
        movement->MoveTo(player.Position(), player.Forward());
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeEnableBanditAI,
                                          [this]
                                          {
                                              if (Characters::CharacterAI* brain =
                                                      _bandit ? _bandit->GetCharacterAI() : nullptr)
                                                  brain->EnableLogic();
                                          });
    Say(*_worker, _startWorkerDialog.Get());
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeEnableBanditAI,
                                          [this]
                                          {
                                              if (_bandit)
                                                  Say(*_bandit, _startBanditDialog.Get());
                                          });
    FightStarted.Raise();
}

void BanditCutScene::OnWorkerDamaged(Combat::Health::IDamageable&, int)
{
    const int index = engine::Random::Range(0, static_cast<int>(_randomHelpDialogs.size()));
    if (!_workerDialogTimer.TimeFinished())
        return;
    Say(*_worker, _randomHelpDialogs[static_cast<std::size_t>(index)].Get());
    _workerDialogTimer.SetTimeLeft(_delayBeforePlayWorkerDialog);
}

void BanditCutScene::OnBanditDied(Combat::Health::IDamageable&)
{
    if (Characters::CharacterAnimator* animator = _worker ? _worker->GetCharacterAnimator() : nullptr)
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Idle, Characters::CharacterAnimationLayer::FullBody,
                                      2.0f);
    BanditDied.Raise();
}

void BanditCutScene::Say(Characters::Character& speaker, const Dialogs::DialogData* dialog)
{
    if (dialog && _speechBubbleCreator)
        _speechBubbleCreator->CreateSpeechBubble(*dialog, speaker);
}

void BanditCutScene::StopListening()
{
    if (!_listening)
        return;
    _listening = false;
    if (_waitingForHero && _startFightTrigger)
        _startFightTrigger->ItemEntered().Unsubscribe(this, &BanditCutScene::OnPlayerEntered);
    if (_worker)
        _worker->Health().Damaged().Unsubscribe(this, &BanditCutScene::OnWorkerDamaged);
    if (_bandit)
        _bandit->Health().Died().Unsubscribe(this, &BanditCutScene::OnBanditDied);
}

void BanditCutScene::OnDestroy()
{
    StopListening();
}

} // namespace Quorvane::Level::Intro
