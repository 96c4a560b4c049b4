#include "engine/animation/TailChain.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

#include <cmath>
#include <string>

namespace engine
{

namespace
{
// Springs are stepped at most this long at once, so that a stiff chain stays stable over a long frame.
constexpr float MaxStep = 1.0f / 60.0f;
// Beyond this, a long frame (a hitch) is stepped coarser rather than costing more.
constexpr int MaxSteps = 8;
constexpr float MinSegment = 1e-5f;
} // namespace

void TailChain::SetRoot(Ref<Transform> root)
{
    _root = std::move(root);
    _bound = false;
    _bones.clear();
    // Set after the start, it binds at once (and fails at once when it can't).
    if (_started)
        Bind();
}

void TailChain::ConfigurationError(const std::string& what) const
{
    const std::string message = "TailChain on '" + GetGameObject().Name() + "': " + what;
    Log::Error(message, this);
    throw engine::ConfigurationError(message);
}

void TailChain::Bind()
{
    Transform* root = _root.Get();
    if (!root)
        ConfigurationError("_root is not set");
    if (_stiffness < 0.0f)
        ConfigurationError("_stiffness must be 0 or more");
    if (_damping < 0.0f)
        ConfigurationError("_damping must be 0 or more");
    _bones.clear();
    for (Transform* bone = root; bone; bone = bone->ChildCount() > 0 ? bone->GetChild(0) : nullptr)
        _bones.emplace_back(bone);
    if (_bones.size() < 2)
        ConfigurationError("the _root '" + root->GetGameObject().Name() + "' has no bones below it");
    for (std::size_t i = 1; i < _bones.size(); ++i)
        if (glm::length(_bones[i]->LocalPosition()) < MinSegment)
            ConfigurationError("the bone '" + _bones[i]->GetGameObject().Name() + "' lies on its parent '" +
                               _bones[i - 1]->GetGameObject().Name() + "'");
    const std::size_t n = _bones.size();
    _boundLocalRotation.resize(n);
    _writtenLocalRotation.resize(n);
    _posePosition.resize(n);
    _poseRotation.resize(n);
    _position.resize(n);
    _velocity.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        _boundLocalRotation[i] = _bones[i]->LocalRotation();
    _bound = true;
    _wrote = false;
    ResetToPose();
}

void TailChain::ResetToPose()
{
    if (!_bound)
        return;
    ReadPose();
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        _position[i] = _posePosition[i];
        _velocity[i] = Vector3{0.0f};
    }
}

void TailChain::ReadPose()
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        Transform& bone = *_bones[i];
        // Unchanged since this component wrote it, no animator wrote the bone this frame: back to its pose.
        if (_wrote && bone.LocalRotation() == _writtenLocalRotation[i])
            bone.SetLocalRotation(_boundLocalRotation[i]);
    }
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        _posePosition[i] = _bones[i]->Position();
        _poseRotation[i] = _bones[i]->Rotation();
    }
}

void TailChain::Simulate(float deltaTime)
{
    const std::size_t n = _bones.size();
    const int steps = Mathf::Clamp(Mathf::CeilToInt(deltaTime / MaxStep), 1, MaxSteps);
    const float h = deltaTime / static_cast<float>(steps);
    const float damping = 2.0f * _damping * std::sqrt(_stiffness);
    _position[0] = _posePosition[0];
    for (int step = 0; step < steps; ++step)
        for (std::size_t i = 1; i < n; ++i)
        {
            const Vector3 segment = _posePosition[i] - _posePosition[i - 1];
            const Vector3 target = _position[i - 1] + segment;
            const Vector3 acceleration = _stiffness * (target - _position[i]) - damping * _velocity[i] + _gravity;
            _velocity[i] += acceleration * h;
            Vector3 position = _position[i] + _velocity[i] * h;
            // Kept at the pose's length: the bone swings, it doesn't stretch.
            const Vector3 offset = position - _position[i - 1];
            const float length = glm::length(offset);
            const float poseLength = glm::length(segment);
            position = length > MinSegment ? _position[i - 1] + offset * (poseLength / length) : target;
            _velocity[i] = (position - _position[i]) / h;
            _position[i] = position;
        }
}

void TailChain::WritePose()
{
    for (std::size_t i = 0; i + 1 < _bones.size(); ++i)
    {
        Transform& bone = *_bones[i];
        const Vector3 from = _posePosition[i + 1] - _posePosition[i];
        const Vector3 to = _position[i + 1] - _position[i];
        if (glm::length(from) > MinSegment && glm::length(to) > MinSegment)
            bone.SetRotation(Quat::FromToRotation(from, to) * _poseRotation[i]);
        _writtenLocalRotation[i] = bone.LocalRotation();
    }
    _writtenLocalRotation.back() = _bones.back()->LocalRotation();
    _wrote = true;
}

void TailChain::Start()
{
    _started = true;
    Bind();
}

void TailChain::OnEnable()
{
    // No lag carried over from the time it was off.
    ResetToPose();
}

void TailChain::AfterAnimationUpdate()
{
    if (!_bound)
        return;
    // A bone taken away ends the chain's work (the object is being torn down).
    for (const Ref<Transform>& bone : _bones)
        if (!bone)
            return;
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f)
        return;
    ReadPose();
    Simulate(dt);
    WritePose();
}

void TailChain::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_root", _root);
    v("_stiffness", _stiffness);
    v("_damping", _damping);
    v("_gravity", _gravity);
}

} // namespace engine
