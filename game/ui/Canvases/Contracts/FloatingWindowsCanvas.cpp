#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"

namespace Quorvane::UI
{

CraftBenchOrderDisplay& FloatingWindowsCanvas::ShowCraftBenchDisplay(engine::Transform& followTarget)
{
    CraftBenchOrderDisplay* display = _craftBenchOrderDisplay.Get();
    if (!display)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _craftBenchOrderDisplay");
    _followTarget = engine::Ref<engine::Transform>(followTarget);
    return *display;
}

void FloatingWindowsCanvas::ShowOpenRaidWindow(engine::Transform& followTarget, Core::Raids::StaticRaidData& raid)
{
    _openRaidWindowTarget.Reset(&followTarget);
    _openRaidWindowRaid.Reset(&raid);
    _openRaidWindowShown = true;
}

void FloatingWindowsCanvas::HideOpenRaidWindow()
{
    _openRaidWindowShown = false;
}

void FloatingWindowsCanvas::Construct(MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Construct(mainMetaStorage);
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Construct(mainMetaStorage);
}

void FloatingWindowsCanvas::Initialize()
{
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Initialize();
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Initialize();
}

void FloatingWindowsCanvas::ShowHireDisplay(engine::Sprite* icon, std::string_view name,
                                            WorldResources::WorldResourceType& requiredResource, int targetAmount,
                                            engine::Transform& followTarget, HireAction onHireButtonClicked)
{
    HireWarriorDisplay* hire = _hireWarriorDisplay.Get();
    if (!hire)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _hireWarriorDisplay");
    _hireDisplayTarget.Reset(&followTarget);
    hire->Show(icon, name, requiredResource, targetAmount, std::move(onHireButtonClicked));
}

void FloatingWindowsCanvas::HideHireDisplay()
{
    if (HireWarriorDisplay* hire = _hireWarriorDisplay.Get())
        hire->Hide();
    _hireDisplayTarget.Reset();
}

void FloatingWindowsCanvas::ShowWarriorStatsDisplay(const Combat::PlayerSquad::SquadMemberData& soldierData,
                                                    Combat::PlayerSquad::SquadSoldierProgressData& currentProgressData,
                                                    engine::Transform& followTarget,
                                                    std::function<void()> onUpgradeClicked)
{
    WarriorStatsDisplay* stats = _warriorStatsDisplay.Get();
    if (!stats)
        Helpers::ThrowMisconfigured(*this, "FloatingWindowsCanvas", "has no _warriorStatsDisplay");
    _warriorStatsDisplayTarget.Reset(&followTarget);
    stats->Show(soldierData, currentProgressData, std::move(onUpgradeClicked));
}

void FloatingWindowsCanvas::HideWarriorStatsDisplay()
{
    if (WarriorStatsDisplay* stats = _warriorStatsDisplay.Get())
        stats->Hide();
    _warriorStatsDisplayTarget.Reset();
}

void FloatingWindowsCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_craftBenchOrderDisplay", _craftBenchOrderDisplay);
    visitor("_hireWarriorDisplay", _hireWarriorDisplay);
    visitor("_warriorStatsDisplay", _warriorStatsDisplay);
}

} // namespace Quorvane::UI
