#include "game/economy/CraftBenches/CraftBench.h"

#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

#include <utility>

namespace Quorvane::CraftBenches
{

void CraftBench::Construct(engine::Ref<UI::FloatingWindowsCanvas> floatingWindows,
                           engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                           engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    _floatingWindows = std::move(floatingWindows);
    _metaStorage = std::move(metaStorage);
    _saveLoadSystem = std::move(saveLoadSystem);
}

void CraftBench::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_benchData", _benchData);
}

} // namespace Quorvane::CraftBenches
