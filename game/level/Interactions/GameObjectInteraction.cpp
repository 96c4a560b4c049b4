/*
 * Turns a command id into a change of a scene object's own active flag. ActivateInteraction picks
 * the target, either the interaction's own object or the one OtherGameObject reads from the
 * parameters, and passes it to SetGameObjectActive or ToggleGameObject. Those two check for a
 * missing target, so the dispatch hands on whatever it found. The table from the constructor
 * describes the same ids for the menus, and nothing but care keeps it in step with the switch.
 */
#include "game/level/Interactions/GameObjectInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::Interactions
{

// The parameter order must match the indices the switch reads: "Set Other GameObject Active" lists
// the object first and the flag second, and its case reads them at 0 and 1.
GameObjectInteraction::GameObjectInteraction()
    : _interactions{
          InteractionInfo("Enable GameObject", ENABLE_GO_ID),
          InteractionInfo("Disable GameObject", DISABLE_GO_ID),
          InteractionInfo("Set GameObject Active", SET_GO_ACTIVE, {ParameterData{"IsActive", "bool"}}),
          InteractionInfo("Toggle GameObject Active", TOGGLE_GO_ID),
          InteractionInfo::Separator(),
          InteractionInfo("Enable OtherGame Object", ENABLE_OTHER_GO, {ParameterData{"Game Object", "GameObject"}}),
          InteractionInfo("Disable OtherGame Object", DISABLE_OTHER_GO, {ParameterData{"Game Object", "GameObject"}}),
          InteractionInfo("Set Other GameObject Active", SET_OTHER_GO_ACTIVE,
                          {ParameterData{"Game Object", "GameObject"}, ParameterData{"IsActive", "bool"}}),
          InteractionInfo("Toggle OtherGame Object", TOGGLE_OTHER_GO, {ParameterData{"Game Object", "GameObject"}}),
      }
{
}

void GameObjectInteraction::ActivateInteraction(int interactionId, ActivationParameters parameters)
{
    switch (interactionId)
    {
    case ENABLE_GO_ID: SetGameObjectActive(&GetGameObject(), true); break;
    case DISABLE_GO_ID: SetGameObjectActive(&GetGameObject(), false); break;
    case SET_GO_ACTIVE: SetGameObjectActive(&GetGameObject(), parameters.GetParameter(0, this).BoolValue); break;
    case TOGGLE_GO_ID: ToggleGameObject(&GetGameObject()); break;
    case ENABLE_OTHER_GO: SetGameObjectActive(OtherGameObject(parameters), true); break;
    case DISABLE_OTHER_GO: SetGameObjectActive(OtherGameObject(parameters), false); break;
    case SET_OTHER_GO_ACTIVE:
    {
        engine::GameObject* other = OtherGameObject(parameters);
        SetGameObjectActive(other, parameters.GetParameter(1).BoolValue);
        break;
    }
    case TOGGLE_OTHER_GO: ToggleGameObject(OtherGameObject(parameters)); break;
    // An unknown id, the separator's included, changes nothing.
    default: break;
    }
}

void GameObjectInteraction::SetGameObjectActive(engine::GameObject* gameObject, bool active)
{
    // Null is tested first, since IsDestroyed is called through the pointer.
    if (!gameObject || gameObject->IsDestroyed())
    {
        engine::Log::Error("Trying To Set GameObject Active, But GameObject is NULL", this);
        return;
    }
    gameObject->SetActive(active);
}

void GameObjectInteraction::ToggleGameObject(engine::GameObject* gameObject)
{
    if (!gameObject || gameObject->IsDestroyed())
    {
        engine::Log::Error("Trying To Toggle GameObject Active, But GameObject is NULL", this);
        return;
    }
    // Under an inactive parent, an object whose own flag is on is switched off here, although it
    // was not showing.
    gameObject->SetActive(!gameObject->ActiveSelf());
}

engine::GameObject* GameObjectInteraction::OtherGameObject(const ActivationParameters& parameters) const
{
    return parameters.GetParameter(0, this).ObjectItem<engine::GameObject>(this, 0);
}

} // namespace Quorvane::Interactions
