/*
 * Connects the cut-scene player's signal event to authored lists of interactions. Initialize finds
 * the player and subscribes, OnSignalReached picks the matching entries, and OnDestroy
 * unsubscribes from the same player.
 */
#include "game/level/Cutscenes/CutsceneSignalInteractions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"

namespace Quorvane::Level::Cutscenes
{

void CutsceneSignalInteractions::Initialize()
{
    // Initialize is public and also runs from Start; without this guard a second call would
    // subscribe again.
    if (_player)
        return;
    auto* player = Core::LevelServices::GetServiceOrDefault<TimelineCutscenes::ITimelineCutscenesPlayer>();
    if (!player)
    {
        engine::Log::Warning("CutsceneSignalInteractions '" + GetGameObject().Name() +
                                 "' found no cut-scene player in the scene; its interactions never run",
                             this);
        return;
    }
    _player.Reset(player);
    player->SignalReached().Subscribe(this, &CutsceneSignalInteractions::OnSignalReached);
}

void CutsceneSignalInteractions::OnSignalReached(const TimelineCutscene& cutscene, std::string_view signalName)
{
    // The cut-scene is matched by identity and the name exactly. The loop does not stop at a
    // match, so two entries for the same signal both run, in list order.
    for (const SignalInteractions& entry : _signals)
        if (entry.Cutscene.Get() == &cutscene && entry.SignalName == signalName)
            Interactions::InteractionActivationData::ActivateMultipleSafe(entry.Interactions, this);
}

void CutsceneSignalInteractions::OnDestroy()
{
    // The player may be destroyed first; the reference is then empty and there is nothing to
    // unsubscribe from.
    if (TimelineCutscenes::ITimelineCutscenesPlayer* player = _player.Get())
        player->SignalReached().Unsubscribe(this, &CutsceneSignalInteractions::OnSignalReached);
    engine::Component::OnDestroy();
}

void CutsceneSignalInteractions::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_signals", _signals);
}

} // namespace Quorvane::Level::Cutscenes
