/*
 * Plays an animator controller's states on the transforms below a game object. Bind turns the
 * controller into index-based tables of clips, states, bones and masks; EnsureBound renews them
 * when the controller or its compiled form changes, and must run before those indices are used.
 * Step then advances each layer's playback, starts or finishes cross-fades, blends the layers into
 * one pose, writes it to the transforms and finally sends the clip events it gathered. Play and
 * the CrossFade family only alter a layer's playback record; the pose follows at the next Step
 * that evaluates one.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine
{

namespace
{
// Bounds the event search in CollectEvents when one step spans many loops of a clip.
constexpr int MaxLoopsPerStep = 16;

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One bone's sums while a layer is sampled.
struct BoneSum
{
    Vector3 position{0.0f};
    float positionWeight = 0.0f;
    // Starts at zero, not at identity, because it is a sum. The dot product with the first sample
    // is then 0, so that sample is added without a sign flip.
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float rotationWeight = 0.0f;
};

// What a pose evaluation works in, bone by bone: the layer's sums and the pose built so far. One evaluation ends
// before the next begins, so every animator shares these: a frame of a thousand animators keeps one warm buffer
// instead of walking a thousand cold ones. Sized by the binds, so that frames allocate nothing.
struct PoseScratch
{
    std::vector<BoneSum> sums;
    std::vector<Vector3> position;
    std::vector<Quaternion> rotation;

    void Fit(std::size_t bones)
    {
        // Buffers grow and do not shrink, and the three are resized together, so testing one is
        // enough. Growing may move them: pointers taken from data() must not be held across a
        // Bind.
        if (sums.size() >= bones)
            return;
        sums.resize(bones);
        position.resize(bones);
        rotation.resize(bones);
    }
};

PoseScratch& Scratch()
{
    // A single buffer for the process, made on first use and used without a lock, so two pose
    // evaluations must not overlap in time.
    static PoseScratch scratch;
    return scratch;
}
} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetRuntimeAnimatorController(Ref<RuntimeAnimatorController> controller)
{
    // Decided now, while the controller being replaced (and so the base it plays) is still held: a weapon's
    // override may be freed once the animator holds the next one.
    const RuntimeAnimatorController* next = controller.Get();
    // Playback may be kept when both controllers resolve to the same base with the same compiled
    // form, as state and parameter indices then still mean the same. The old flag is part of the
    // test for swaps made before any bind: the first swap clears _bound, and a second one would
    // otherwise lose the playback the first had decided to keep.
    const AnimatorController* nextBase = next ? next->Controller() : nullptr;
    _keepPlaybackOnBind = (_bound || _keepPlaybackOnBind) && _controller && nextBase && nextBase == _boundController &&
                          &nextBase->GetCompiled() == _boundCompiled;
    _controller = std::move(controller);
    // The rebuild itself waits for EnsureBound. Until then the old bones and layers stay in place,
    // since Bind still has to restore the former and may carry over the latter.
    _bound = false;
}

bool Animator::HasController() const
{
    return Controller() != nullptr;
}

const AnimatorController* Animator::Controller() const
{
    const RuntimeAnimatorController* runtime = _controller.Get();
    return runtime ? runtime->Controller() : nullptr;
}

void Animator::EnsureBound()
{
    // The base is compared as well as the flag, since an override controller can come to resolve
    // to another base without the setter being called. The compiled form is compared by address: a
    // new one may number its states differently.
    const AnimatorController* controller = Controller();
    if (!_bound || controller != _boundController || (controller && &controller->GetCompiled() != _boundCompiled))
        Bind();
}

void Animator::Rebind()
{
    // Dropping the flag makes Bind take its full path, with parameters back at their defaults and
    // layers in their default states.
    _keepPlaybackOnBind = false;
    Bind();
}

int Animator::AddClipBinding(const AnimationClip* clip, std::vector<unsigned char>& channels)
{
    // Returns an index into _clips, or -1 for no clip. States that use the same clip share one
    // binding, and channels grows in step with _bonePaths, one entry per path.
    if (!clip)
        return -1;
    for (std::size_t i = 0; i < _clips.size(); ++i)
        if (_clips[i].clip.Get() == clip)
            return static_cast<int>(i);
    ClipBinding binding;
    binding.clip = Ref<AnimationClip>(const_cast<AnimationClip*>(clip));
    for (const BoneCurve& curve : clip->Curves())
    {
        auto it = std::find(_bonePaths.begin(), _bonePaths.end(), curve._path);
        // For a path not yet listed, the distance to end() is the current size, which is exactly
        // the index the push_back below gives it.
        int bone = static_cast<int>(it - _bonePaths.begin());
        if (it == _bonePaths.end())
        {
            _bonePaths.push_back(curve._path);
            channels.push_back(0);
        }
        // Bit 1 stands for position and bit 2 for rotation, gathered over the clips. If one clip
        // moves "Hips" and another rotates it, the entry becomes 3 and the bone is written in both
        // channels.
        channels[static_cast<std::size_t>(bone)] |=
            static_cast<unsigned char>((curve._positionKeys.empty() ? 0 : 1) | (curve._rotationKeys.empty() ? 0 : 2));
        // One entry per curve, in curve order, because SampleClip uses the same index for the
        // curve and for this list.
        binding.curveBones.push_back(bone);
    }
    _clips.push_back(std::move(binding));
    return static_cast<int>(_clips.size()) - 1;
}

void Animator::Bind()
{
    // Bones go back to their bound pose first, so that a new binding takes the same pose as its default.
    for (const Bone& bone : _bones)
        if (Transform* t = bone.transform.Get())
        {
            if (bone.writesPosition)
                t->SetLocalPosition(bone.defaultPosition);
            if (bone.writesRotation)
                t->SetLocalRotation(bone.defaultRotation);
        }
    // Set before the early return below, so an animator without a controller counts as bound and
    // does not repeat this work on every call.
    _bound = true;
    const AnimatorController* controller = Controller();
    // The same base under other clips: what plays carries over, so only the clip bindings are made anew.
    const bool keepPlayback = _keepPlaybackOnBind && controller && controller == _boundController &&
                              &controller->GetCompiled() == _boundCompiled;
    _keepPlaybackOnBind = false;
    KeptPlayback kept;
    if (keepPlayback)
    {
        // Moved out before the clears below, which would otherwise destroy what is playing.
        kept.layers = std::move(_layers);
        kept.parameters = std::move(_parameters);
        kept.bonePaths = std::move(_bonePaths);
        kept.layerPosition = std::move(_layerPosition);
        kept.layerRotation = std::move(_layerRotation);
        kept.layerHas = std::move(_layerHas);
        kept.snapshotPosition = std::move(_snapshotPosition);
        kept.snapshotRotation = std::move(_snapshotRotation);
        kept.snapshotHas = std::move(_snapshotHas);
    }
    _bones.clear();
    _clips.clear();
    _states.clear();
    _layerMask.clear();
    _layers.clear();
    _parameters.clear();
    _bonePaths.clear();
    _boundController = controller;
    _boundCompiled = nullptr;
    if (!controller)
        return;
    const AnimatorController::Compiled& compiled = controller->GetCompiled();
    _boundCompiled = &compiled;
    // States come from the base, but clips are resolved through the runtime controller, which lets
    // an override substitute its own. Controller() returned non-null above, so _controller is set.
    const RuntimeAnimatorController& runtime = *_controller;

    std::vector<unsigned char> channels;
    std::size_t blendChildren = 0;
    // One StateBinding is pushed per compiled state, in the same order, so a state index is valid
    // in both lists.
    for (const auto& cs : compiled.states)
    {
        StateBinding sb;
        const AnimatorState& def = *cs.definition;
        if (def._blendTree._type == BlendTreeType::None)
            sb.clip = AddClipBinding(runtime.ResolveClip(def._clip.Get()), channels);
        else
        {
            // A child without a clip is kept as -1 instead of being dropped, so that children,
            // weights and the blend tree's definition stay aligned by index.
            for (const auto& child : def._blendTree._children)
                sb.children.push_back(AddClipBinding(runtime.ResolveClip(child._clip.Get()), channels));
            // Blend trees share one weight array, each owning a run of it. Trees of 3 and 2
            // children get offsets 0 and 3, and the array ends up with 5 entries.
            sb.weightsAt = blendChildren;
            blendChildren += sb.children.size();
        }
        _states.push_back(std::move(sb));
    }

    // Clip curves point at bones by index; a path with no bone below this object is reported once and skipped.
    for (std::size_t i = 0; i < _bonePaths.size(); ++i)
    {
        Bone bone;
        // An empty path means the animator's own object. A path that is not found still pushes an
        // empty Bone below, because curves and masks address bones by their position in
        // _bonePaths.
        Transform* t = _bonePaths[i].empty() ? &GetTransform() : GetTransform().Find(_bonePaths[i]);
        if (!t)
            Log::Warning("Animator '" + GetGameObject().Name() + "': no bone '" + _bonePaths[i] +
                             "' below it; its curves are skipped",
                         this);
        else
        {
            bone.transform = Ref<Transform>(t);
            bone.defaultPosition = t->LocalPosition();
            bone.defaultRotation = t->LocalRotation();
            bone.writesPosition = (channels[i] & 1) != 0;
            bone.writesRotation = (channels[i] & 2) != 0;
        }
        _bones.push_back(std::move(bone));
    }

    const std::size_t bones = _bones.size();
    const std::size_t layers = compiled.layers.size();
    // A row per layer, with bone b of layer li at li * bones + b: with 30 bones, bone 4 of layer 2
    // is entry 64. The pose and snapshot arrays below use the same layout.
    _layerMask.assign(bones * layers, 0);
    for (std::size_t li = 0; li < layers; ++li)
    {
        const auto& mask = controller->Layers()[li]._mask;
        unsigned char* inMask = _layerMask.data() + li * bones;
        // A layer without a mask affects all bones; one with a mask starts from none and adds
        // those that match.
        std::fill_n(inMask, bones, mask.empty() ? 1 : 0);
        if (!mask.empty())
            for (std::size_t b = 0; b < bones; ++b)
                for (const std::string& m : mask)
                {
                    const std::string& path = _bonePaths[b];
                    // An entry covers its bone and the whole subtree. "Spine" matches "Spine" and
                    // "Spine/Head" but not "Spine2", because a '/' must follow the prefix. An
                    // empty entry matches the animator's own object and nothing below it.
                    if (path == m || (!m.empty() && path.size() > m.size() && path.compare(0, m.size(), m) == 0 &&
                                      path[m.size()] == '/'))
                        inMask[b] = 1;
                }
    }
    _layers.resize(layers);

    Scratch().Fit(bones);
    _layerPosition.assign(bones * layers, Vector3{0.0f});
    _layerRotation.assign(bones * layers, Quat::Identity);
    _layerHas.assign(bones * layers, 0);
    _snapshotPosition.assign(bones * layers, Vector3{0.0f});
    _snapshotRotation.assign(bones * layers, Quat::Identity);
    _snapshotHas.assign(bones * layers, 0);
    _blendWeights.assign(blendChildren, 0.0f);
    _pendingEvents.reserve(16);

    // Comes last, since the assignments above would overwrite restored poses. The restored layers
    // fit because the compiled form, and so the layer count, is unchanged.
    if (keepPlayback)
    {
        RestorePlayback(std::move(kept));
        return;
    }
    // Kept in definition order, as the compiled conditions index both this list and the
    // controller's Parameters().
    for (const AnimatorParameter& p : controller->Parameters())
        _parameters.push_back({p._defaultFloat, p._defaultInt, p._defaultBool});
    ResetLayers();
}

void Animator::RestorePlayback(KeptPlayback kept)
{
    _parameters = std::move(kept.parameters);
    _layers = std::move(kept.layers);
    // The lists must match in order as well as content, because the saved poses are addressed by
    // bone index.
    if (kept.bonePaths == _bonePaths)
    {
        // The same bones: the layers' last output stays the source of a cross-fade under way.
        _layerPosition = std::move(kept.layerPosition);
        _layerRotation = std::move(kept.layerRotation);
        _layerHas = std::move(kept.layerHas);
        _snapshotPosition = std::move(kept.snapshotPosition);
        _snapshotRotation = std::move(kept.snapshotRotation);
        _snapshotHas = std::move(kept.snapshotHas);
        return;
    }
    // Other clips drive other bones: poses kept by bone index no longer match, so a cross-fade under way
    // blends from its source state instead.
    for (LayerRuntime& layer : _layers)
    {
        // With the snapshot off, EvaluatePose samples l.current, which StartTransition had already
        // set to the state the interrupted fade was heading for. Clearing outputValid stops a new
        // fade from freezing rows that no longer hold this layer's pose until the next evaluation
        // fills them.
        layer.fromSnapshot = false;
        layer.outputValid = false;
    }
}

void Animator::ResetLayers()
{
    const AnimatorController* controller = Controller();
    for (std::size_t li = 0; li < _layers.size(); ++li)
    {
        LayerRuntime& layer = _layers[li];
        layer = LayerRuntime{};
        // Layer 0 is the base and has full weight whatever its definition says; the others start
        // from their default, limited to 0 to 1.
        layer.weight = li == 0 ? 1.0f : std::clamp(controller->Layers()[li]._defaultWeight, 0.0f, 1.0f);
        layer.current.state = _boundCompiled->layers[li].defaultState;
    }
}

// --- Playing ---

bool Animator::ResolveState(int hash, int& layer, int& state, const char* action) const
{
    const AnimatorController* controller = Controller();
    if (!controller)
    {
        Log::Warning(std::string("Animator '") + GetGameObject().Name() + "': " + action +
                         " without an animator controller",
                     this);
        return false;
    }
    // A negative layer searches them all and takes the lowest that has the state, writing its
    // index back to the caller. Both reference arguments are meaningful only when the result is
    // true.
    if (layer < 0)
    {
        for (int l = 0; l < static_cast<int>(_layers.size()); ++l)
            if ((state = controller->FindState(l, hash)) >= 0)
            {
                layer = l;
                return true;
            }
    }
    else if (layer < static_cast<int>(_layers.size()) && (state = controller->FindState(layer, hash)) >= 0)
        return true;
    Log::Warning(std::string("Animator '") + GetGameObject().Name() + "': " + action + " found no state with hash " +
                     std::to_string(hash) + (layer < 0 ? std::string() : " on layer " + std::to_string(layer)),
                 this);
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    Play(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    EnsureBound();
    int state = -1;
    if (!ResolveState(stateNameHash, layer, state, "Play"))
        return;
    LayerRuntime& l = _layers[static_cast<std::size_t>(layer)];
    if (normalizedTime == KeepTime)
    {
        // Keeping time has three outcomes. A state being faded to takes over at the time it has
        // reached; a state already playing alone is left untouched; anything else starts at 0,
        // including the source of a fade that is under way.
        if (l.transitioning && l.next.state == state)
            l.current = l.next;
        else if (l.current.state != state || l.transitioning)
            l.current = Playback{state, 0.0f, 0.0f, false};
    }
    else
        l.current = Playback{state, normalizedTime, normalizedTime, false};
    l.transitioning = false;
    l.fromSnapshot = false;
    l.next = Playback{};
}

void Animator::PlayInFixedTime(int stateNameHash, int layer, float fixedTime)
{
    EnsureBound();
    int state = -1;
    // Resolved into a copy, so that a negative layer becomes a concrete one and the Play calls
    // below act on the same layer whose state was measured.
    int resolvedLayer = layer;
    if (!ResolveState(stateNameHash, resolvedLayer, state, "PlayInFixedTime"))
        return;
    // Handled before the division, which would turn the marker into an ordinary time.
    if (fixedTime == KeepTime)
    {
        Play(stateNameHash, resolvedLayer, KeepTime);
        return;
    }
    const float length = StateLength(state);
    // Seconds become a fraction of the state's length: 0.5 s into a 2 s state is 0.25. A state
    // without length starts at 0.
    Play(stateNameHash, resolvedLayer, length > 0.0f ? fixedTime / length : 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    CrossFade(AnimatorHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset)
{
    EnsureBound();
    int state = -1;
    if (!ResolveState(stateNameHash, layer, state, "CrossFade"))
        return;
    const int source = _layers[static_cast<std::size_t>(layer)].current.state;
    // The duration is a fraction of the source state's length, so 0.25 from a 2 s state lasts 0.5
    // s. Without a source the duration is 0 and StartTransition switches at once.
    const float seconds = source >= 0 ? normalizedTransitionDuration * StateLength(source) : 0.0f;
    StartTransition(layer, state, seconds, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    CrossFadeInFixedTime(AnimatorHash(stateName), fixedTransitionDuration, layer, fixedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer, float fixedTimeOffset)
{
    EnsureBound();
    int state = -1;
    if (!ResolveState(stateNameHash, layer, state, "CrossFadeInFixedTime"))
        return;
    // Here the duration is already in seconds, and only the offset needs converting, by the
    // target's length: 0.3 s into a 1.5 s state is 0.2.
    const float length = StateLength(state);
    StartTransition(layer, state, fixedTransitionDuration, length > 0.0f ? fixedTimeOffset / length : 0.0f);
}

void Animator::StartTransition(int layer, int state, float seconds, float normalizedOffset)
{
    LayerRuntime& l = _layers[static_cast<std::size_t>(layer)];
    // Besides switching at once, this branch guarantees that a running transition has a duration
    // above 0, on which the divisions by transitionDuration elsewhere depend.
    if (seconds <= 0.0f)
    {
        l.current = Playback{state, normalizedOffset, normalizedOffset, false};
        l.next = Playback{};
        l.transitioning = false;
        l.fromSnapshot = false;
        return;
    }
    // Without this, a caller asking for the same fade every frame would restart it each time and
    // it would not finish.
    if (l.transitioning && l.next.state == state)
        return; // already on its way there
    const bool freeze = l.transitioning || l.current.state == state;
    if (freeze)
    {
        // An interrupted cross-fade (or one to the state already playing) starts from the pose shown now.
        l.fromSnapshot = l.outputValid;
        if (l.fromSnapshot)
        {
            const std::size_t n = _bones.size();
            const std::size_t base = static_cast<std::size_t>(layer) * n;
            std::copy_n(_layerPosition.begin() + static_cast<std::ptrdiff_t>(base), n,
                        _snapshotPosition.begin() + static_cast<std::ptrdiff_t>(base));
            std::copy_n(_layerRotation.begin() + static_cast<std::ptrdiff_t>(base), n,
                        _snapshotRotation.begin() + static_cast<std::ptrdiff_t>(base));
            std::copy_n(_layerHas.begin() + static_cast<std::ptrdiff_t>(base), n,
                        _snapshotHas.begin() + static_cast<std::ptrdiff_t>(base));
        }
        // The old target becomes the source record. With a snapshot it no longer shapes the pose,
        // but it still advances, collects events and is what the state queries report.
        if (l.transitioning)
            l.current = l.next;
    }
    else
        l.fromSnapshot = false;
    l.next = Playback{state, normalizedOffset, normalizedOffset, false};
    l.transitioning = true;
    l.transitionElapsed = 0.0f;
    l.transitionDuration = seconds;
}

bool Animator::HasState(int layer, int stateNameHash) const
{
    const AnimatorController* controller = Controller();
    return controller && controller->FindState(layer, stateNameHash) >= 0;
}

// --- Layers ---

int Animator::LayerCount() const
{
    // Layer count, names and indices are read from the controller and not from _layers, so these
    // queries need no bind.
    const AnimatorController* controller = Controller();
    return controller ? static_cast<int>(controller->Layers().size()) : 0;
}

std::string_view Animator::GetLayerName(int layer) const
{
    const AnimatorController* controller = Controller();
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->Layers().size()))
        return {};
    return controller->Layers()[static_cast<std::size_t>(layer)]._name;
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    const AnimatorController* controller = Controller();
    if (!controller)
        return -1;
    const auto& layers = controller->Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i]._name == layerName)
            return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    // Binding is lazy, so even a const query may be the first call to need it. The cast lets Bind
    // build the tables it reads.
    const_cast<Animator*>(this)->EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(_layers.size()))
        return 0.0f;
    return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    EnsureBound();
    // The base layer is refused along with invalid indices, since EvaluatePose gives it full
    // weight regardless.
    if (layer <= 0 || layer >= static_cast<int>(_layers.size()))
        return;
    _layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// --- Parameters ---

int Animator::ParameterIndex(int hash, std::string_view name) const
{
    const_cast<Animator*>(this)->EnsureBound();
    const AnimatorController* controller = Controller();
    const int index = controller ? controller->FindParameter(hash) : -1;
    // The size is checked too, so an index from the controller is used only if the bound values
    // have an entry for it.
    if (index >= 0 && static_cast<std::size_t>(index) < _parameters.size())
        return index;
    // Warns once per hash for this animator, as scripts tend to read or write parameters every
    // frame. Callers get -1 and then return a zero value or do nothing.
    if (!Contains(_warnedParameters, hash))
    {
        _warnedParameters.push_back(hash);
        Log::Warning("Animator '" + GetGameObject().Name() + "': parameter '" +
                         (name.empty() ? std::to_string(hash) : std::string(name)) + "' does not exist",
                     this);
    }
    return -1;
}

float Animator::GetFloat(std::string_view name) const
{
    const int i = ParameterIndex(AnimatorHash(name), name);
    return i < 0 ? 0.0f : _parameters[static_cast<std::size_t>(i)].f;
}
float Animator::GetFloat(int hash) const
{
    const int i = ParameterIndex(hash);
    return i < 0 ? 0.0f : _parameters[static_cast<std::size_t>(i)].f;
}
// The setters do not consult the declared type: each writes its own field of the value. A float
// set on an Int parameter lands in f, while ConditionsHold reads i for that type.
void Animator::SetFloat(std::string_view name, float value)
{
    if (const int i = ParameterIndex(AnimatorHash(name), name); i >= 0)
        _parameters[static_cast<std::size_t>(i)].f = value;
}
void Animator::SetFloat(int hash, float value)
{
    if (const int i = ParameterIndex(hash); i >= 0)
        _parameters[static_cast<std::size_t>(i)].f = value;
}
int Animator::GetInteger(std::string_view name) const
{
    const int i = ParameterIndex(AnimatorHash(name), name);
    return i < 0 ? 0 : _parameters[static_cast<std::size_t>(i)].i;
}
int Animator::GetInteger(int hash) const
{
    const int i = ParameterIndex(hash);
    return i < 0 ? 0 : _parameters[static_cast<std::size_t>(i)].i;
}
void Animator::SetInteger(std::string_view name, int value)
{
    if (const int i = ParameterIndex(AnimatorHash(name), name); i >= 0)
        _parameters[static_cast<std::size_t>(i)].i = value;
}
void Animator::SetInteger(int hash, int value)
{
    if (const int i = ParameterIndex(hash); i >= 0)
        _parameters[static_cast<std::size_t>(i)].i = value;
}
bool Animator::GetBool(std::string_view name) const
{
    const int i = ParameterIndex(AnimatorHash(name), name);
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(int hash) const
{
    const int i = ParameterIndex(hash);
    return i >= 0 && _parameters[static_cast<std::size_t>(i)].b;
}
void Animator::SetBool(std::string_view name, bool value)
{
    if (const int i = ParameterIndex(AnimatorHash(name), name); i >= 0)
        _parameters[static_cast<std::size_t>(i)].b = value;
}
void Animator::SetBool(int hash, bool value)
{
    if (const int i = ParameterIndex(hash); i >= 0)
        _parameters[static_cast<std::size_t>(i)].b = value;
}
// A trigger is stored as a bool. It stays set until ResetTrigger clears it or CheckTransitions
// takes a transition that has it as a condition, so it may be set well before it is used.
void Animator::SetTrigger(std::string_view name)
{
    SetBool(name, true);
}
void Animator::SetTrigger(int hash)
{
    SetBool(hash, true);
}
void Animator::ResetTrigger(std::string_view name)
{
    SetBool(name, false);
}
void Animator::ResetTrigger(int hash)
{
    SetBool(hash, false);
}

// --- State information ---

float Animator::StateLength(int state) const
{
    const StateBinding& sb = _states[static_cast<std::size_t>(state)];
    if (sb.clip >= 0)
    {
        const AnimationClip* clip = _clips[static_cast<std::size_t>(sb.clip)].clip.Get();
        return clip ? clip->Length() : 0.0f;
    }
    if (sb.children.empty())
        return 0.0f;
    // A blend tree's length is the weighted sum of its children's. A 1.0 s clip at weight 0.25 and
    // a 0.6 s clip at 0.75 give 0.25 + 0.45 = 0.70 s at time scale 1; a time scale of 2 halves
    // that child's share.
    const std::span<const float> weights = BlendWeights(state);
    const auto& children = _boundCompiled->states[static_cast<std::size_t>(state)].definition->_blendTree._children;
    float length = 0.0f;
    for (std::size_t i = 0; i < sb.children.size(); ++i)
    {
        if (sb.children[i] < 0 || weights[i] <= 0.0f)
            continue;
        const AnimationClip* clip = _clips[static_cast<std::size_t>(sb.children[i])].clip.Get();
        if (clip)
            length += weights[i] * clip->Length() / children[i]._timeScale;
    }
    return length;
}

float Animator::StateSpeed(int state) const
{
    const auto& cs = _boundCompiled->states[static_cast<std::size_t>(state)];
    // The product may be negative, which makes Advance run the state backwards. The animator's own
    // _speed is not in here; Step applies it to the delta.
    float speed = cs.definition->_speed;
    if (cs.speedParameter >= 0)
        speed *= _parameters[static_cast<std::size_t>(cs.speedParameter)].f;
    return speed;
}

bool Animator::StateLoops(int state) const
{
    const AnimatorState& def = *_boundCompiled->states[static_cast<std::size_t>(state)].definition;
    if (def._loop != AnimatorLoopMode::Clip)
        return def._loop == AnimatorLoopMode::Loop;
    const StateBinding& sb = _states[static_cast<std::size_t>(state)];
    // In Clip mode a blend tree follows its first child, and a missing clip counts as not looping.
    const int clip = sb.clip >= 0 ? sb.clip : (sb.children.empty() ? -1 : sb.children.front());
    const AnimationClip* c = clip >= 0 ? _clips[static_cast<std::size_t>(clip)].clip.Get() : nullptr;
    return c && c->IsLooping();
}

std::span<const float> Animator::BlendWeights(int state) const
{
    const StateBinding& sb = _states[static_cast<std::size_t>(state)];
    // The span looks into the shared weight array, so it is valid until the next Bind resizes that
    // array.
    const std::span<float> weights(_blendWeights.data() + sb.weightsAt, sb.children.size());
    const auto& cs = _boundCompiled->states[static_cast<std::size_t>(state)];
    const float x = cs.blendParameterX >= 0 ? _parameters[static_cast<std::size_t>(cs.blendParameterX)].f : 0.0f;
    const float y = cs.blendParameterY >= 0 ? _parameters[static_cast<std::size_t>(cs.blendParameterY)].f : 0.0f;
    // Weights are recomputed only when an input changed, as several methods ask for them within
    // one step. Exact comparison is right here: equal inputs give the same weights.
    if (sb.weightsValid && x == sb.weightsX && y == sb.weightsY)
        return weights;
    cs.definition->_blendTree.ComputeWeights(x, y, weights);
    sb.weightsValid = true;
    sb.weightsX = x;
    sb.weightsY = y;
    return weights;
}

int Animator::HeaviestChild(int state) const
{
    const StateBinding& sb = _states[static_cast<std::size_t>(state)];
    if (sb.clip >= 0)
        return sb.clip;
    const std::span<const float> weights = BlendWeights(state);
    // The result is a clip binding index, not the child's position. The strict comparison lets the
    // earlier child win a tie, so weights of 0.5 and 0.5 pick the first, and with no weight above
    // 0 the result is -1.
    int best = -1;
    float bestWeight = 0.0f;
    for (std::size_t i = 0; i < sb.children.size(); ++i)
        if (weights[i] > bestWeight)
        {
            bestWeight = weights[i];
            best = sb.children[i];
        }
    return best;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    const_cast<Animator*>(this)->EnsureBound();
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(_layers.size()))
        return info;
    const Playback& p = _layers[static_cast<std::size_t>(layer)].current;
    if (p.state < 0)
        return info;
    const auto& cs = _boundCompiled->states[static_cast<std::size_t>(p.state)];
    info.shortNameHash = cs.shortNameHash;
    info.fullPathHash = cs.fullPathHash;
    info.normalizedTime = p.normalizedTime;
    info.speed = cs.definition->_speed;
    info.speedMultiplier = cs.speedParameter >= 0 ? _parameters[static_cast<std::size_t>(cs.speedParameter)].f : 1.0f;
    const float speed = std::fabs(info.speed * info.speedMultiplier);
    const float length = StateLength(p.state);
    // Reports the time one pass takes at the state's speed: 2 s at speed -0.5 is 4 s. At speed 0
    // the plain length is given to avoid dividing by zero.
    info.length = speed > 0.0f ? length / speed : length;
    info.loop = StateLoops(p.state);
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    const_cast<Animator*>(this)->EnsureBound();
    if (!IsInTransition(layer))
        return {};
    // The next state's information has the same form as the current one's.
    Animator& self = const_cast<Animator&>(*this);
    LayerRuntime& l = self._layers[static_cast<std::size_t>(layer)];
    // Swapped only for the length of the call and then swapped back, so playback is unchanged
    // afterwards. IsInTransition has already bound the animator and checked the layer's range.
    std::swap(l.current, l.next);
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
    std::swap(l.current, l.next);
    return info;
}

bool Animator::IsInTransition(int layer) const
{
    const_cast<Animator*>(this)->EnsureBound();
    return layer >= 0 && layer < static_cast<int>(_layers.size()) &&
           _layers[static_cast<std::size_t>(layer)].transitioning;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const
{
    if (!IsInTransition(layer))
        return {};
    const LayerRuntime& l = _layers[static_cast<std::size_t>(layer)];
    return {true, std::clamp(l.transitionElapsed / l.transitionDuration, 0.0f, 1.0f), l.transitionDuration};
}

// --- Stepping ---

void Animator::Step(float deltaTime)
{
    EnsureBound();
    if (!_boundController || _layers.empty())
        return;
    if (_cullingMode == AnimatorCullingMode::CullCompletely && !_visible)
        return;
    const float dt = deltaTime * _speed;
    // An event receiver may call Step on this animator again. That inner call must neither clear
    // the list the outer DispatchEvents is walking nor dispatch it a second time; it just appends
    // its events.
    const bool outermost = !_dispatching;
    if (outermost)
        _pendingEvents.clear();

    for (std::size_t li = 0; li < _layers.size(); ++li)
    {
        LayerRuntime& l = _layers[li];
        // Both sides of a cross-fade keep running, so both can collect events.
        Advance(l.current, dt);
        if (l.transitioning)
        {
            Advance(l.next, dt);
            // Uses the absolute time, so a fade also completes while the animator plays backwards.
            l.transitionElapsed += std::fabs(dt);
            // A step that ends a fade does not look for a new transition; the layer has to begin a
            // step outside a fade for that.
            if (l.transitionElapsed >= l.transitionDuration)
            {
                l.current = l.next;
                l.next = Playback{};
                l.transitioning = false;
                l.fromSnapshot = false;
            }
        }
        else
            CheckTransitions(static_cast<int>(li));
    }

    // In this culling mode time, transitions and events go on while invisible, and only the pose
    // work is saved. CullCompletely above stops them all.
    if (!(_cullingMode == AnimatorCullingMode::CullUpdateTransforms && !_visible))
        EvaluatePose();
    if (outermost)
        DispatchEvents();
}

void Animator::Advance(Playback& p, float deltaTime)
{
    if (p.state < 0)
        return;
    const float length = StateLength(p.state);
    const float from = p.normalizedTime;
    // Time counts in passes of the state: 0.1 s at speed 2 in a 1 s state adds 0.2. Looping states
    // are not wrapped, so 3.25 means a quarter into the fourth pass; SampleState takes the
    // fraction.
    float to = from + (length > 0.0f ? deltaTime * StateSpeed(p.state) / length : 0.0f);
    // A non-looping state stops at its end. The max keeps one that was started beyond it, say at
    // 1.5, where it is instead of pulling it back to 1.
    if (!StateLoops(p.state) && to > 1.0f)
        to = std::max(from, 1.0f);
    // Must precede setting entered, which tells CollectEvents whether the start itself still
    // counts.
    CollectEvents(p.state, from, to, !p.entered);
    p.previousNormalizedTime = from;
    p.normalizedTime = to;
    p.entered = true;
}

void Animator::CollectEvents(int state, float from, float to, bool includeStart)
{
    // Playing backwards collects no events, and standing still collects them only on entry.
    if (to < from || (to == from && !includeStart))
        return;
    // A blend tree sends the events of its heaviest child alone, so that blended walk and run
    // clips do not both fire their footsteps.
    const int binding = HeaviestChild(state);
    if (binding < 0)
        return;
    const ClipBinding& cb = _clips[static_cast<std::size_t>(binding)];
    const AnimationClip* clip = cb.clip.Get();
    if (!clip)
        return;
    const auto& events = clip->Events();
    if (events.empty())
        return;
    // The range excludes from and includes to, so an event on the border between two steps fires
    // once. On entry from is included, as no earlier step covered it.
    auto passes = [&](float position)
    { return (position > from || (includeStart && position >= from)) && position <= to; };
    if (!StateLoops(state))
    {
        for (const AnimationEvent& e : events)
            if (passes(e._time))
                _pendingEvents.push_back({&e, cb.clip});
        return;
    }
    int first = static_cast<int>(std::floor(from));
    const int last = static_cast<int>(std::floor(to));
    // Going from 0.5 to 40.2 gives first = max(0, 40 - 16) = 24, so passes 24 to 40 are searched
    // and the older ones are dropped.
    first = std::max(first, last - MaxLoopsPerStep);
    for (int k = first; k <= last; ++k)
        for (const AnimationEvent& e : events)
            if (passes(static_cast<float>(k) + e._time))
                _pendingEvents.push_back({&e, cb.clip});
}

bool Animator::ConditionsHold(const AnimatorController::CompiledTransition& transition) const
{
    const auto& parameters = Controller()->Parameters();
    // Conditions are joined by "and": the first that fails ends the check, and a transition
    // without conditions holds.
    for (const auto& c : transition.conditions)
    {
        const ParameterValue& value = _parameters[static_cast<std::size_t>(c.parameter)];
        const bool isInt = parameters[static_cast<std::size_t>(c.parameter)]._type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (c.mode)
        {
        case AnimatorConditionMode::If: holds = value.b; break;
        case AnimatorConditionMode::IfNot: holds = !value.b; break;
        case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
        case AnimatorConditionMode::Less: holds = number < c.threshold; break;
        // Equality is an integer test on i, with the threshold truncated, so 2.9 compares as 2.
        case AnimatorConditionMode::Equals: holds = value.i == static_cast<int>(c.threshold); break;
        case AnimatorConditionMode::NotEqual: holds = value.i != static_cast<int>(c.threshold); break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::CheckTransitions(int layer)
{
    LayerRuntime& l = _layers[static_cast<std::size_t>(layer)];
    const int current = l.current.state;
    if (current < 0)
        return;
    const auto& parameters = Controller()->Parameters();
    for (const auto& t : _boundCompiled->layers[static_cast<std::size_t>(layer)].transitions)
    {
        // A transition with a source applies in that state alone. A negative from applies in any
        // state except the target itself, which would otherwise be re-entered again and again.
        if (t.from >= 0 ? t.from != current : t.to == current)
            continue;
        const AnimatorTransition& def = *t.definition;
        if (def._hasExitTime)
        {
            const float now = l.current.normalizedTime;
            const float before = l.current.previousNormalizedTime;
            const float exit = def._exitTime;
            // Below 1 in a looping state, the exit point opens once per pass, in the step that
            // crosses it. With exit 0.75, going from 1.70 to 1.80 compares floor(1.05) = 1 with
            // floor(0.95) = 0 and opens; 1.80 to 1.90 compares 1 with 1 and does not. Otherwise it
            // stays open once time has reached it.
            const bool reached = (exit >= 1.0f || !StateLoops(current))
                                     ? now >= exit
                                     : now >= exit && std::floor(now - exit) != std::floor(before - exit);
            if (!reached)
                continue;
        }
        if (!ConditionsHold(t))
            continue;
        // Triggers are consumed here, after exit time and conditions have passed, so one that is
        // waiting for an exit time is not lost.
        for (const auto& c : t.conditions)
            if (parameters[static_cast<std::size_t>(c.parameter)]._type == AnimatorParameterType::Trigger)
                _parameters[static_cast<std::size_t>(c.parameter)].b = false;
        const float seconds = def._fixedDuration ? def._duration : def._duration * StateLength(current);
        StartTransition(layer, t.to, seconds, def._offset);
        // The first transition in list order that qualifies wins, at most one per layer and step.
        return;
    }
}

// --- Pose ---

void Animator::SampleClip(int clipBinding, float seconds, float weight)
{
    if (clipBinding < 0)
        return;
    const ClipBinding& binding = _clips[static_cast<std::size_t>(clipBinding)];
    const AnimationClip* clip = binding.clip.Get();
    if (!clip)
        return;
    BoneSum* sums = Scratch().sums.data();
    for (std::size_t i = 0; i < binding.curveBones.size(); ++i)
    {
        const int b = binding.curveBones[i];
        if (b < 0)
            continue;
        BoneSum& sum = sums[b];
        Vector3 p;
        if (clip->SamplePosition(i, seconds, p))
        {
            sum.position += p * weight;
            sum.positionWeight += weight;
        }
        Quaternion q;
        if (clip->SampleRotation(i, seconds, q))
        {
            // q and -q are the same rotation, but summed with opposite signs they cancel. Flipping
            // to the side of the running sum keeps the blend on the short way round.
            if (Quat::Dot(sum.rotation, q) < 0.0f)
                q = -q;
            sum.rotation = sum.rotation + q * weight;
            sum.rotationWeight += weight;
        }
    }
}

void Animator::SampleState(int state, float normalizedTime, float weight)
{
    if (state < 0 || weight <= 0.0f)
        return;
    // Looping keeps the fraction, so 2.25 gives 0.25 and -0.25 gives 0.75; otherwise the pose
    // holds at either end.
    const float phase =
        StateLoops(state) ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    const StateBinding& sb = _states[static_cast<std::size_t>(state)];
    if (sb.clip >= 0)
    {
        const AnimationClip* clip = _clips[static_cast<std::size_t>(sb.clip)].clip.Get();
        if (clip)
            SampleClip(sb.clip, phase * clip->Length(), weight);
        return;
    }
    const std::span<const float> weights = BlendWeights(state);
    for (std::size_t i = 0; i < sb.children.size(); ++i)
    {
        const float w = weights[i];
        if (w <= 0.0f || sb.children[i] < 0)
            continue;
        const AnimationClip* clip = _clips[static_cast<std::size_t>(sb.children[i])].clip.Get();
        // Children share the phase, not the time, which keeps their cycles aligned: phase 0.5
        // samples a 1.0 s clip at 0.5 s and a 0.6 s clip at 0.3 s.
        if (clip)
            SampleClip(sb.children[i], phase * clip->Length(), weight * w);
    }
}

void Animator::AccumulateSnapshot(int layer, float weight)
{
    if (weight <= 0.0f)
        return;
    const std::size_t n = _bones.size();
    const std::size_t base = static_cast<std::size_t>(layer) * n;
    BoneSum* sums = Scratch().sums.data();
    for (std::size_t b = 0; b < n; ++b)
    {
        // Holds the same channel bits as elsewhere: a bone the layer did not drive when frozen
        // adds no weight, and the pose below fills its share.
        const unsigned char has = _snapshotHas[base + b];
        BoneSum& sum = sums[b];
        if (has & 1)
        {
            sum.position += _snapshotPosition[base + b] * weight;
            sum.positionWeight += weight;
        }
        if (has & 2)
        {
            Quaternion q = _snapshotRotation[base + b];
            if (Quat::Dot(sum.rotation, q) < 0.0f)
                q = -q;
            sum.rotation = sum.rotation + q * weight;
            sum.rotationWeight += weight;
        }
    }
}

void Animator::EvaluatePose()
{
    const std::size_t n = _bones.size();
    PoseScratch& scratch = Scratch();
    BoneSum* sums = scratch.sums.data();
    Vector3* resultPosition = scratch.position.data();
    Quaternion* resultRotation = scratch.rotation.data();
    for (std::size_t b = 0; b < n; ++b)
    {
        // Starting from the bound pose gives a value to bones that no layer drives this time but
        // that some clip could.
        resultPosition[b] = _bones[b].defaultPosition;
        resultRotation[b] = _bones[b].defaultRotation;
    }
    for (std::size_t li = 0; li < _layers.size(); ++li)
    {
        LayerRuntime& l = _layers[li];
        const float layerWeight = li == 0 ? 1.0f : l.weight;
        if (layerWeight <= 0.0f)
        {
            // A skipped layer leaves its stored rows from an earlier frame, so they must not serve
            // as the source of a later fade.
            l.outputValid = false;
            continue;
        }
        std::fill_n(sums, n, BoneSum{});
        if (l.transitioning)
        {
            const float t = std::clamp(l.transitionElapsed / l.transitionDuration, 0.0f, 1.0f);
            if (l.fromSnapshot)
                AccumulateSnapshot(static_cast<int>(li), 1.0f - t);
            else
                SampleState(l.current.state, l.current.normalizedTime, 1.0f - t);
            SampleState(l.next.state, l.next.normalizedTime, t);
        }
        else
            SampleState(l.current.state, l.current.normalizedTime, 1.0f);

        // Where only one side of a cross-fade animates a bone, the pose below fills the other side's share.
        const std::size_t base = li * n;
        const unsigned char* mask = _layerMask.data() + base;
        for (std::size_t b = 0; b < n; ++b)
        {
            unsigned char has = 0;
            if (mask[b])
            {
                const BoneSum& sum = sums[b];
                const float pw = sum.positionWeight;
                if (pw > 1e-6f)
                {
                    // At t = 0.25, a bone that only the source animates has pw = 0.75 and becomes
                    // 0.75 of the source plus 0.25 of the pose below. The max guards against
                    // weights that add up to slightly more than 1.
                    const Vector3 p = sum.position + resultPosition[b] * std::max(0.0f, 1.0f - pw);
                    // Stored before the layer weight is applied, because a snapshot is fed back as
                    // this layer's own output and gets the weight again.
                    _layerPosition[base + b] = p;
                    resultPosition[b] = layerWeight >= 1.0f ? p : Vec::LerpUnclamped(resultPosition[b], p, layerWeight);
                    has |= 1;
                }
                const float rw = sum.rotationWeight;
                if (rw > 1e-6f)
                {
                    Quaternion q = sum.rotation;
                    if (rw < 1.0f)
                    {
                        Quaternion below = resultRotation[b];
                        if (Quat::Dot(q, below) < 0.0f)
                            below = -below;
                        q = q + below * (1.0f - rw);
                    }
                    // A weighted sum of unit quaternions is generally shorter than 1, so it must
                    // be normalised before it is used as a rotation.
                    q = Quat::Normalize(q);
                    _layerRotation[base + b] = q;
                    resultRotation[b] = layerWeight >= 1.0f ? q : Quat::Slerp(resultRotation[b], q, layerWeight);
                    has |= 2;
                }
            }
            // Written for masked-out bones too, so that no bit from an earlier frame survives into
            // a snapshot.
            _layerHas[base + b] = has;
        }
        l.outputValid = true;
    }
    for (std::size_t b = 0; b < n; ++b)
    {
        const Bone& bone = _bones[b];
        Transform* t = bone.transform.Get();
        if (!t)
            continue;
        // Channels that no bound clip drives are left alone, so other code may set, for example,
        // the position of a bone that is only rotated here.
        if (bone.writesPosition)
            t->SetLocalPosition(resultPosition[b]);
        if (bone.writesRotation)
            t->SetLocalRotation(resultRotation[b]);
    }
}

void Animator::DispatchEvents()
{
    if (_pendingEvents.empty())
        return;
    // Lets the loop notice when a receiver has destroyed this animator.
    Ref<Animator> self(this);
    _dispatching = true;
    // Receivers may step this animator again (its events join the list) or destroy it.
    for (std::size_t i = 0; i < _pendingEvents.size(); ++i)
    {
        // Copied, since a nested Step may append to the list and move its storage. The size is
        // read afresh on each pass for the same reason.
        PendingEvent pending = _pendingEvents[i];
        const AnimationClip* clip = pending.clip.Get();
        if (!clip)
            continue;
        const AnimationEvent& e = *pending.event;
        MessageArgs args;
        args.floatParameter = e._floatParameter;
        args.intParameter = e._intParameter;
        args.stringParameter = e._stringParameter;
        const bool handled = GetGameObject().SendMessage(e._functionName, args);
        // Must come before any further use of members, which no longer exist if the animator is
        // gone.
        if (!self)
            return;
        if (!handled)
        {
            const int hash = AnimatorHash(e._functionName);
            if (!Contains(_warnedEvents, hash))
            {
                _warnedEvents.push_back(hash);
                Log::Warning("Animator '" + GetGameObject().Name() + "': event '" + e._functionName + "' of clip '" +
                                 clip->Name() + "' has no receiver",
                             this);
            }
        }
    }
    // Cleared once the walk is over, so that the next Step counts as the outermost again and
    // starts with an empty list.
    _dispatching = false;
    _pendingEvents.clear();
}

// --- Lifecycle ---

void Animator::OnEnable()
{
    // Without the system module the animator is not registered, and then it moves only when other
    // code calls Step.
    if (auto* system = GetEngine().FindModule<AnimationSystem>())
        system->AddAnimator(*this);
}

void Animator::OnDisable()
{
    if (auto* system = GetEngine().FindModule<AnimationSystem>())
        system->RemoveAnimator(*this);
}

void Animator::Reflect(FieldVisitor& v)
{
    // Visits the settings alone. Playback, parameter values and bindings are left out, as Bind
    // builds them from the controller.
    Component::Reflect(v);
    v("_controller", _controller);
    v("_cullingMode", _cullingMode);
    v("_speed", _speed);
}

} // namespace engine
