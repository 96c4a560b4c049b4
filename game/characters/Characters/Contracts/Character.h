#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/Contracts/CharacterHealth.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace Quorvane::Combat
{
class CharacterCombat;
}

namespace Quorvane::Characters::Animations
{
class CharacterAnimator;
}

namespace Quorvane::Characters::Visual
{
class CharacterVisual;
}

namespace Quorvane::Characters
{

// An actor of the game: the hero, workers, soldiers, enemies, bosses, the dragon. This is the part the trigger
// volumes and squads rely on: its logic switch and its optional combat component.
class Character : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Each does nothing when the logic is already in that state.
    void EnableLogic() override;
    void DisableLogic() override;
    void Initialize() override {}

    bool IsLogicEnabled() const { return _logicEnabled; }
    // The fighting component, or null for characters that do not fight.
    Combat::CharacterCombat* Combat() const;
    // The driver of the character's animator, or null when none is set.
    Characters::Animations::CharacterAnimator* CharacterAnimator() const;
    // The character's look, or null when none is set.
    Characters::Visual::CharacterVisual* Visual() const;
    CharacterHealth& Health() { return _health; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<Characters::Animations::CharacterAnimator> _characterAnimator;
    engine::Ref<Characters::Visual::CharacterVisual> _characterVisual;
    CharacterHealth _health;
    engine::Ref<Combat::CharacterCombat> _combat;
    bool _logicEnabled = false;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Characters
