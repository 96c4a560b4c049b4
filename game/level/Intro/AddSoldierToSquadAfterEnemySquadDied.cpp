/*
 * Moves surviving soldiers into a squad when another squad has wholly died. Start verifies the
 * wiring, keeps the speech bubble service and subscribes to the death event; the handler then adds
 * the soldiers, hands out their lines, activates an optional object and has the formation
 * recalculated. References are checked again in the handler because their objects may be gone by
 * the time the event comes.
 */
#include "game/level/Intro/AddSoldierToSquadAfterEnemySquadDied.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "AddSoldierToSquadAfterEnemySquadDied";
} // namespace

void AddSoldierToSquadAfterEnemySquadDied::Start()
{
    if (!_squadToKill)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _squadToKill");
    if (!_squadToAdd)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _squadToAdd");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    if (!_speechBubbleCreator)
        Helpers::ThrowMisconfigured(*this, ComponentName, "found no ISpeechBubbleCreator among the level services");
    // Subscribed last, so a failed check above leaves no handler behind.
    _squadToKill->WholeSquadDied().Subscribe(this, &AddSoldierToSquadAfterEnemySquadDied::OnEnemySquadDied);
}

void AddSoldierToSquadAfterEnemySquadDied::OnEnemySquadDied(Combat::CombatSquad&)
{
    // Without a squad to join, nothing else happens either: no lines are said and the object is
    // not activated.
    Combat::CombatSquad* squad = _squadToAdd.Get();
    if (!squad)
        return;
    std::size_t dialogIndex = 0;
    for (const engine::Ref<AI::Combat::CombatAI>& listed : _soldiersToAdd)
    {
        AI::Combat::CombatAI* soldier = listed.Get();
        Characters::Character* character = soldier ? soldier->FightingCharacter() : nullptr;
        if (!character || !character->Health().IsAlive())
            continue;
        squad->AddNewSoldier(*soldier);
        // Goes on instead of leaving the loop, so soldiers beyond the last line still join.
        if (dialogIndex >= _dialogsToSay.size())
            continue;
        // The index advances even when the entry is empty, so an empty entry makes its soldier
        // join silently and the next soldier takes the following line.
        const Dialogs::DialogData* dialog = _dialogsToSay[dialogIndex++].Get();
        if (dialog && _speechBubbleCreator)
            _speechBubbleCreator->CreateSpeechBubble(*dialog, *character);
    }
    if (engine::GameObject* object = _gameObjectToActivate.Get())
        object->SetActive(true);
    // Done once after the loop, so that the new layout takes in all the soldiers added.
    squad->RecalculateSquadSoldierOffsets();
}

void AddSoldierToSquadAfterEnemySquadDied::OnDestroy()
{
    // Kept for the scene's life; only this component going first ends it.
    if (Combat::CombatSquad* squad = _squadToKill.Get())
        squad->WholeSquadDied().UnsubscribeAll(this);
}

void AddSoldierToSquadAfterEnemySquadDied::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_soldiersToAdd", _soldiersToAdd);
    visitor("_dialogsToSay", _dialogsToSay);
    visitor("_squadToKill", _squadToKill);
    visitor("_squadToAdd", _squadToAdd);
    visitor("_gameObjectToActivate", _gameObjectToActivate);
}

} // namespace Quorvane::Level::Intro
