#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/Triggers/CharacterTrigger.h"

#include <vector>

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::Triggers
{

// Watches which members of a squad are inside a character trigger, and tells when the whole squad is inside and
// when that ends. Members that die are dropped, so the members still alive can complete the squad.
class WholeSquadTrigger final : public engine::Component
{
public:
    using SquadEvent = engine::Event<Combat::CombatSquad&>;
    using MemberEvent = engine::Event<Combat::CharacterCombat&>;

    // Before the trigger starts (Initialize needs the squad); ignored once initialised.
    void Construct(Combat::CombatSquad& squad);
    // Runs when the scene starts; later calls do nothing.
    void Initialize();

    Combat::CombatSquad* Squad() const { return _squad.Get(); }

    SquadEvent& AllSquadEntered() { return _allSquadEntered; }
    SquadEvent& SquadExited() { return _squadExited; }
    MemberEvent& SquadMemberEntered() { return _squadMemberEntered; }
    MemberEvent& SquadMemberExited() { return _squadMemberExited; }
    MemberEvent& SquadMemberDied() { return _squadMemberDied; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    void OnCharacterEntered(Characters::Character& character);
    void OnCharacterExited(Characters::Character& character);
    void OnMemberDied(Combat::CharacterCombat& member);
    int IndexOf(const Combat::CharacterCombat& member) const;
    void CheckAllInside();
    void CheckExited();

    engine::Ref<Combat::CombatSquad> _squad;
    engine::Ref<CharacterTrigger> _trigger;
    std::vector<engine::Ref<Combat::CharacterCombat>> _enteredCharacters;
    bool _allInside = false;
    bool _initialized = false;
    SquadEvent _allSquadEntered;
    SquadEvent _squadExited;
    MemberEvent _squadMemberEntered;
    MemberEvent _squadMemberExited;
    MemberEvent _squadMemberDied;
};

} // namespace Quorvane::Triggers
