/*
 * Makes a provided character speak a dialog when a progress step completes, and can enlist him in
 * the main player squad. Start checks the configuration, fetches the speech bubble creator and
 * subscribes to the step. The completion handler first drops that subscription, then asks the
 * provider for the character, shows the bubble and, with the flag set, adds the character's combat
 * AI to the squad.
 */
#include "game/level/Progression/MainCity/PlayDialogAfterTargetCompleted.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Progression::MainCity
{

namespace
{
constexpr const char* ComponentName = "PlayDialogAfterTargetCompleted";
} // namespace

void PlayDialogAfterTargetCompleted::Start()
{
    ProgressTarget* target = _targetToComplete.Get();
    if (!target)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetToComplete");
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _characterProvider");
    if (!_warriorDialog)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _warriorDialog");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    if (!_speechBubbleCreator)
        Helpers::ThrowMisconfigured(*this, ComponentName, "found no ISpeechBubbleCreator among the level services");
    // The squad service is demanded just for a component that enlists; one that only plays the
    // dialog works in a scene without it.
    if (_addToPlayerSquad && !Core::LevelServices::HasService<Combat::PlayerSquad::PlayerSquadCreator>())
        Helpers::ThrowMisconfigured(
            *this, ComponentName, "joins the player's squad, but found no PlayerSquadCreator among the level services");
    if (target->IsOpened())
        return;
    target->Completed.Subscribe(this, &PlayDialogAfterTargetCompleted::OnTargetCompleted);
}

void PlayDialogAfterTargetCompleted::OnTargetCompleted(ProgressTarget& target)
{
    // Once a visit.
    target.Completed.UnsubscribeAll(this);
    // The references are tested again here, since Start's checks say nothing of what still exists
    // when the step completes.
    Cutscenes::CharacterProviderBase* provider = _characterProvider.Get();
    if (!provider)
        return;
    Characters::Character& character = provider->GetCharacter();
    if (_speechBubbleCreator && _warriorDialog)
        _speechBubbleCreator->CreateSpeechBubble(*_warriorDialog, character);
    if (!_addToPlayerSquad)
        return;
    // The cast gives null both for a character without an AI and for one whose AI is not a
    // CombatAI; he has spoken by then, but joins no squad.
    auto* soldier = dynamic_cast<AI::Combat::CombatAI*>(character.GetCharacterAI());
    auto* creator = Core::LevelServices::GetService<Combat::PlayerSquad::PlayerSquadCreator>();
    // Start made sure of the service, not of its main squad, so a null squad is handled here by
    // leaving the character out.
    Combat::CombatSquad* squad = creator ? creator->MainPlayerSquad() : nullptr;
    if (!soldier || !squad)
        return;
    squad->AddNewSoldier(*soldier);
    // Has to follow the addition: run before it, the calculation would leave the new soldier out.
    squad->RecalculateSquadSoldierOffsets();
}

void PlayDialogAfterTargetCompleted::OnDestroy()
{
    // Kept until the first completion; only this component going first ends it.
    if (ProgressTarget* target = _targetToComplete.Get())
        target->Completed.UnsubscribeAll(this);
}

void PlayDialogAfterTargetCompleted::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_targetToComplete", _targetToComplete);
    visitor("_characterProvider", _characterProvider);
    visitor("_warriorDialog", _warriorDialog);
    visitor("_addToPlayerSquad", _addToPlayerSquad);
}

} // namespace Quorvane::Level::Progression::MainCity
