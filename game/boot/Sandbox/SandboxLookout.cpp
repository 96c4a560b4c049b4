/*
 * Ties a panel's visibility to a trigger zone through two events. Awake checks both references,
 * shows the panel and subscribes; from then on the zone's first entry hides the panel and its last
 * exit shows it again. OnDestroy takes the subscriptions back.
 */
#include "game/boot/Sandbox/SandboxLookout.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "game/core/Triggers/PlayerTrigger.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Boot
{

void SandboxLookout::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_zone", _zone);
    visitor("_panel", _panel);
}

void SandboxLookout::Awake()
{
    if (!_zone || !_panel)
    {
        // With both references missing, the message names _zone.
        const std::string message =
            "SandboxLookout '" + GetGameObject().Name() + "' has no " + (_zone ? "_panel" : "_zone");
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    // The panel is initialised before its first use, and shown without a fade as the starting
    // state.
    _panel->Initialize();
    _panel->ShowImmediate();
    _zone->FirstItemEntered().Subscribe(this, &SandboxLookout::OnFirstEntered);
    _zone->LastItemExited().Subscribe(this, &SandboxLookout::OnLastExited);
}

void SandboxLookout::OnDestroy()
{
    // The zone may be unset or already destroyed here, for instance when the scene is torn down.
    if (Triggers::PlayerTrigger* zone = _zone.Get())
    {
        zone->FirstItemEntered().UnsubscribeAll(this);
        zone->LastItemExited().UnsubscribeAll(this);
    }
}

void SandboxLookout::OnFirstEntered(Characters::Player&)
{
    if (Displayer::CanvasGroupDisplayer* panel = _panel.Get())
        panel->Hide();
}

void SandboxLookout::OnLastExited(Characters::Player&)
{
    if (Displayer::CanvasGroupDisplayer* panel = _panel.Get())
        panel->Show();
}

} // namespace Quorvane::Boot
