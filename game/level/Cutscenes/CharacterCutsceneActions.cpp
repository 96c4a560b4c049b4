/*
 * Turns numbered interactions into calls on one character. ActivateInteraction checks the number
 * against the table built in the constructor, has TryInitialize fetch the character, and then
 * switches to the matching action. Actions read their single argument from parameter 0, with the
 * object-typed ones going through ObjectParameter or TransformParameter for the type check.
 * TryInitialize also subscribes to the character's death, which fires the configured follow-up
 * interactions, and OnDestroy removes that subscription.
 */
#include "game/level/Cutscenes/CharacterCutsceneActions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/DefaultTransformPositionProvider.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Level::Cutscenes
{

using Interactions::ActivationParameters;
using Interactions::InteractionInfo;

// The table is both the list handed out by GetAllInteractions and the set of numbers
// ActivateInteraction accepts, so a new command needs an entry here as well as a case in the
// switch. Separators are nameless entries that share one ID.
CharacterCutsceneActions::CharacterCutsceneActions()
    : _interactions{
          InteractionInfo{"Move To Point", MOVE_TO_POINT_ID, {{"Target Point", "Transform"}}},
          InteractionInfo{"Teleport To Point", TELEPORT_TO_POINT_ID, {{"Teleport Point", "Transform"}}},
          InteractionInfo{"", SEPARATOR_ID, {}},
          InteractionInfo{"Set Speed Multiplier", SET_SPEED_MULTIPLIER_ID, {{"Speed Multiplier", "float"}}},
          InteractionInfo{"Remove Speed Multiplier", REMOVE_SPEED_MULTIPLIER_ID, {}},
          InteractionInfo{"", SEPARATOR_ID, {}},
          InteractionInfo{"Play Dialog", PLAY_DIALOG_ID, {{"Dialog", "DialogData"}}},
          InteractionInfo{"Look At Point", LOOK_AT_POINT_ID, {{"Look Point", "Transform"}}},
          InteractionInfo{"Set AI Enabled", SET_AI_ENABLED_ID, {{"AI Enabled", "bool"}}},
          InteractionInfo{"", SEPARATOR_ID, {}},
          InteractionInfo{"Spawn Character", SPAWN_ID, {}},
          InteractionInfo{"Add To Squad", ADD_TO_SQUAD_ID, {{"Squad", "CombatSquad"}}},
      }
{
}

CharacterCutsceneActions::~CharacterCutsceneActions() = default;

void CharacterCutsceneActions::ActivateInteraction(int interactionId, ActivationParameters parameters)
{
    // Separators are in the table but are no commands, so 999999 is refused like an unlisted
    // number such as 3.
    bool known = false;
    for (const InteractionInfo& info : _interactions)
        known = known || (info.ID != SEPARATOR_ID && static_cast<int>(info.ID) == interactionId);
    // The number is tested first, so an unknown one never makes the provider create a character.
    if (!known || !TryInitialize())
        return;
    Characters::Character& character = *_character;
    switch (static_cast<std::uint32_t>(interactionId))
    {
    case MOVE_TO_POINT_ID:
        if (engine::Transform* point = TransformParameter(parameters, interactionId))
            character.MoveToPoint(*point);
        break;
    case TELEPORT_TO_POINT_ID:
        if (engine::Transform* point = TransformParameter(parameters, interactionId))
        {
            // Movement is stopped before he is placed, so that an earlier move order is not still
            // in force at the new spot.
            if (Characters::CharacterMovementBase* movement = character.Movement())
                movement->ForceStopMovement();
            character.TeleportToPoint(*point);
        }
        break;
    case SET_SPEED_MULTIPLIER_ID:
        // The factor is registered under this component as its key, and the remove command uses
        // the same key. It therefore takes back this component's own factor and not one registered
        // under another key.
        if (Characters::CharacterMovementBase* movement = character.Movement())
            movement->MovementSpeedMultiplier().AddMultiplier(this, parameters.GetParameter(0, this).FloatValue);
        break;
    case REMOVE_SPEED_MULTIPLIER_ID:
        if (Characters::CharacterMovementBase* movement = character.Movement())
            movement->MovementSpeedMultiplier().RemoveMultiplier(this);
        break;
    case PLAY_DIALOG_ID:
        // The argument is resolved before the service is looked up, so a reference of the wrong
        // type is reported even when no bubble creator is present.
        if (const Dialogs::DialogData* dialog =
                ObjectParameter<Dialogs::DialogData>(parameters, interactionId, "DialogData"))
            if (auto* bubbles = Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>())
                bubbles->CreateSpeechBubble(*dialog, character);
        break;
    case LOOK_AT_POINT_ID:
        if (engine::Transform* point = TransformParameter(parameters, interactionId))
            LookAtPoint(*point);
        break;
    case SET_AI_ENABLED_ID:
        if (Characters::CharacterAI* ai = character.GetCharacterAI())
        {
            if (parameters.GetParameter(0, this).BoolValue)
                ai->EnableLogic();
            else
                ai->DisableLogic();
        }
        break;
    case SPAWN_ID: break; // obtaining the character was all
    case ADD_TO_SQUAD_ID: AddToSquad(parameters, interactionId); break;
    // Not reached as things stand: the table check above lets through only numbers that have a
    // case.
    default: break;
    }
}

// Returns true only when _character is set, which the actions rely on when they dereference it.
bool CharacterCutsceneActions::TryInitialize()
{
    // Both are tested because _initialized stays true for good. If the character reference has
    // become null, the provider is asked again and the new character's death is followed as well.
    if (_initialized && _character)
        return true;
    // Looked up until one is found and then kept, so a provider added to the object later is still
    // picked up by the next command.
    if (!_characterProvider)
        _characterProvider = engine::Ref<ICharacterProvider>(GetGameObject().GetComponent<CharacterProviderBase>());
    ICharacterProvider* provider = _characterProvider.Get();
    if (!provider)
        return false;
    Characters::Character& character = provider->GetCharacter();
    _character.Reset(&character);
    _initialized = true;
    character.Health().Died().Subscribe(this, &CharacterCutsceneActions::OnCharacterDied);
    return true;
}

// _character is not cleared here, so later commands still reach the dead character for as long as
// his object exists.
void CharacterCutsceneActions::OnCharacterDied(Combat::Health::IDamageable&)
{
    Interactions::InteractionActivationData::ActivateMultipleSafe(_onCharacterDied, this);
}

// Separates a missing argument, which gives null and is passed over by the callers, from one of
// the wrong type, which is reported. An object named Gate sent to command 200 gives "got 'Gate' as
// parameter 0 of interaction 200, which is no CombatSquad".
template <class T>
T* CharacterCutsceneActions::ObjectParameter(const ActivationParameters& parameters, int interactionId,
                                             const char* typeName) const
{
    engine::Object* object = parameters.GetParameter(0, this).ObjectReference.Get();
    if (!object)
        return nullptr;
    if (T* typed = dynamic_cast<T*>(object))
        return typed;
    // No return follows, so this relies on ThrowMisconfigured never coming back.
    Helpers::ThrowMisconfigured(*this, "CharacterCutsceneActions",
                                "got '" + object->Name() + "' as parameter 0 of interaction " +
                                    std::to_string(interactionId) + ", which is no " + typeName);
}

// The scene object has to be tried first, because ObjectParameter would report it as being no
// Transform.
engine::Transform* CharacterCutsceneActions::TransformParameter(const ActivationParameters& parameters,
                                                                int interactionId) const
{
    // A scene object stands for its transform.
    if (auto* object = dynamic_cast<engine::GameObject*>(parameters.GetParameter(0, this).ObjectReference.Get()))
        return &object->GetTransform();
    return ObjectParameter<engine::Transform>(parameters, interactionId, "Transform");
}

// Expects TryInitialize to have succeeded. A character without a visual or a head that can look is
// left alone.
void CharacterCutsceneActions::LookAtPoint(engine::Transform& point)
{
    Characters::CharacterVisual* visual = _character->Visual();
    Characters::HeadLookAt* head = nullptr;
    if (!visual || !visual->TryGetHeadLookAt(head) || !head)
        return;
    engine::GameObject& pointObject = point.GetGameObject();
    // The head follows a position provider, not a transform. A point without one gets a default
    // provider added, which stays on it, so a second look at the same point finds and reuses it.
    auto* target = pointObject.GetComponent<Characters::IPositionProvider>();
    if (!target)
        target = &pointObject.AddComponent<Characters::DefaultTransformPositionProvider>();
    head->SetLookTarget(*target, _headLookTime);
}

// The squad argument is read before the other tests, so a wrong type is reported even for a
// character who could not join.
void CharacterCutsceneActions::AddToSquad(const ActivationParameters& parameters, int interactionId)
{
    Combat::CombatSquad* squad = ObjectParameter<Combat::CombatSquad>(parameters, interactionId, "CombatSquad");
    Combat::CharacterCombat* combat = _character->Combat();
    // A character who is already a member is skipped, so repeating the command does not add him
    // twice.
    if (!squad || !combat || squad->HasMember(*combat))
        return;
    // Squads take only a CombatAI. The cast gives null both for another kind of AI and for no AI
    // at all.
    auto* soldier = dynamic_cast<AI::Combat::CombatAI*>(_character->GetCharacterAI());
    if (!soldier)
        return;
    squad->AddNewSoldier(*soldier);
    // Comes after the addition so that the new soldier is counted in the offsets.
    squad->RecalculateSquadSoldierOffsets();
}

// The reference is null if no command ever obtained a character or if he has gone, and then there
// is nothing to unsubscribe. The base class is called last.
void CharacterCutsceneActions::OnDestroy()
{
    if (Characters::Character* character = _character.Get())
        character->Health().Died().Unsubscribe(this, &CharacterCutsceneActions::OnCharacterDied);
    Interactions::Interaction::OnDestroy();
}

// The interaction table is not visited, because the constructor builds it from fixed entries.
void CharacterCutsceneActions::Reflect(engine::FieldVisitor& visitor)
{
    Interactions::Interaction::Reflect(visitor);
    visitor("_headLookTime", _headLookTime);
    visitor("_onCharacterDied", _onCharacterDied);
}

} // namespace Quorvane::Level::Cutscenes
