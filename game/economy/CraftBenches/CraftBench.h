#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::UI
{
class FloatingWindowsCanvas;
}

namespace Quorvane::CraftBenches
{

class CraftBenchData;

// A bench where a bench worker crafts ordered items. So far it stands as the job registry sees it: it is
// constructed and initialised with the scene, never opened yet, and loads no orders.
class CraftBench : public engine::Component
{
public:
    using OpenedEvent = engine::Event<CraftBench&>;

    void Construct(engine::Ref<UI::FloatingWindowsCanvas> floatingWindows,
                   engine::Ref<MetaStorages::IMetaStorage> metaStorage,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem);
    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    bool IsOpened() const { return false; }
    OpenedEvent& BecameOpened() { return _becameOpened; }
    CraftBenchData* BenchData() const { return _benchData.Get(); }
    void LoadDataAndStartWork() {}

    UI::FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CraftBenchData> _benchData;
    engine::Ref<UI::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    bool _initialized = false;
    OpenedEvent _becameOpened;
};

} // namespace Quorvane::CraftBenches
