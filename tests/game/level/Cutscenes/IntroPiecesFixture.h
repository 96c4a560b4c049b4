#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/level/Cutscenes/BridgeFlyingPartsAnimation.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"
#include "game/level/Cutscenes/IntroEnd.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"
#include "tests/game/boot/IntroPieces.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{

// The intro's end in a fighting scene, as the intro step wires it: the pieces of IntroPieces.h on the "Intro"
// root beside the step.
class IntroPiecesFixture : public SceneStepsFixture
{
protected:
    using BridgeFlyingPartsAnimation = Quorvane::Level::Cutscenes::BridgeFlyingPartsAnimation;
    using CapturedCityCutscene = Quorvane::Level::Cutscenes::CapturedCityCutscene;
    using DragonHitBridgeCutscene = Quorvane::Level::Cutscenes::DragonHitBridgeCutscene;
    using IntroEnd = Quorvane::Level::Cutscenes::IntroEnd;
    using PlayerFlyingCutscene = Quorvane::Level::Cutscenes::PlayerFlyingCutscene;

    // `lendCombat` off leaves the hero without a fight (and so without a weapon).
    void StartIntro(const IntroPieces& pieces = {}, bool lendCombat = true)
    {
        StepProbe::hook = [this, lendCombat]
        {
            if (lendCombat)
                GiveHeroCombat(Scene());
        };
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        steps.after = R"({"ref": "combatBootstrap"}, {"ref": "introBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"})";
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + CombatObjects() + R"(  {"name": "Intro", "components": [
    {"type": "IntroBootstrap", "id": "introBootstrap", "fields": {
      "_defaultBootstrap": {"ref": "bootstrap"}, "_combatSceneBootstrap": {"ref": "combatBootstrap"},
      "_dragonHitBridgeCutscene": {"ref": "bridge"}, "_playerFlyingCutscene": {"ref": "flying"},
      "_capturedCityCutscene": {"ref": "capturedCity"}, "_introEnd": {"ref": "introEnd"}}},)" +
                        IntroPieceComponents(pieces) + R"(]},
)" + IntroPieceObjects(pieces);
        StartWithSteps(steps);
    }

    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    DragonHitBridgeCutscene& Bridge() { return On<DragonHitBridgeCutscene>("Intro"); }
    PlayerFlyingCutscene& Flying() { return On<PlayerFlyingCutscene>("Intro"); }
    CapturedCityCutscene& CapturedCity() { return On<CapturedCityCutscene>("Intro"); }
    IntroEnd& End() { return On<IntroEnd>("Intro"); }
    BridgeFlyingPartsAnimation& FlyingParts() { return On<BridgeFlyingPartsAnimation>("FlyingParts"); }

    // A root, or an object below one by a "Root/Child" path.
    engine::GameObject& Object(const std::string& path)
    {
        const auto slash = path.find('/');
        engine::GameObject* root = Scene().FindRoot(path.substr(0, slash));
        engine::Transform* found = !root                        ? nullptr
                                   : slash == std::string::npos ? &root->GetTransform()
                                                                : root->GetTransform().Find(path.substr(slash + 1));
        if (!found)
            throw std::logic_error("no object " + path);
        return found->GetGameObject();
    }

    // Puts the hero where he stands at once, as a teleport does.
    void PlaceHero(const engine::Vector3& position)
    {
        Hero().Movement()->TeleportTo(position, engine::Vector3{0.0f, 0.0f, 1.0f});
    }

    // Steps frame by frame until `done` holds (at most `seconds`); the scaled time it took.
    double StepUntil(const std::function<bool()>& done, double seconds)
    {
        const double start = engine::Time::TimeSinceStartAsDouble();
        const int frames = static_cast<int>(seconds / t.FrameTime()) + 1;
        for (int frame = 0; frame < frames && !done(); ++frame)
            t.Step();
        return engine::Time::TimeSinceStartAsDouble() - start;
    }
};

} // namespace QuorvaneTests
