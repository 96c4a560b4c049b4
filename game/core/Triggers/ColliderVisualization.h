#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Quorvane::Triggers
{

// An editing aid: outlines a trigger's collider while a scene is edited. It does nothing while the game runs;
// scenes keep it so that the editor settings survive.
class ColliderVisualization final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool _showOnlyWhenSelected = false;
    engine::Color _color{0.0f, 1.0f, 0.0f, 0.5f};
    engine::Color _bordersColor = engine::Color::Black();
};

} // namespace Quorvane::Triggers
