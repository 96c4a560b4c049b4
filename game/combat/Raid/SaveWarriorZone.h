#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderSquadMemberUpgradeZone;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Combat::PlayerSquad
{
class PlayerSquadCreator;
class SoldierUpgradeZone;
class UniqueSquadMemberKey;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Environment::Raid
{

// A caged warrior along a raid: he calls out while his step is the active one, is freed when it completes, waits
// for the hero to come close, then shows his hire zone; once hired he may join the hero's squad at once.
class SaveWarriorZone final : public engine::Component
{
public:
    Combat::PlayerSquad::UniqueSquadMemberKey* UniqueSoldierKey() const { return _uniqueSoldierKey.Get(); }
    Characters::Character* Warrior() const { return _warrior.Get(); }

    // With the hired warrior's zone.
    engine::Event<Combat::PlayerSquad::SoldierUpgradeZone&> WarriorHired;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    // Only while the hire zone waits for the come-closer dialog.
    void Update() override;
    void OnDestroy() override;

private:
    void CallOut();
    void OnBecameActiveTarget(Level::Progression::ProgressTarget& target);
    void OnFreed(Level::Progression::ProgressTarget& target);
    void OnPlayerCameClose(Characters::Player& player);
    void OnHired(Combat::PlayerSquad::SoldierUpgradeZone& zone);
    void Say(const engine::Ref<Dialogs::DialogData>& dialog);
    void PlayWaving();
    void StopCustomAnimationAtItsEnd();

    engine::Ref<Combat::PlayerSquad::UniqueSquadMemberKey> _uniqueSoldierKey;
    engine::Ref<Level::Cutscenes::CharacterProviderSquadMemberUpgradeZone> _characterProvider;
    engine::Ref<Level::Progression::ProgressTarget> _activateAfter;
    bool _addToPlayerSquad = true;
    engine::Ref<Dialogs::DialogData> _startDialog;
    engine::Ref<Dialogs::DialogData> _rescuedDialog;
    std::vector<engine::Ref<GenericAnimations::GenericAnimation>> _animationsOnOpened;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    // [Limit: >= 0]
    float _addtitionalDelayBeforeShowHireDisplay = 2.0f;
    engine::Ref<Triggers::PlayerTrigger> _closerDialogTrigger;
    engine::Ref<Dialogs::DialogData> _playerComeCloserDialog;
    engine::Ref<Dialogs::DialogData> _hiredDialog;

    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Combat::PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
    engine::Ref<Characters::Character> _warrior;
    engine::Ref<Combat::PlayerSquad::SoldierUpgradeZone> _upgradeZone;
    float _timeLeftBeforeShowHire = 0.0f;
};

} // namespace Quorvane::Environment::Raid
