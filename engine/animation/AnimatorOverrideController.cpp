#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace engine
{

void AnimationClipOverride::Reflect(FieldVisitor& v)
{
    v("_originalName", _originalName);
    v("_clip", _clip);
}

AnimatorOverrideController::AnimatorOverrideController() = default;

AnimatorOverrideController::AnimatorOverrideController(std::string name, Ref<AnimatorController> controller)
    : RuntimeAnimatorController(std::move(name)), _controller(std::move(controller))
{
}

const AnimatorController* AnimatorOverrideController::Controller() const
{
    return _controller.Get();
}

const AnimationClip* AnimatorOverrideController::ResolveClip(const AnimationClip* original) const
{
    if (!original)
        return nullptr;
    for (const auto& o : _overrides)
        if (o._originalName == original->Name())
            if (const AnimationClip* clip = o._clip.Get())
                return clip;
    return original;
}

void AnimatorOverrideController::SetOverride(std::string_view originalClipName, Ref<AnimationClip> clip)
{
    auto it = std::find_if(_overrides.begin(), _overrides.end(),
                           [&](const AnimationClipOverride& o) { return o._originalName == originalClipName; });
    if (!clip)
    {
        if (it != _overrides.end())
            _overrides.erase(it);
        return;
    }
    if (it != _overrides.end())
        it->_clip = std::move(clip);
    else
        _overrides.push_back({std::string(originalClipName), std::move(clip)});
}

Ref<AnimationClip> AnimatorOverrideController::GetOverride(std::string_view originalClipName) const
{
    for (const auto& o : _overrides)
        if (o._originalName == originalClipName)
            return o._clip;
    return {};
}

void AnimatorOverrideController::Reflect(FieldVisitor& v)
{
    RuntimeAnimatorController::Reflect(v);
    v("_controller", _controller);
    v("_overrides", _overrides);
}

} // namespace engine
