#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Buildings
{

class BuildingConstructionAnimation;

// A developer aid: initialises the construction on its object (found there when unset) when the scene starts,
// so that the inspector's button can play it while the game runs.
class BuildingConstructionAnimationTestPlayer : public engine::Component
{
public:
    // The inspector's button.
    void PlayAnimation();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    engine::Ref<BuildingConstructionAnimation> _constructionAnimation;
};

} // namespace Quorvane::Buildings
