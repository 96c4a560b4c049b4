/*
 * Start lays out the points, binds the first and last to their transforms and adds the line
 * renderer. Each physics step moves the points by Verlet integration and then relaxes the
 * distances between neighbours; each frame Update copies the positions to the line. The order
 * within a step matters: Relax works on the positions the integration has just produced.
 */
#include "game/level/Environment/Rope/Cable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

#include <cmath>
#include <string>

namespace Quorvane::Environment
{

void Cable::Start()
{
    engine::Transform* end = _endPoint.Get();
    if (!end)
        Helpers::ThrowMisconfigured(*this, "Cable", "has no _endPoint");
    // Rounded up, so segments are never longer than asked for: a length of 2.1 at 2 per unit gives
    // 4.2, hence 5 segments of 0.42.
    _segments = static_cast<int>(std::ceil(_cableLength * _segmentsPerUnit));
    if (_segments < 1)
        Helpers::ThrowMisconfigured(*this, "Cable",
                                    "has " + std::to_string(_segments) +
                                        " segments (_cableLength x _segmentsPerUnit, rounded up) under its minimum 1");

    // Laid straight towards the end over the rope's own length, whatever the distance; the ends then jump to
    // their transforms.
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 direction = engine::Vec::Normalized(end->Position() - start);
    const float spacing = _cableLength / static_cast<float>(_segments);
    _points.clear();
    _points.reserve(static_cast<std::size_t>(_segments) + 1);
    for (int i = 0; i <= _segments; ++i)
        _points.emplace_back(start + direction * (spacing * static_cast<float>(i)));
    // At least one segment means at least two points, so the first and the last are different
    // ones.
    _points.front().Bind(GetTransform());
    _points.back().Bind(*end);

    engine::LineRenderer& line = GetGameObject().AddComponent<engine::LineRenderer>();
    line.SetStartWidth(_cableWidth);
    line.SetEndWidth(_cableWidth);
    line.SetTextureMode(_textureMode);
    line.SetPositionCount(_segments + 1);
    line.SetSharedMaterial(_cableMaterial.Get());
    line.SetEnabled(true);
    _line.Reset(&line);
    // Fills the line at once instead of leaving its positions unset until the next frame; _line
    // has to be set by now, or Update returns early.
    Update();
}

void Cable::FixedUpdate()
{
    const float step = engine::Time::FixedDeltaTime();
    // Acceleration times the step squared is a displacement: 9.81 over 0.02 s gives about 0.0039
    // per step.
    const engine::Vector3 gravity = step * step * _gravityMultiplier * engine::Physics::Gravity();
    for (CableParticle& point : _points)
        point.UpdateVerlet(gravity);
    Relax();
}

void Cable::Relax()
{
    // One pass in order: each pair sees the corrections of the one before.
    const float rest = _cableLength / static_cast<float>(_segments);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i)
    {
        CableParticle& a = _points[i];
        CableParticle& b = _points[i + 1];
        const bool aFree = a.IsFree();
        const bool bFree = b.IsFree();
        // Happens with a single segment, whose two points are both bound.
        if (!aFree && !bFree)
            continue;
        const engine::Vector3 delta = b.Position() - a.Position();
        const float distance = engine::Vec::Magnitude(delta);
        if (distance <= 0.0f)
            continue; // no direction to correct along
        // The share of delta to take away. With a rest of 0.5 and a distance of 0.6 it is 1/6, and
        // two free points move 0.05 each. Below the rest length it is negative and pushes them
        // apart.
        const float correction = (distance - rest) / distance;
        if (aFree && bFree)
        {
            // SetPosition leaves the previous position alone, so a correction also changes the
            // point's velocity in the next step.
            a.SetPosition(a.Position() + 0.5f * correction * delta);
            b.SetPosition(b.Position() - 0.5f * correction * delta);
        }
        else if (aFree)
            a.SetPosition(a.Position() + correction * delta);
        else
            b.SetPosition(b.Position() - correction * delta);
    }
}

void Cable::Update()
{
    engine::LineRenderer* line = _line.Get();
    if (!line)
        return;
    for (std::size_t i = 0; i < _points.size(); ++i)
        line->SetPosition(static_cast<int>(i), _points[i].Position());
}

void Cable::OnVisibilityChanged(bool visible)
{
    // Only this component is switched: the line keeps its last positions, and the points resume
    // from where they stopped.
    if (_cullingEnabled)
        SetEnabled(visible);
}

void Cable::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_endPoint", _endPoint);
    visitor("_cableLength", _cableLength);
    visitor("_segmentsPerUnit", _segmentsPerUnit);
    visitor("_gravityMultiplier", _gravityMultiplier);
    visitor("_cableMaterial", _cableMaterial);
    visitor("_cableWidth", _cableWidth);
    visitor("_textureMode", _textureMode);
    visitor("_cullingEnabled", _cullingEnabled);
}

} // namespace Quorvane::Environment
