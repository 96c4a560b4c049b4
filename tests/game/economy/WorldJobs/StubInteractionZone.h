/*
 * Stands in for a real interaction zone, with the test playing the part of the character. The
 * shared state is _desired: Start sets it, while Abort and DisableLogic clear it before they raise
 * the abort, so a handler that asks for the desired character already finds none. Constraints, the
 * logic flag and the initialise count are only recorded for the test to read and do not limit the
 * events.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/Contracts/IInteractionZone.h"

namespace QuorvaneTests
{

// A zone the test drives: Start, Work and Abort raise its three job events for a character.
class StubInteractionZone final : public engine::Component, public Quorvane::InteractionZones::IInteractionZone
{
public:
    using Character = Quorvane::Characters::Character;

    void Initialize() override { ++initializeCount; }
    void EnableLogic() override { logicEnabled = true; }
    void DisableLogic() override
    {
        logicEnabled = false;
        // The pointer is kept in a local because _desired is cleared before the event needs it.
        // With no character present, nothing is raised.
        if (Character* desired = _desired.Get())
        {
            _desired = nullptr;
            CharacterAbortedJob.Raise(*desired);
        }
    }
    void AddConstrains(const std::vector<engine::Ref<Quorvane::Characters::WorkType>>& constrains) override
    {
        constraints = constrains;
    }
    void RemoveAllConstrains() override { constraints.clear(); }
    engine::Vector3 GetWorldTargetPoint() const override { return targetPoint; }
    engine::Vector3 GetWorldTargetFacingRotation() const override { return engine::Vector3{1.0f, 0.0f, 0.0f}; }
    bool HasDesiredCharacter() const override { return _desired.Get() != nullptr; }
    Character* DesiredCharacter() const override { return _desired.Get(); }
    Quorvane::Triggers::CharacterTrigger* CharacterTrigger() const override { return trigger; }

    void Start(Character& character)
    {
        _desired = character;
        CharacterStartedJob.Raise(character);
    }
    // Leaves _desired alone, so work can be raised without a Start.
    void Work(Character& character, float deltaTime) { CharacterDoingJob.Raise(character, deltaTime); }
    void Abort(Character& character)
    {
        _desired = nullptr;
        CharacterAbortedJob.Raise(character);
    }

    bool logicEnabled = false;
    int initializeCount = 0;
    std::vector<engine::Ref<Quorvane::Characters::WorkType>> constraints;
    engine::Vector3 targetPoint{};
    Quorvane::Triggers::CharacterTrigger* trigger = nullptr;

private:
    engine::Ref<Character> _desired;
};

} // namespace QuorvaneTests
