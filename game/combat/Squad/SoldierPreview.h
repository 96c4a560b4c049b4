#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine
{
class Camera;
class GameObject;
class ParticleSystem;
class RenderTexture;
} // namespace engine

namespace Quorvane::Characters
{
class HoldPoint;
namespace Animations
{
class CharacterAnimator;
}
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
class WeaponInstrument;
class WeaponStaticData;
} // namespace Quorvane::Combat::Weapons

namespace Quorvane::Combat::PlayerSquad
{

// A small off-screen stage for the screens that show a soldier: a posed model and its own camera, which draws
// into a render texture the screen shows as an image. The model is no character: the preview starts its animator
// and right hold point itself. The texture is the preview's own and goes with its object.
//
// A shown weapon is a pooled one taken from the scene's hand weapons and moved, with its direct children, to the
// layer "PreviewCamera" (the only one the preview camera draws); it goes back to "Default" and to its pool when
// the preview hides or dresses again. Without hand weapons the preview shows none.
class SoldierPreview : public engine::Component
{
public:
    static constexpr int TEXTURE_SIZE = 256;      // [Units: px]
    static constexpr int TEXTURE_DEPTH_BITS = 16; // 32-bit colour
    static constexpr const char* TEXTURE_NAME = "Soldier Preview Render Texture";
    static constexpr const char* PREVIEW_LAYER = "PreviewCamera";
    static constexpr const char* DEFAULT_LAYER = "Default";

    SoldierPreview();
    ~SoldierPreview() override;

    void Construct(Weapons::IGameHandWeapons& handWeapons);
    // Once: makes the texture and the camera's target, starts the animator and the right hold point. The camera,
    // the animator and the hold point must be set (a configuration error otherwise).
    void Initialize();
    bool IsInitialized() const { return static_cast<bool>(_renderTexture); }

    // The camera's target, for the screen's image; null before Initialize.
    engine::RenderTexture* RenderTexture() const;
    // Activates the stage in the combat idle pose.
    void Show();
    // Returns the weapon, leaves the combat pose and deactivates the stage.
    void Hide();

    // Starts the upgrade routine on the preview's object: the action after `_delayBeforeUpgrade`, the end after
    // `_delayAfterUpgrade` more. Either may be empty.
    void PlayUpgradeCutscene(std::function<void()> onUpgradePerformed, std::function<void()> onCutsceneEnded);
    engine::Routine UpgradeWarriorCutscene(std::function<void()> onUpgradePerformed,
                                           std::function<void()> onCutsceneEnded);
    void PlayUpgradeParticles();

    Weapons::WeaponInstrument* CurrentWeapon() const { return _currentWeapon.Get(); }
    // [Units: s] [Limit: >= 0]
    float DelayBeforeUpgrade() const { return _delayBeforeUpgrade; }
    float DelayAfterUpgrade() const { return _delayAfterUpgrade; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

    // Returns the current weapon to its pool, its object and direct children on "Default" again.
    void ReturnCurrentWeapon();
    // Takes a weapon of that kind into the right hand, its object and direct children on "PreviewCamera".
    void EquipWeapon(const Weapons::WeaponStaticData& weaponData);

    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<Characters::Animations::CharacterAnimator> _characterAnimator;
    engine::Ref<Characters::HoldPoint> _rightHoldPoint;
    float _delayBeforeUpgrade = 1.0f;
    float _delayAfterUpgrade = 1.3f;
    engine::Ref<engine::ParticleSystem> _upgradeParticles;
    engine::Ref<Weapons::WeaponInstrument> _currentWeapon;
    engine::Ref<Weapons::IGameHandWeapons> _gameWeapons;

private:
    void RequireField(bool present, const char* field) const;
    static void MoveToLayer(engine::GameObject& weapon, int layer);

    std::unique_ptr<engine::RenderTexture> _renderTexture;
};

} // namespace Quorvane::Combat::PlayerSquad
