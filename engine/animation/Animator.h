#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimationClip;
class AnimatorController;
struct AnimationEvent;

enum class AnimatorCullingMode
{
    AlwaysAnimate,
    CullUpdateTransforms, // while invisible: time and events go on, bones are not written
    CullCompletely,       // while invisible: nothing advances
};

template <> struct EnumNames<AnimatorCullingMode>
{
    static constexpr std::array values{EnumValue{"AlwaysAnimate", 0}, EnumValue{"CullUpdateTransforms", 1},
                                       EnumValue{"CullCompletely", 2}};
};

// Plays a controller on the bones below its object. Each frame (FramePhase::Animation, through the
// AnimationSystem) it advances its layers, writes the bones' local poses from its states, then sends the
// clip events it passed, in order, as messages to its object's components. Disabled, it keeps its state and
// pose and can be stepped by hand (Step).
class Animator final : public Component
{
public:
    // Play's default: keep the time when the state already plays, else start it from 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    Ref<RuntimeAnimatorController> RuntimeController() const { return _controller; }
    // Binds the controller at the next use. A switch between controllers over the same base controller (an
    // override and its base, or two overrides of one base) keeps the parameter values, layer weights and each
    // layer's states, cross-fades and normalised times: only the clips change. Any other switch starts every
    // layer at its default state and the parameters at their defaults.
    void SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller);
    bool HasController() const;

    // Jumps to a state. `layer` -1 takes the first layer that has it; an unknown state logs a warning.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = KeepTime);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void PlayInFixedTime(int stateNameHash, int layer = -1, float fixedTime = KeepTime);
    // Cross-fades from what the layer shows now; the duration is a fraction of the current state's length.
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // Cross-fades over seconds; 0 or less jumps.
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    bool HasState(int layer, int stateNameHash) const;

    int LayerCount() const;
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1; the first layer always weighs 1.
    void SetLayerWeight(int layer, float weight);

    // Parameters by name or hash; an unknown one logs a warning once and reads as 0.
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being cross-faded to; invalid when the layer is not in a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }
    // Set by whoever knows whether the object is on screen (its renderers); visible by default.
    void SetVisible(bool visible) { _visible = visible; }
    bool IsVisible() const { return _visible; }

    // Advances by `deltaTime` scaled seconds (times Speed()), writes the pose and sends the events; runs also
    // while the component is disabled, for animators stepped by hand. The engine calls it for enabled ones.
    void Step(float deltaTime);
    // Puts the bones back to the pose they had when bound and binds them anew, from the defaults.
    void Rebind();

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Bone
    {
        Ref<Transform> transform;
        Vector3 defaultPosition{0.0f};
        Quaternion defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool writesPosition = false;
        bool writesRotation = false;
    };
    struct ClipBinding
    {
        Ref<AnimationClip> clip;
        std::vector<int> curveBones; // per curve of the clip, the bone index or -1
    };
    struct StateBinding
    {
        int clip = -1;             // single clip
        std::vector<int> children; // blend tree children's clips
        // The children's weights start here in _blendWeights; they were computed at the parameters x and y
        // (a step asks for them several times: its length, its events, its transitions, its pose).
        std::size_t weightsAt = 0;
        mutable bool weightsValid = false;
        mutable float weightsX = 0.0f;
        mutable float weightsY = 0.0f;
    };
    struct Playback
    {
        int state = -1;
        float normalizedTime = 0.0f;
        float previousNormalizedTime = 0.0f;
        bool entered = false; // the first step also takes events at its start time
    };
    struct LayerRuntime
    {
        float weight = 1.0f;
        Playback current;
        Playback next;
        bool transitioning = false;
        bool fromSnapshot = false;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        bool outputValid = false;
    };
    struct ParameterValue
    {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent
    {
        const AnimationEvent* event;
        Ref<AnimationClip> clip;
    };
    // What a switch to the same base controller carries over a binding.
    struct KeptPlayback
    {
        std::vector<LayerRuntime> layers;
        std::vector<ParameterValue> parameters;
        std::vector<std::string> bonePaths;
        std::vector<Vector3> layerPosition;
        std::vector<Quaternion> layerRotation;
        std::vector<unsigned char> layerHas;
        std::vector<Vector3> snapshotPosition;
        std::vector<Quaternion> snapshotRotation;
        std::vector<unsigned char> snapshotHas;
    };

    const AnimatorController* Controller() const;
    void EnsureBound();
    void Bind();
    void ResetLayers();
    void RestorePlayback(KeptPlayback kept);
    int AddClipBinding(const AnimationClip* clip, std::vector<unsigned char>& channels);
    bool ResolveState(int hash, int& layer, int& state, const char* action) const;
    void StartTransition(int layer, int state, float seconds, float normalizedOffset);

    float StateLength(int state) const;
    float StateSpeed(int state) const;
    bool StateLoops(int state) const;
    int HeaviestChild(int state) const;
    // The blend tree's weights at the parameters as they are now, one a child.
    std::span<const float> BlendWeights(int state) const;
    void Advance(Playback& p, float deltaTime);
    void CollectEvents(int state, float from, float to, bool includeStart);
    void CheckTransitions(int layer);
    bool ConditionsHold(const AnimatorController::CompiledTransition& transition) const;

    void EvaluatePose();
    void SampleState(int state, float normalizedTime, float weight);
    void SampleClip(int clipBinding, float seconds, float weight);
    void DispatchEvents();

    // The parameter's index, or -1 after a warning (once per parameter) naming it.
    int ParameterIndex(int hash, std::string_view name = {}) const;
    void AccumulateSnapshot(int layer, float weight);

    // Designer fields.
    Ref<RuntimeAnimatorController> _controller;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    float _speed = 1.0f;

    // Run-time state. What every step reads comes first, together; what only a bind, a warning or an interrupted
    // cross-fade reads comes last, so that a step touches as few of the object's cache lines as it can.
    bool _visible = true;
    bool _bound = false;
    bool _dispatching = false;
    bool _keepPlaybackOnBind = false; // set by a switch to a controller over the bound base
    int _activeIndex = -1;
    const AnimatorController* _boundController = nullptr; // valid while _controller reads non-empty
    const AnimatorController::Compiled* _boundCompiled = nullptr;
    std::vector<Bone> _bones;
    std::vector<ClipBinding> _clips;
    std::vector<StateBinding> _states;
    std::vector<LayerRuntime> _layers;
    std::vector<ParameterValue> _parameters;
    mutable std::vector<float> _blendWeights; // every blend tree's children, one state after another
    std::vector<PendingEvent> _pendingEvents;

    // Sized when bound.
    std::vector<unsigned char> _layerMask;  // per layer and bone: 1 where the layer animates the bone
    std::vector<Vector3> _layerPosition;    // per layer and bone: the layer's last output
    std::vector<Quaternion> _layerRotation; // (its snapshot source when a cross-fade is interrupted)
    std::vector<unsigned char> _layerHas;   // bit 1 position, bit 2 rotation
    std::vector<Vector3> _snapshotPosition;
    std::vector<Quaternion> _snapshotRotation;
    std::vector<unsigned char> _snapshotHas;
    std::vector<std::string> _bonePaths;
    mutable std::vector<int> _warnedParameters;
    std::vector<int> _warnedEvents;
};

} // namespace engine
