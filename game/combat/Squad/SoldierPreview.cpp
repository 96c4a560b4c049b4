/*
 * Runs the stage in three phases: Construct supplies the weapon source, Initialize builds the
 * texture and starts the parts, then Show and Hide switch the object on and off. The upgrade
 * cutscene is a routine that waits between its two animations and reports back through callbacks.
 * Derived previews change the weapon through ReturnCurrentWeapon and EquipWeapon, in that order,
 * sharing _currentWeapon. OnDestroy undoes the link between camera and texture.
 */
#include "game/combat/Squad/SoldierPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Combat::PlayerSquad
{

using Characters::CharacterAnimationLayer;
using Helpers::AnimationsCharacter;

SoldierPreview::SoldierPreview() = default;
SoldierPreview::~SoldierPreview() = default;

void SoldierPreview::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_renderCamera", _renderCamera);
    visitor("_characterAnimator", _characterAnimator);
    visitor("_rightHoldPoint", _rightHoldPoint);
    visitor("_delayBeforeUpgrade", _delayBeforeUpgrade);
    visitor("_delayAfterUpgrade", _delayAfterUpgrade);
    visitor("_upgradeParticles", _upgradeParticles);
}

void SoldierPreview::Construct(Weapons::IGameHandWeapons& handWeapons)
{
    _gameWeapons.Reset(&handWeapons);
}

void SoldierPreview::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "SoldierPreview", std::string("has no ") + field);
}

void SoldierPreview::Initialize()
{
    // The texture doubles as the initialized flag, so a second call does nothing.
    if (_renderTexture)
        return;
    // All three fields are checked before the texture is made; a throw here leaves IsInitialized
    // false and the camera untouched.
    RequireField(static_cast<bool>(_renderCamera), "_renderCamera");
    RequireField(static_cast<bool>(_characterAnimator), "_characterAnimator");
    RequireField(static_cast<bool>(_rightHoldPoint), "_rightHoldPoint");
    _renderTexture = std::make_unique<engine::RenderTexture>(TEXTURE_SIZE, TEXTURE_SIZE, TEXTURE_DEPTH_BITS);
    _renderTexture->SetName(TEXTURE_NAME);
    _renderCamera->SetTargetTexture(_renderTexture.get());
    // Either part may have been started elsewhere already, so each is asked first.
    if (!_characterAnimator->IsInitialized())
        _characterAnimator->Initialize();
    if (!_rightHoldPoint->IsInitialized())
        _rightHoldPoint->Initialize();
}

engine::RenderTexture* SoldierPreview::RenderTexture() const
{
    return _renderCamera ? _renderCamera->TargetTexture() : nullptr;
}

void SoldierPreview::Show()
{
    GetGameObject().SetActive(true);
    if (auto* animator = _characterAnimator.Get())
    {
        animator->SetInCombatMode(true);
        animator->PlayCustomAnimation(AnimationsCharacter::IdleCombat, CharacterAnimationLayer::FullBody, 1.0f);
    }
}

void SoldierPreview::Hide()
{
    // The weapon goes back before the stage is switched off, so a hidden preview doesn't keep a
    // pooled weapon to itself.
    ReturnCurrentWeapon();
    if (auto* animator = _characterAnimator.Get())
        animator->SetInCombatMode(false);
    GetGameObject().SetActive(false);
}

void SoldierPreview::PlayUpgradeCutscene(std::function<void()> onUpgradePerformed,
                                         std::function<void()> onCutsceneEnded)
{
    StartRoutine(UpgradeWarriorCutscene(std::move(onUpgradePerformed), std::move(onCutsceneEnded)));
}

engine::Routine SoldierPreview::UpgradeWarriorCutscene(std::function<void()> onUpgradePerformed,
                                                       std::function<void()> onCutsceneEnded)
{
    if (auto* animator = _characterAnimator.Get())
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardStart, CharacterAnimationLayer::FullBody,
                                                 1.0f);
    co_await engine::WaitForSeconds{_delayBeforeUpgrade};
    // The particles start just before the action, so a change of look made in onUpgradePerformed
    // comes together with the effect.
    PlayUpgradeParticles();
    if (onUpgradePerformed)
        onUpgradePerformed();
    // The animator is looked up again after the wait instead of keeping a pointer across the
    // suspension.
    if (auto* animator = _characterAnimator.Get())
    {
        animator->PlayCustomAnimationUnstoppable(AnimationsCharacter::RewardEnd, CharacterAnimationLayer::FullBody,
                                                 0.0f);
        animator->SetStopCurrentCustomAnimationOnEnd(true);
    }
    co_await engine::WaitForSeconds{_delayAfterUpgrade};
    if (onCutsceneEnded)
        onCutsceneEnded();
}

void SoldierPreview::PlayUpgradeParticles()
{
    if (engine::ParticleSystem* particles = _upgradeParticles.Get())
        particles->Play();
}

void SoldierPreview::MoveToLayer(engine::GameObject& weapon, int layer)
{
    // Weapon looks sit one level below the weapon; deeper objects keep the layer they were made with.
    weapon.SetLayer(layer);
    for (engine::Transform* child : weapon.GetTransform().Children())
        child->GetGameObject().SetLayer(layer);
}

void SoldierPreview::ReturnCurrentWeapon()
{
    Weapons::WeaponInstrument* weapon = _currentWeapon.Get();
    // With nothing in hand this returns at once, so Hide followed by another dressing releases a
    // weapon only once.
    if (!weapon || !_gameWeapons)
        return;
    // The layer and the hold point are put right before Release, while the weapon is still this
    // preview's; after it, the pool may hand the weapon to another user.
    MoveToLayer(weapon->GetGameObject(), engine::LayerMask::NameToLayer(DEFAULT_LAYER));
    if (auto* holdPoint = _rightHoldPoint.Get())
        holdPoint->RemoveEquippedInstrument(*weapon);
    // Forgotten before the release, so CurrentWeapon doesn't report a weapon already given back;
    // the local pointer serves for the last call.
    _currentWeapon.Reset();
    weapon->Release();
}

// Expects an empty hand: it overwrites _currentWeapon without releasing what was there, so
// ReturnCurrentWeapon has to run first.
void SoldierPreview::EquipWeapon(const Weapons::WeaponStaticData& weaponData)
{
    Weapons::IGameHandWeapons* weapons = _gameWeapons.Get();
    if (!weapons)
        return;
    Weapons::WeaponInstrument* weapon = weapons->GetWeapon(weaponData);
    if (!weapon)
        return;
    _currentWeapon.Reset(weapon);
    MoveToLayer(weapon->GetGameObject(), engine::LayerMask::NameToLayer(PREVIEW_LAYER));
    if (auto* holdPoint = _rightHoldPoint.Get())
        holdPoint->EquipInstrumentImmediate(*weapon);
}

void SoldierPreview::OnDestroy()
{
    // The camera holds a plain pointer to the texture, so it is detached before the texture is
    // freed. A target that someone else has set since is left alone.
    if (auto* camera = _renderCamera.Get(); camera && camera->TargetTexture() == _renderTexture.get())
        camera->SetTargetTexture(nullptr);
    // Released here rather than left to the destructor, so nothing reads it after the object has gone.
    _renderTexture.reset();
}

} // namespace Quorvane::Combat::PlayerSquad
