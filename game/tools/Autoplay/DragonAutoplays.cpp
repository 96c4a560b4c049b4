#include "game/tools/Autoplay/DragonAutoplays.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggGrowAnimation.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
using Environment::MainCity::DragonEgg;
using Environment::MainCity::DragonEggGrowAnimation;

constexpr const char* Canvas = "MainCanvas";
// The egg's model under the egg, the transform it grows.
constexpr const char* EggModel = "Model";
// Where the hero stands to look at the egg, beside it on the city's side. [Units: wu from its widget]
constexpr engine::Vector3 InFrontOfTheEgg{-2.5f, 0.0f, 0.0f};
// How far off the egg's cut-scene may end from its length, a frame's steps either way. [Units: s]
constexpr float CutsceneSlack = 0.1f;

DragonEgg* Egg(AutoplayInput& input)
{
    return input.FindInScene<DragonEgg>(true);
}

bool InputHeld()
{
    const auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    return input && !input->InputIsEnabled();
}

// The egg has grown to the progress: its share of steps, the widget's grow bar and the model's scale.
bool EggGrownTo(AutoplayInput& input, float progress)
{
    const DragonEgg* egg = Egg(input);
    if (!egg || std::abs(egg->NormalizedEggProgress() - progress) > 0.001f)
        return false;
    const auto& bar = egg->EggUI().GrowProgressBar();
    const engine::Transform* model = egg->GetTransform().Find(EggModel);
    const DragonEggGrowAnimation* grow = egg->EggVisual().GrowAnimation();
    if (bar.IsAnimating() || std::abs(bar.Fill() - progress) > 0.001f || !model || !grow)
        return false;
    const engine::Vector3 offset = model->LocalScale() - grow->ScaleOf(progress);
    return std::abs(offset.x) + std::abs(offset.y) + std::abs(offset.z) < 0.001f;
}

// What a road notes of the egg's cut-scene: when it took the hero's input and when the egg said it ended.
struct EggCutsceneWatch
{
    float beganAt = -1.0f;
    float endedAt = -1.0f;
    engine::Ref<Environment::MainCity::DragonEggVisual> visual;
    engine::EventToken token;

    void Listen(AutoplayInput& input)
    {
        DragonEgg* egg = Egg(input);
        if (visual || !egg)
            return;
        visual.Reset(&egg->EggVisual());
        token = visual->CutSceneEnded.Subscribe([this] { endedAt = engine::Time::TimeSinceStart(); });
    }
    bool Playing() const { return visual && visual->IsPlayingCutScene(); }
    void Stop()
    {
        if (visual)
            visual->CutSceneEnded.Unsubscribe(token);
        visual.Reset();
    }
};

std::vector<AutoplayStep> View(AutoplayInput& input)
{
    return {
        AutoplaySteps::WaitForScene(input, DragonAutoplays::SceneName, 10.0f),
        AutoplaySteps::WaitUntil(
            "the-egg-half-grown", [&input] { return EggGrownTo(input, 0.5f); }, 1.0f),
        AutoplaySteps::WalkTo(
            input, "walk-up-to-the-egg",
            [&input]
            {
                const DragonEgg* egg = Egg(input);
                return egg ? egg->EggUI().GetTransform().Position() + InFrontOfTheEgg : engine::Vector3{0.0f};
            },
            20.0f,
            [&input]
            {
                const DragonEgg* egg = Egg(input);
                return egg && egg->EggUI().LabelShown() &&
                       input.HeroDistanceTo(egg->EggUI().GetTransform().Position() + InFrontOfTheEgg) <=
                           AutoplaySteps::ArrivalRadius;
            }),
        // The widget's bars settle before the picture.
        AutoplaySteps::WaitFor("look-at-the-egg", 1.0f),
    };
}

} // namespace

DragonAutoplays::EggGrowth DragonAutoplays::MeetTheEggGrowing(AutoplayInput& input, const std::string& name,
                                                              float progress, bool seenFromItsStart)
{
    auto watch = std::make_shared<EggCutsceneWatch>();
    EggGrowth growth;
    growth.begins = AutoplaySteps::WaitUntil(
        name + "-starts",
        [&input, watch]
        {
            watch->Listen(input);
            if (!watch->Playing() || !InputHeld())
                return false;
            watch->beganAt = engine::Time::TimeSinceStart();
            return true;
        },
        1.0f);
    growth.ends = AutoplaySteps::WaitUntil(
        name + "-ends",
        [&input, watch, progress, seenFromItsStart]
        {
            if (watch->beganAt < 0.0f || watch->endedAt < 0.0f || watch->Playing() || InputHeld())
                return false;
            const float seen = watch->endedAt - watch->beganAt;
            const bool length = seenFromItsStart ? std::abs(seen - EggCutsceneLength) <= CutsceneSlack
                                                 : seen <= EggCutsceneLength + CutsceneSlack;
            return length && EggGrownTo(input, progress);
        },
        2.0f * EggCutsceneLength + 1.0f);
    growth.ends.End = [watch] { watch->Stop(); };
    return growth;
}

void DragonAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("egg-view", View);
}

} // namespace Quorvane::Tools::Autoplay
