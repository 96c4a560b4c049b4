/*
 * Lets one animator controller play other clips, swapped in by the name of the clip they replace.
 * Reflect exposes the base controller and the list of replacements, OnLoaded checks that list
 * against the base's states and blend trees, and ResolveClip maps a clip to its replacement.
 * Lookups scan the list from the front, so both SetOverride and OnLoaded keep a name from
 * appearing twice.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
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
    // Matching is by name, so distinct clips that share a name get the same replacement. The
    // result is not looked up again: with A replaced by B and B by C, asking for A gives B. An
    // entry with a null clip is passed over.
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
    // A null clip removes the entry, so ResolveClip gives the original again; without an entry
    // nothing changes.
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

void AnimatorOverrideController::OnLoaded()
{
    const std::string file = AssetDatabase::AssetFile(Path());
    const AnimatorController* base = _controller.Get();
    // Has to come before the loop, which reads the base's layers for every entry.
    if (!base)
        ContentError::Throw(file, Path(), "_controller", "an override controller needs the controller it overrides");
    for (std::size_t i = 0; i < _overrides.size(); ++i)
    {
        const AnimationClipOverride& o = _overrides[i];
        const std::string at = "_overrides[" + std::to_string(i) + "]";
        if (!o._clip)
            ContentError::Throw(file, Path(), at + "._clip",
                                "the clip that replaces '" + o._originalName + "' is missing");
        // A name counts as played if a state or a blend tree child uses it. A misspelt name would
        // otherwise just never match in ResolveClip.
        bool played = false;
        for (const AnimatorLayer& layer : base->Layers())
            for (const AnimatorState& state : layer._states)
            {
                played = played || (state._clip && state._clip->Name() == o._originalName);
                for (const BlendTreeChild& child : state._blendTree._children)
                    played = played || (child._clip && child._clip->Name() == o._originalName);
            }
        if (!played)
            ContentError::Throw(file, Path(), at + "._originalName",
                                "the controller '" + base->Name() + "' plays no clip named '" + o._originalName + "'");
        // Looks only at earlier entries, so the later one is reported: equal names at 0 and 2 fail
        // at _overrides[2], pointing back to 0.
        for (std::size_t j = 0; j < i; ++j)
            if (_overrides[j]._originalName == o._originalName)
                ContentError::Throw(file, Path(), at + "._originalName",
                                    "the clip '" + o._originalName + "' is replaced twice (also at _overrides[" +
                                        std::to_string(j) + "])");
    }
}

void AnimatorOverrideController::Reflect(FieldVisitor& v)
{
    RuntimeAnimatorController::Reflect(v);
    v("_controller", _controller);
    v("_overrides", _overrides);
}

} // namespace engine
