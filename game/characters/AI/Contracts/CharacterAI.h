#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace Quorvane::WorldJobs
{
class ILevelWorldJobs;
}

namespace Quorvane::Characters
{

class Character;

// The brain of a character that is not steered by the player. Level flow pauses and resumes it through
// EnableLogic and DisableLogic, which run the hooks; the character's own switch only flips the component's flag.
// The base raises neither logic event: kinds that need them raise them.
class CharacterAI : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Component on, then OnLogicBecameEnabled.
    void EnableLogic() override;
    // Component off, then OnLogicBecameDisabled.
    void DisableLogic() override;
    // OnInitialized the first time only.
    void Initialize() override;

    void Construct(Character& character, engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                   engine::Ref<IRestPointProvider> restPointProvider);
    bool IsInitialized() const { return _initialized; }
    // The character's Initialize marks the AI initialised itself before it runs the hook.
    void MarkInitialized() { _initialized = true; }
    void RunOnInitialized() { OnInitialized(); }

    Character* GetCharacter() const { return _character.Get(); }
    WorldJobs::ILevelWorldJobs* LevelWorldJobs() const { return _levelWorldJobs.Get(); }
    IRestPointProvider* RestPointProvider() const { return _restPointProvider.Get(); }

protected:
    virtual void OnInitialized() = 0;
    virtual void OnLogicBecameEnabled() = 0;
    virtual void OnLogicBecameDisabled() = 0;

private:
    bool _initialized = false;
    engine::Ref<Character> _character;
    engine::Ref<WorldJobs::ILevelWorldJobs> _levelWorldJobs;
    engine::Ref<IRestPointProvider> _restPointProvider;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Characters
