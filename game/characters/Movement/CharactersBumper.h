#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Characters
{

class Character;

// Lets a character bump the others its trigger touches: each one entering is bumped with the main character's
// position and velocity and told it collides with another; leaving, it is told the collision ended. The main
// character, inside its own trigger, is neither bumped nor told anything.
class CharactersBumper final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Both fields are required: a missing one is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharacterEntered(Character& character);
    void OnCharacterExited(Character& character);

    engine::Ref<Character> _mainCharacter;
    engine::Ref<Triggers::CharacterTrigger> _characterTrigger;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
