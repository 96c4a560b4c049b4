#pragma once

#include "engine/core/Ref.h"
#include "game/level/Interactions/Contracts/Interaction.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include <cstdint>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Level::Cutscenes
{

class ICharacterProvider;

// Numbered commands for the character of the provider on the same object, sent by cut-scene signals or any
// interaction list: walk or teleport to a point, a speed factor of its own, a dialog, a look, the AI switch, the
// character's creation and joining a squad. The first command obtains the character (the provider may make him
// then) and follows his death, which runs `_onCharacterDied`; without a provider a command does nothing and the
// next one looks again. A command whose argument is missing does nothing; one of the wrong type is a content error.
class CharacterCutsceneActions final : public Interactions::Interaction
{
public:
    static constexpr std::uint32_t MOVE_TO_POINT_ID = 1;
    static constexpr std::uint32_t TELEPORT_TO_POINT_ID = 2;
    static constexpr std::uint32_t SET_SPEED_MULTIPLIER_ID = 11;
    static constexpr std::uint32_t REMOVE_SPEED_MULTIPLIER_ID = 12;
    static constexpr std::uint32_t PLAY_DIALOG_ID = 21;
    static constexpr std::uint32_t LOOK_AT_POINT_ID = 22;
    static constexpr std::uint32_t SET_AI_ENABLED_ID = 23;
    static constexpr std::uint32_t SPAWN_ID = 100;
    static constexpr std::uint32_t ADD_TO_SQUAD_ID = 200;
    static constexpr std::uint32_t SEPARATOR_ID = 999999;

    CharacterCutsceneActions();
    ~CharacterCutsceneActions() override;

    const std::vector<Interactions::InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    void ActivateInteraction(int interactionId, Interactions::ActivationParameters parameters) override;

    // Null until a command has obtained him.
    Characters::Character* Character() const { return _character.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    bool TryInitialize();
    void OnCharacterDied(Combat::Health::IDamageable& health);
    // The first argument's object as a T; null when absent. A reference of another type is a content error.
    template <class T>
    T* ObjectParameter(const Interactions::ActivationParameters& parameters, int interactionId,
                       const char* typeName) const;
    engine::Transform* TransformParameter(const Interactions::ActivationParameters& parameters,
                                          int interactionId) const;
    void LookAtPoint(engine::Transform& point);
    void AddToSquad(const Interactions::ActivationParameters& parameters, int interactionId);

    // How long the head keeps looking at a point of "Look At Point". [Units: s]
    float _headLookTime = 2.0f;
    std::vector<Interactions::InteractionActivationData> _onCharacterDied;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<Characters::Character> _character;
    bool _initialized = false;
    std::vector<Interactions::InteractionInfo> _interactions;
};

} // namespace Quorvane::Level::Cutscenes
