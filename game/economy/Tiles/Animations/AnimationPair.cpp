/*
 * Flattens the animations of the transform setups and the custom pieces into one list on the first
 * request, then hands out that same list.
 */
#include "game/economy/Tiles/Animations/AnimationPair.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"

namespace Quorvane::Tiles::Animations
{

const std::vector<engine::Ref<IAnimation>>& AnimationPair::GetAllAnimations()
{
    if (_built)
        return _allAnimations;
    // A flag rather than an emptiness test, so an empty group is not gathered again. Setups or
    // pieces changed after this point do not reach the list.
    _built = true;
    for (const auto& setup : _transformAnimations)
        if (setup)
            for (const auto& animation : setup->GetAllAnimations())
                _allAnimations.push_back(animation);
    // Unset references are skipped here as well.
    for (const auto& custom : _customAnimations)
        if (custom)
            _allAnimations.emplace_back(static_cast<IAnimation*>(custom.Get()));
    return _allAnimations;
}

void AnimationPair::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_additionalDelayBetweenAnimations", _additionalDelayBetweenAnimations);
    visitor("_transformAnimations", _transformAnimations);
    visitor("_customAnimations", _customAnimations);
}

} // namespace Quorvane::Tiles::Animations
