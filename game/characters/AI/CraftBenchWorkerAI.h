#pragma once

#include "engine/core/Ref.h"
#include "game/characters/AI/Contracts/CharacterAI.h"

namespace Quorvane::CraftBenches
{
class CraftBenchData;
}

namespace Quorvane::Characters
{

// The brain of a craft-bench worker: serves the bench its data names.
class CraftBenchWorkerAI final : public CharacterAI
{
public:
    void SetCraftBenchData(engine::Ref<CraftBenches::CraftBenchData> data) { _craftBenchData = std::move(data); }
    CraftBenches::CraftBenchData* CraftBenchData() const { return _craftBenchData.Get(); }

protected:
    void OnInitialized() override {}
    void OnLogicBecameEnabled() override {}
    void OnLogicBecameDisabled() override {}

private:
    engine::Ref<CraftBenches::CraftBenchData> _craftBenchData;
};

} // namespace Quorvane::Characters
