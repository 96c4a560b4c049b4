#pragma once

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimatorController;
class AnimationClip;

// One replaced clip: wherever the controller plays the clip named `_originalName`, `_clip` plays instead.
struct AnimationClipOverride
{
    std::string _originalName;
    Ref<AnimationClip> _clip;
    void Reflect(FieldVisitor& v);
};

// A controller with some of its clips replaced by name (a weapon's own attack clips over the character's).
// As an asset file ("type": "AnimatorOverrideController"): "_controller" names the controller asset it
// overrides, "_overrides" lists {"_originalName": "Attack", "_clip": {"asset": "animation/clips/AxeAttack"}};
// a missing controller or clip, a name the controller plays no clip of, or a name replaced twice fails the load.
class AnimatorOverrideController final : public RuntimeAnimatorController
{
public:
    AnimatorOverrideController();
    explicit AnimatorOverrideController(std::string name, Ref<AnimatorController> controller = {});

    const AnimatorController* Controller() const override;
    const AnimationClip* ResolveClip(const AnimationClip* original) const override;

    Ref<AnimatorController> BaseController() const { return _controller; }
    void SetBaseController(Ref<AnimatorController> controller) { _controller = std::move(controller); }

    // Replaces the clip of that name; an empty clip removes the override.
    void SetOverride(std::string_view originalClipName, Ref<AnimationClip> clip);
    // The clip that replaces `originalClipName`, or empty.
    Ref<AnimationClip> GetOverride(std::string_view originalClipName) const;
    const std::vector<AnimationClipOverride>& Overrides() const { return _overrides; }

    void Reflect(FieldVisitor& v) override;
    void OnLoaded() override;

private:
    Ref<AnimatorController> _controller;
    std::vector<AnimationClipOverride> _overrides;
};

} // namespace engine
