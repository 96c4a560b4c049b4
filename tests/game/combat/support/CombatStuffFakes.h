/*
 * Fakes for the combat effect, particle, sound and camera interfaces, which let a test run combat
 * code and then read what it asked for. The creator turns each launch, damage zone or warning zone
 * request into a record in its own list, and where it hands out a projectile or zone the record
 * keeps a pointer to that same object. The test can thus follow what the combat code later told
 * it. The particle and sound fakes keep flat lists in call order, and the camera fake gives fixed
 * answers. Members outside this purpose return null, do nothing or throw.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/CombatStuff/Contracts/ICombatTargetsList.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/combat/CombatStuff/Contracts/IProjectile.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "tests/game/core/support/StubCameraController.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A warning zone that writes down what it is asked; Show activates its object and a hide deactivates it, as
// the real zone's release does.
class FakeIndicationZone final : public engine::Component,
                                 public Quorvane::Environment::IndicationZones::IIndicationZone
{
public:
    // Room for 256 entries, so that up to that count the vector itself does not reallocate while
    // the code under test runs.
    FakeIndicationZone() { journal.reserve(256); }
    void Initialize() override { journal.push_back("Initialize"); }
    void Show() override
    {
        // The entry and the flag are written before the object is activated, so whatever reacts to
        // the activation already sees the zone as shown.
        journal.push_back("Show");
        shown = true;
        GetGameObject().SetActive(true);
    }
    void Hide() override
    {
        journal.push_back("Hide");
        shown = false;
    }
    void HideImmediate() override
    {
        journal.push_back("HideImmediate");
        shown = false;
    }
    float ChargeTime() const override { return chargeTime; }
    void SetChargeTime(float seconds) override { chargeTime = seconds; }
    // There is no displayer here, so code that asks for one must cope with null.
    Quorvane::Displayer::SpriteDisplayer* GetDisplayer() const override { return nullptr; }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    void SetPosition(const engine::Vector3& position) override { GetTransform().SetPosition(position); }

    std::vector<std::string> journal;
    // Negative until someone sets it, so a test can tell "never set" from a charge time of zero.
    float chargeTime = -1.0f;
    bool shown = false;
};

// What a launched flight was told beside its launch.
class FakeProjectile final : public engine::Object, public Quorvane::Environment::Projectiles::IProjectile
{
public:
    FakeProjectile()
    {
        ignoredTargets.reserve(4);
        ignoredTeams.reserve(4);
    }
    void AddIgnoreTarget(Quorvane::Combat::Health::IDamageable& damageable) override
    {
        // Only the address is kept. A test compares it with the target it expects, and that target
        // must still be alive if the pointer is followed.
        ignoredTargets.push_back(&damageable);
    }
    void AddIgnoreTeam(Quorvane::Combat::CombatTeam& team) override { ignoredTeams.push_back(&team); }
    // A real projectile then lands without calling its launcher back.
    void ForgetLandedCallback() override { landedCallbackForgotten = true; }

    std::vector<Quorvane::Combat::Health::IDamageable*> ignoredTargets;
    std::vector<Quorvane::Combat::CombatTeam*> ignoredTeams;
    bool landedCallbackForgotten = false;
};

// One launch request with all its arguments, so that a test can check the flight and also play its
// end.
struct Launch
{
    Quorvane::Environment::Projectiles::ProjectileType kind;
    engine::Vector3 start;
    engine::Quaternion startRotation;
    engine::Vector3 target;
    engine::Quaternion targetRotation;
    engine::Vector3 scale;
    // The creator never calls this. The flight lands when the test invokes it, which puts the
    // moment of landing under the test's control.
    Quorvane::Environment::Projectiles::ICombatStuffCreator::LandedCallback onLanded;
    // Points into the creator's `projectiles`, or is null if `hasPools` was off at the launch.
    FakeProjectile* projectile;
};

// One damage zone request. No zone object is made for it, so this record is all there is to check.
struct MadeDamageZone
{
    Quorvane::Environment::Projectiles::DamageZoneType kind;
    engine::Vector3 position;
    float radius;
    float workTime;
    engine::Ref<Quorvane::Combat::ICombatTargetsList> ignoreTargets;
};

// One warning zone request. The rotation that was asked for is not kept, so a test cannot check it
// here.
struct ShownZone
{
    Quorvane::Environment::IndicationZones::IndicationZoneType kind;
    engine::Vector3 position;
    float chargeTime;
    float radius;
    // The zone that the caller received, with its journal, or null if `hasPools` was off.
    FakeIndicationZone* zone;
};

// A creator that writes down every request. With `hasPools` off it answers as one whose kinds have no pool.
class FakeCombatStuffCreator final : public engine::Component,
                                     public Quorvane::Environment::Projectiles::ICombatStuffCreator
{
public:
    // The lists reserve room and may still grow past 64 records, which invalidates references into
    // them. `projectiles` is different: it gets its full 256 elements here and must not be resized
    // later, because callers and launch records hold pointers to its elements.
    FakeCombatStuffCreator()
    {
        launches.reserve(64);
        damageZones.reserve(64);
        shownZones.reserve(64);
        projectiles.resize(256);
    }

    using ProjectileType = Quorvane::Environment::Projectiles::ProjectileType;
    // The overload that does the work; the two shorter ones end up here, so each launch leaves
    // exactly one record whichever form was called.
    Quorvane::Environment::Projectiles::IProjectile*
    LaunchProjectile(ProjectileType kind, const engine::Vector3& start, const engine::Quaternion& startRotation,
                     const engine::Vector3& target, const engine::Quaternion& targetRotation,
                     const engine::Vector3& scale, LandedCallback onLanded) override
    {
        // Checked before anything is recorded, so a refused launch leaves no trace. After 256
        // projectiles have been handed out, the next call throws instead of indexing past the end.
        if (usedProjectiles == projectiles.size())
            throw std::logic_error("more launches than the fake creator holds");
        // The first launch takes element 0 and leaves the counter at 1. With `hasPools` off the
        // counter stays put, so such launches use up nothing.
        FakeProjectile* projectile = hasPools ? &projectiles[usedProjectiles++] : nullptr;
        // Recorded even when the projectile is null, so a test can see that the launch was tried.
        launches.push_back(
            {kind, start, startRotation, target, targetRotation, scale, std::move(onLanded), projectile});
        return projectile;
    }
    Quorvane::Environment::Projectiles::IProjectile* LaunchProjectile(ProjectileType kind, const engine::Vector3& start,
                                                                      const engine::Quaternion& startRotation,
                                                                      const engine::Vector3& target,
                                                                      const engine::Quaternion& targetRotation,
                                                                      LandedCallback onLanded) override
    {
        // A launch without a scale is recorded with scale 1 on each axis, the same as if the
        // caller had passed it.
        return LaunchProjectile(kind, start, startRotation, target, targetRotation, engine::Vector3{1.0f},
                                std::move(onLanded));
    }
    Quorvane::Environment::Projectiles::IProjectile* LaunchProjectile(ProjectileType kind, const engine::Vector3& start,
                                                                      const engine::Vector3& target,
                                                                      LandedCallback onLanded) override
    {
        // Both rotations become the identity quaternion, w being the first number. The call goes
        // on through the overload without a scale, so the record also shows scale 1.
        return LaunchProjectile(kind, start, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, target,
                                engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, std::move(onLanded));
    }
    void CreateDamageZone(Quorvane::Environment::Projectiles::DamageZoneType kind, const engine::Vector3& position,
                          float radius, float workTime,
                          engine::Ref<Quorvane::Combat::ICombatTargetsList> ignoreTargets) override
    {
        // Recorded whether `hasPools` is on or off, as this call returns nothing that could report
        // a missing pool.
        damageZones.push_back({kind, position, radius, workTime, std::move(ignoreTargets)});
    }
    Quorvane::Environment::IndicationZones::IIndicationZone*
    ShowIndicationZone(Quorvane::Environment::IndicationZones::IndicationZoneType kind, const engine::Vector3& position,
                       const engine::Quaternion&, float chargeTime, float radius) override
    {
        FakeIndicationZone* zone = nullptr;
        if (hasPools)
        {
            // Every call makes a new object in the creator's own scene and nothing is reused, so
            // the creator must itself sit on an object in a scene.
            zone = &GetGameObject().GetScene()->CreateGameObject("Zone").AddComponent<FakeIndicationZone>();
            zone->SetPosition(position);
            zone->SetChargeTime(chargeTime);
            // Shown last, when position and charge time are already in place. Neither of those two
            // setters writes to the journal, and this creator does not call Initialize on the
            // zone.
            zone->Show();
        }
        shownZones.push_back({kind, position, chargeTime, radius, zone});
        return zone;
    }
    // Switched off by a test to see how callers deal with a null projectile or a null zone. The
    // requests are recorded all the same.
    bool hasPools = true;
    std::vector<Launch> launches;
    std::vector<MadeDamageZone> damageZones;
    std::vector<ShownZone> shownZones;
    // Made up front, so that a launch allocates nothing; the launches keep pointers into it.
    std::vector<FakeProjectile> projectiles;
    // Both the count of projectiles handed out and the index of the next one. Nothing here lowers
    // it, so a projectile is not handed out twice.
    std::size_t usedProjectiles = 0;
};

// Gathers all four ways of playing particles into one list, in call order. Rotation, scale and
// colour are dropped, so a coloured play looks the same as a plain one.
class RecordingParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    using ParticlesType = Quorvane::VFX::ParticlesType;
    RecordingParticles() { played.reserve(256); }
    void PlayParticles(ParticlesType type, const engine::Vector3& position, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        played.push_back({type, position});
    }
    void PlayParticles(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data) override
    {
        played.push_back({type, data.Position});
    }
    void PlayParticlesColored(ParticlesType type, const engine::Vector3& position, const engine::Quaternion&,
                              const engine::Vector3&, const engine::Color&) override
    {
        played.push_back({type, position});
    }
    void PlayParticlesColored(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        played.push_back({type, data.Position});
    }

    struct Played
    {
        ParticlesType type;
        engine::Vector3 position;
    };
    std::vector<Played> played;
};

// Every sound counts as on screen.
class RecordingSounds final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    RecordingSounds() { played.reserve(256); }
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        // The result is a reference, so there is no null to return; throwing makes an unexpected
        // use fail loudly.
        throw std::logic_error("no sounds container here");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    // Leaves no record, like the distant and click variants below. Only TryPlaySoundIfVisible adds
    // to `played`.
    void PlaySound(const Quorvane::Core::Sounds::SoundData*) override {}
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData* sound, const engine::Vector3& position) override
    {
        // The sound is kept as a bare pointer for comparison, and a null one is recorded like any
        // other.
        played.push_back({sound, position});
        return true;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool) override {}

    struct Played
    {
        const Quorvane::Core::Sounds::SoundData* sound;
        engine::Vector3 position;
    };
    std::vector<Played> played;
};

// A rig whose main camera sees everything and whose shake is real; the rest is never reached.
class SeeingCameraController final : public StubCameraController, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    Quorvane::CameraStuff::IMainCameraProvider& MainCameraProvider() const override
    {
        // The rig is its own camera provider. The cast is needed because a const method has to
        // hand out a non-const reference to this same object.
        return const_cast<SeeingCameraController&>(*this);
    }

    // A fixed view from the origin along +Z with no rotation. It does not follow the object's
    // transform, which MainTransform exposes separately.
    engine::Vector3 Position() const override { return engine::Vector3{0.0f}; }
    engine::Vector3 Forward() const override { return engine::Vector3{0.0f, 0.0f, 1.0f}; }
    engine::Quaternion Rotation() const override { return engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}; }
    engine::Vector3 EulerAngles() const override { return engine::Vector3{0.0f}; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    engine::Camera& MainCamera() const override { throw Unused(); }
    // Every point counts as visible, so nothing that depends on visibility is skipped, wherever a
    // test places it.
    bool PointInCameraView(const engine::Vector3&) const override { return true; }

private:
    static std::logic_error Unused() { return std::logic_error("not part of combat stuff"); }
};

} // namespace QuorvaneTests
