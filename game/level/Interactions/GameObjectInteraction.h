#pragma once

#include "game/level/Interactions/Contracts/Interaction.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Interactions
{

// Switches scene objects on and off: its own object, or one given as the command's first parameter. Only the
// object's own flag is set; whether it shows also depends on its parents.
class GameObjectInteraction final : public Interaction
{
public:
    static constexpr int ENABLE_GO_ID = 0;
    static constexpr int DISABLE_GO_ID = 1;
    static constexpr int TOGGLE_GO_ID = 2;
    static constexpr int SET_GO_ACTIVE = 3;
    static constexpr int ENABLE_OTHER_GO = 10;
    static constexpr int DISABLE_OTHER_GO = 11;
    static constexpr int TOGGLE_OTHER_GO = 12;
    static constexpr int SET_OTHER_GO_ACTIVE = 13;

    GameObjectInteraction();

    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    // A parameter that references anything but a scene object is a wiring error (ParameterCastError).
    void ActivateInteraction(int interactionId, ActivationParameters parameters) override;

    // Null logs an error and changes nothing.
    void SetGameObjectActive(engine::GameObject* gameObject, bool active);
    // Inverts the object's own flag, whatever its parents; null logs an error and changes nothing.
    void ToggleGameObject(engine::GameObject* gameObject);

private:
    engine::GameObject* OtherGameObject(const ActivationParameters& parameters) const;

    std::vector<InteractionInfo> _interactions;
};

} // namespace Quorvane::Interactions
