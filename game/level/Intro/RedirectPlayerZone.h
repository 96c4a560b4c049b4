#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/core/Maker/CoroutineItem.h"

#include <optional>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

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

// An invisible wall across a way the hero must not take. Every time he steps into `_playerTrigger` his input is
// blocked, he stops and is walked to `_moveTarget`; he says `_dialogToSay` (when set) at most once every
// `_delayBeforeSayDialogAgain`. His input comes back `_delayBeforeEnableInput` after he last left the zone: stepping
// in again meanwhile keeps it blocked, so that he cannot walk through the wall with his control back.
class RedirectPlayerZone final : public engine::Component, public Characters::IInputBlockerSource
{
public:
    bool CanSayDialog() const { return _canSayDialog; }
    bool UnblockPending() const { return _enableInputRoutine.has_value(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its trigger or move target is a configuration error.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroEntered(Characters::Player& hero);
    void OnHeroLeft(Characters::Player& hero);
    void EnableInput();
    void CancelPendingEnableInput();

    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<engine::Transform> _moveTarget;
    // After the last exit. [Units: s] [Limit: >= 0]
    float _delayBeforeEnableInput = 0.6f;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeSayDialogAgain = 10.0f;
    engine::Ref<Dialogs::DialogData> _dialogToSay;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    bool _canSayDialog = true;
    // [Units: s]
    float _dialogDelayPassedTime = 0.0f;
    std::optional<CoroutineItem> _enableInputRoutine;
};

} // namespace Quorvane::Level::Intro
