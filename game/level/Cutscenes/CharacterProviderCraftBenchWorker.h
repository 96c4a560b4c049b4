#pragma once

#include "engine/core/Ref.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBenchData;
}

namespace Quorvane::Level::Cutscenes
{

// A craft-bench worker made on the first request, as the provider's child at its place, serving the bench of its
// data; his AI is switched off at once unless told otherwise, and he is told to stay on that spot. A destroyed one
// is made again at the next request.
class CharacterProviderCraftBenchWorker final : public CharacterProviderBase
{
public:
    Characters::Character& GetCharacter() override;

    Characters::Visual::CharacterData* CharacterData() const { return _characterData.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Character> _craftBenchWorkerPrefab;
    engine::Ref<Characters::Visual::CharacterData> _characterData;
    engine::Ref<WorldJobs::CraftBenches::CraftBenchData> _craftBenchData;
    bool _disableAiOnSpawn = true;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Level::Cutscenes
