#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class WorkType;
} // namespace Quorvane::Characters

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::InteractionZones
{

class InteractionZoneVisual;

// The patch of ground where a character works: it watches the characters inside its trigger, picks one as its
// desired character (the hero before workers, and only a character who can do every required work type) and
// turns his presence into the job events its owner listens to. Its per-frame work runs only while it has a
// desired character.
//
// The owner calls Initialize once, then switches the logic and shows or hides the zone. The trigger sits on an
// object of its own: switching the trigger's logic switches that object.
class InteractionZone : public engine::Component, public Triggers::ILogicEnableableDisableable, public IInteractionZone
{
public:
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // The trigger on, then LogicBecameEnabled.
    void EnableLogic() override;
    // The trigger off (everybody inside leaves), the parts back to their scale, the desired character dropped,
    // then LogicBecameDisabled.
    void DisableLogic() override;
    // Once; later calls do nothing.
    void Initialize() override;

    void Show();
    void ShowImmediate();
    void Hide();
    void HideImmediate();

    // Switches the constraints on and appends the work types.
    void AddConstrains(const std::vector<engine::Ref<Characters::WorkType>>& constrains) override;
    void RemoveAllConstrains() override;
    // True without constraints; else only when the character can do every listed work type.
    bool CharacterWorkTypeIsValid(const Characters::Character& character) const;
    // The working point in world space.
    engine::Vector3 GetWorldTargetPoint() const override;
    // The facing direction turned into world space.
    engine::Vector3 GetWorldTargetFacingRotation() const override;

    bool HasDesiredCharacter() const override { return _hasDesiredCharacter; }
    Characters::Character* DesiredCharacter() const override { return _desiredCharacter.Get(); }
    Triggers::CharacterTrigger* CharacterTrigger() const override { return _trigger.Get(); }
    InteractionZoneVisual* Visual() const { return _visual.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void DesiredCharacterEntered(Characters::Character& character) = 0;
    virtual void DesiredCharacterExited(Characters::Character& character) = 0;

    void InvokeJobStarted();
    void InvokeJobUpdated(float passedTime);
    void InvokeJobAborted(Characters::Character& character);

    void OnDestroy() override;

private:
    void OnCharacterEntered(Characters::Character& character);
    void OnCharacterExited(Characters::Character& character);
    void Take(Characters::Character& character);
    void Drop();
    void AnimateToScaled();
    void AnimateToDefaultScale();

    engine::Ref<Triggers::CharacterTrigger> _trigger;
    engine::Ref<InteractionZoneVisual> _visual;
    // Zone-local. [Units: wu]
    engine::Vector3 _desiredLocalPosition{0.0f};
    // Zone-local direction.
    engine::Vector3 _desiredFacingRotation{0.0f, 0.0f, 1.0f};
    bool _hasConstrains = false;
    std::vector<engine::Ref<Characters::WorkType>> _workConstrains;
    engine::Ref<Characters::Character> _desiredCharacter;
    bool _hasDesiredCharacter = false;
    bool _initialized = false;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::InteractionZones
