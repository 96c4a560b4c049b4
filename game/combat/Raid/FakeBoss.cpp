#include "game/combat/Raid/FakeBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"

#include <deque>

namespace Quorvane::Environment::Raid
{
namespace
{

// Breadth-first from the root itself.
engine::Transform* FindDescendantNamed(engine::Transform& root, const std::string& name)
{
    std::deque<engine::Transform*> queue{&root};
    while (!queue.empty())
    {
        engine::Transform* current = queue.front();
        queue.pop_front();
        // Names need not be unique: the match nearest the root wins, then the earlier in child
        // order.
        if (current->GetGameObject().Name() == name)
            return current;
        for (engine::Transform* child : current->Children())
            queue.push_back(child);
    }
    return nullptr;
}

} // namespace

void FakeBoss::Construct(Characters::Character& realBoss)
{
    _realBoss.Reset(&realBoss);
}

void FakeBoss::Initialize()
{
    if (_initialized)
        return;
    if (!_realBoss)
        Helpers::ThrowMisconfigured(*this, "FakeBoss", "has no real boss (its cut-scene was not constructed)");
    _initialized = true;

    if (const auto* bossVisual = dynamic_cast<const Characters::Visual::CharacterBossVisual*>(_realBoss->Visual()))
        CopyLook(*bossVisual);
    // GetDialogPlayer returns null until this point.
    _dialogPlayer = std::make_unique<UI::SpeechBubbles::DialogPlayer>(GetTransform(), _additionalDialogOffset, 1.0f);

    engine::Transform& transform = GetTransform();
    // The animation works in local space, so the boss's world position is brought into the
    // parent's space; without a parent the two are the same. Under an unrotated, unscaled parent
    // at (10, 0, 0), a boss at (12, 0, 5) gives the target (2, 0, 5).
    const engine::Vector3 target = transform.Parent()
                                       ? transform.Parent()->InverseTransformPoint(_realBoss->Transform().Position())
                                       : _realBoss->Transform().Position();
    _jumpAnimation.SetTransformTarget(&transform);
    _jumpAnimation.SetUpdatePosition(true);
    // Both ends of the jump are fixed here; JumpToRealBoss does not read them again if either
    // character has moved since.
    _jumpAnimation.SetStartLocalPosition(transform.LocalPosition());
    _jumpAnimation.SetTargetLocalPosition(target);
    _jumpAnimation.SetPositionCurveXZ(_moveCurve);
    _jumpAnimation.SetPositionCurveY(_moveCurveY);
    // Both ends of the range are equal, so the duration is _moveTime with no spread.
    _jumpAnimation.SetAnimationTimeRange(engine::Vector2{_moveTime, _moveTime});
    _jumpAnimation.SetOnAnimationEndedAction([this](Helpers::UberTransformLocalAnimation&) { OnLanded(); });

    if (_animator)
        _animator->PlayCustomAnimation(Helpers::AnimationsCharacter::BossIdleSit,
                                       Characters::CharacterAnimationLayer::FullBody, 1.0f);
    _jumping = false;
}

void FakeBoss::JumpToRealBoss()
{
    // A call during the jump is ignored rather than restarting it.
    if (!_initialized || _jumping)
        return;
    if (_animator)
        _animator->PlayCustomAnimation(Helpers::AnimationsCharacter::BossRisesJump,
                                       Characters::CharacterAnimationLayer::FullBody, 1.0f);
    GetGameObject().SetActive(true);
    _realBoss->GetGameObject().SetActive(false);
    _jumpAnimation.StartAnimation();
    _jumping = true;
}

void FakeBoss::Update()
{
    if (_jumping)
        _jumpAnimation.Update(engine::Time::DeltaTime());
}

void FakeBoss::OnLanded()
{
    if (!_jumping)
        return;
    // Cleared before the event, so its handlers see IsJumping() as false.
    _jumping = false;
    GetGameObject().SetActive(false);
    if (_realBoss)
        _realBoss->GetGameObject().SetActive(true);
    AnimationEnded(*this);
}

// Clones each visible mesh object of the boss under the part here that has the same name as the
// mesh's parent. A mesh held by "Head" on the boss goes under "Head" here, so both hierarchies
// must share their part names.
void FakeBoss::CopyLook(const Characters::Visual::CharacterBossVisual& bossVisual)
{
    // Only plain mesh renderers: characters have no skinned ones.
    for (const auto& renderer : bossVisual.Renderers())
    {
        auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer.Get());
        // Parts switched off on the boss are not copied, so his look must be settled before
        // Initialize.
        if (!mesh || !mesh->GetGameObject().ActiveInHierarchy())
            continue;
        engine::Transform* bossParent = mesh->GetTransform().Parent();
        if (!bossParent)
            continue;
        engine::Transform* holder = FindDescendantNamed(GetTransform(), bossParent->GetGameObject().Name());
        if (!holder)
        {
            // A missing part costs only that one mesh; the rest are still copied.
            engine::Log::Message("FakeBoss: no part named " + bossParent->GetGameObject().Name() + " to dress; " +
                                     mesh->GetGameObject().Name() + " skipped",
                                 this);
            continue;
        }
        engine::Instantiate(mesh->GetGameObject(), holder, false);
    }
}

void FakeBoss::Reflect(engine::FieldVisitor& visitor)
{
    // The real boss is not a serialized field; it comes through Construct.
    engine::Component::Reflect(visitor);
    visitor("_additionalDialogOffset", _additionalDialogOffset);
    visitor("_moveTime", _moveTime);
    visitor("_moveCurve", _moveCurve);
    visitor("_moveCurveY", _moveCurveY);
    visitor("_animator", _animator);
}

} // namespace Quorvane::Environment::Raid
