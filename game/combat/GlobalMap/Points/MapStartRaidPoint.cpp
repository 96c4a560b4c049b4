/*
 * Presents a raid group as a point that can be tapped. The group is required, while the label and
 * glow are optional and tested at each use. The enabled state has two sources:
 * UpdateCompletedCount sets it from the completion record, and TryActivateGlowFor can only turn it
 * on, so the count has to run first if a pending raid is to stay open to taps.
 */
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/Map/Contracts/RaidMapPointUI.h"

namespace Quorvane::Map
{

namespace
{
// AllRaidsAsList returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<engine::Ref<Core::Raids::StaticRaidData>> NoRaids;
}

void MapStartRaidPoint::Awake()
{
    RequireGroup();
}

void MapStartRaidPoint::RequireGroup() const
{
    if (!_raids)
        Helpers::ThrowMisconfigured(*this, "MapStartRaidPoint", "has no _raids");
}

void MapStartRaidPoint::Initialize()
{
    // Checked here too, so the dereference below does not depend on Awake having run.
    RequireGroup();
    if (UI::Map::RaidMapPointUI* ui = _ui.Get())
        ui->SetName(_raids->FancyGroupName());
    if (engine::ParticleSystem* glow = _activeRaidGlow.Get())
    {
        glow->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        glow->Clear();
    }
}

void MapStartRaidPoint::Activate()
{
    // The click sounds even when there is no map or group to send the request to.
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    if (IGlobalMap* map = _globalMap.Get(); map && _raids)
        map->RequestStartRaid(*_raids);
}

bool MapStartRaidPoint::HasRaid(const Core::Raids::StaticRaidData* raid) const
{
    // A null raid gives false, which TryActivateGlowFor relies on to clear the glow.
    return raid && _raids && _raids->HasRaid(raid);
}

bool MapStartRaidPoint::HasCompletedRaids(const Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer) const
{
    // Stops at the first completed raid, while UpdateCompletedCount needs the full number.
    for (const auto& raid : AllRaidsAsSpan())
        if (globalGameRaidsPlayer.RaidCompletedByPlayerAtLeastOnce(raid.Get()))
            return true;
    return false;
}

void MapStartRaidPoint::SetRaidEnabled(bool enabled)
{
    // Kept in a field so that RaidEnabled answers even without a collider or label.
    _raidEnabled = enabled;
    if (engine::Collider* collider = ClickCollider())
        collider->SetEnabled(enabled);
    if (UI::Map::RaidMapPointUI* ui = _ui.Get())
        ui->SetRaidEnabled(enabled);
}

void MapStartRaidPoint::UpdateCompletedCount(const Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer)
{
    int completed = 0;
    const auto raids = AllRaidsAsSpan();
    for (const auto& raid : raids)
        if (globalGameRaidsPlayer.RaidCompletedByPlayerAtLeastOnce(raid.Get()))
            ++completed;
    // With 2 of 5 raids completed the point is enabled and the label gets 2 and 5. With 0 it is
    // disabled, even if the glow had enabled it earlier.
    SetRaidEnabled(completed > 0);
    if (UI::Map::RaidMapPointUI* ui = _ui.Get())
        ui->SetCompletedCount(completed, static_cast<int>(raids.size()));
}

bool MapStartRaidPoint::HasRaidWithScene(const Core::SceneData& sceneData) const
{
    // Scenes are compared by address, and empty raid entries are skipped.
    for (const auto& raid : AllRaidsAsSpan())
        if (raid && raid->RaidScene().Get() == &sceneData)
            return true;
    return false;
}

void MapStartRaidPoint::TryActivateGlowFor(const Core::Raids::StaticRaidData* raidData)
{
    engine::ParticleSystem* glow = _activeRaidGlow.Get();
    if (HasRaid(raidData))
    {
        if (glow)
            glow->Play();
        // Needed because a pending raid may sit in a group with no completed raid, which the count
        // has just disabled.
        SetRaidEnabled(true);
        return;
    }
    if (glow)
    {
        glow->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        glow->Clear();
    }
}

std::span<const engine::Ref<Core::Raids::StaticRaidData>> MapStartRaidPoint::AllRaidsAsSpan() const
{
    // Without a group the span is empty, so the loops over it find no completed raid and no scene,
    // and the count is 0 of 0.
    return _raids ? _raids->Raids() : std::span<const engine::Ref<Core::Raids::StaticRaidData>>{};
}

const std::vector<engine::Ref<Core::Raids::StaticRaidData>>& MapStartRaidPoint::AllRaidsAsList() const
{
    return _raids ? _raids->RaidsAsList() : NoRaids;
}

void MapStartRaidPoint::Reflect(engine::FieldVisitor& visitor)
{
    MapInteractablePoint::Reflect(visitor);
    visitor("_raids", _raids);
    visitor("_ui", _ui);
    visitor("_activeRaidGlow", _activeRaidGlow);
}

} // namespace Quorvane::Map
