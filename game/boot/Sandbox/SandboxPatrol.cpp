/*
 * Walks a character round a ring of points, one movement order per point. Start validates the
 * points and sends the first order; Update waits until the character stands at the current point
 * with the right facing, then advances _current and sends the next. The component disables itself
 * when there is nothing to walk or the character is dead or gone.
 */
#include "game/boot/Sandbox/SandboxPatrol.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include <string>

namespace Quorvane::Boot
{

void SandboxPatrol::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_character", _character);
    visitor("_points", _points);
}

engine::Transform* SandboxPatrol::CurrentPoint() const
{
    return _points.empty() ? nullptr : _points[_current].Get();
}

void SandboxPatrol::Start()
{
    // Points are checked before the character, so an empty slot is an error even when no character
    // is set. Later code dereferences the points relying on this check.
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        if (_points[i])
            continue;
        const std::string message =
            "SandboxPatrol '" + GetGameObject().Name() + "' has no transform at _points[" + std::to_string(i) + "]";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    if (!_character || _points.empty())
    {
        SetEnabled(false);
        return;
    }
    _current = 0;
    SendToCurrent();
}

// Needs a live _character and at least one point; both callers check this first. A character
// without a movement gets no order.
void SandboxPatrol::SendToCurrent()
{
    Characters::CharacterMovementBase* movement = _character->Movement();
    const engine::Transform& point = *_points[_current];
    if (movement)
        movement->MoveTo(point.Position(), point.Forward());
}

void SandboxPatrol::Update()
{
    Characters::Character* character = _character.Get();
    if (!character || !character->Health().IsAlive())
    {
        SetEnabled(false);
        return;
    }
    // Without a movement the patrol stays enabled and looks again next frame.
    Characters::CharacterMovementBase* movement = character->Movement();
    if (!movement)
        return;
    const engine::Transform& point = *_points[_current];
    if (!movement->IsStandingAtAndFacing(point.Position(), point.Forward()))
        return;
    // The modulo closes the ring: with three points the index runs 0, 1, 2, 0. With a single point
    // it stays 0 and the same order is sent again.
    _current = (_current + 1) % _points.size();
    SendToCurrent();
}

} // namespace Quorvane::Boot
