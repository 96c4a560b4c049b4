#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/AnimationsCharacter.h"

#include <string>
#include <vector>

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Characters
{

class Character;
class WorkType;

// A place where one idle worker or resting fighter parks and plays its rest animation. It is claimed by one
// character and free for another only while its trigger holds nobody else.
class RestPoint final : public engine::Component
{
public:
    // The animator states a rest point may play.
    static constexpr const auto& RestAnimations = Helpers::AnimationsCharacter::RestAnimations;

    // Forgets the claim and initialises the trigger.
    void Initialize();
    void SetCharacter(Character* character);
    Character* StoredCharacter() const { return _storedCharacter.Get(); }
    bool IsFreeFor(const Character& character) const;
    // True when the character can do any of the admitted work types.
    bool CharacterWorkTypeIsValid(const Character& character) const;

    const std::string& RestAnimation() const { return _animationName; }
    engine::Vector3 Position() const;
    engine::Vector3 Forward() const;

    void SetRestAnimation(std::string animationName) { _animationName = std::move(animationName); }
    void SetCharactersTrigger(engine::Ref<Triggers::CharacterTrigger> trigger) { _charactersTrigger = trigger; }
    void SetConstrains(bool hasConstrains, std::vector<engine::Ref<WorkType>> onlyForWorkers);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _animationName;
    engine::Ref<Triggers::CharacterTrigger> _charactersTrigger;
    bool _hasConstrains = false;
    std::vector<engine::Ref<WorkType>> _onlyForWorkers;
    engine::Ref<Character> _storedCharacter;
};

} // namespace Quorvane::Characters
