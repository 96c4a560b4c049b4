#include "game/characters/AI/Contracts/CharacterAI.h"

#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters
{

void CharacterAI::EnableLogic()
{
    SetEnabled(true);
    OnLogicBecameEnabled();
}

void CharacterAI::DisableLogic()
{
    SetEnabled(false);
    OnLogicBecameDisabled();
}

void CharacterAI::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    OnInitialized();
}

void CharacterAI::Construct(Character& character, engine::Ref<WorldJobs::ILevelWorldJobs> levelWorldJobs,
                            engine::Ref<IRestPointProvider> restPointProvider)
{
    _character.Reset(&character);
    _levelWorldJobs = std::move(levelWorldJobs);
    _restPointProvider = std::move(restPointProvider);
}

} // namespace Quorvane::Characters
