/*
 * Builds the step lists that play the progression sandbox and registers them by name, beside one
 * taken from the main city's autoplays. A fresh run and a resumed run are separate lists, and both
 * go through the same stretch with the bandit and the chest. The steps share state through shared
 * pointers captured in their lambdas: the missions the panel gave and when, the hero's pick-up
 * times, the moment of the bandit's death and flags for broken rules. Earlier steps fill that
 * state and later ones judge it, so the order within each list matters.
 */
#include "game/tools/Autoplay/ProgressionAutoplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "game/tools/Autoplay/GuidanceWatch.h"
#include "game/tools/Autoplay/MainCityAutoplays.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Tools::Autoplay
{

namespace
{
// The sandbox's objects by their paths of names.
constexpr const char* TakeWood = "TakeWood";
// The progression step asked whether the payment is done; the hero walks to SpendZone, a separate
// object.
constexpr const char* PayZone = "PayZone";
constexpr const char* SpendZone = "SpendZone";
constexpr const char* WaitForDelivery = "WaitForDelivery";
constexpr const char* FillTheCrate = "FillTheCrate";
// The character himself, looked up for his health and position; DefeatTheBandit is the progression
// step that waits on him.
constexpr const char* Bandit = "Bandit";
constexpr const char* DefeatTheBandit = "DefeatTheBandit";
constexpr const char* Chest = "Chest";
constexpr const char* OpenTheChest = "OpenTheChest";
constexpr const char* WatchTheLookout = "WatchTheLookout";
constexpr const char* ReachTheFlag = "ReachTheFlag";
constexpr const char* Canvas = "MainCanvas";
// The first group's steps, in their order.
constexpr const char* FirstGroup[] = {TakeWood, PayZone, WaitForDelivery, FillTheCrate};
// What the sandbox lays out and waits for.
constexpr int LaidWood = 3;
// Three laid Wood make two gaps of this length between pick-ups. [Units: s]
constexpr float PickUpInterval = 0.2f;
constexpr float DeliveryWait = 2.0f;
constexpr float BanditStepDelay = 2.0f;
// A pick-up or a step's end may fall a frame or two off its time. [Units: s]
constexpr float Slack = 0.05f;
// The missions the panel shows along the roads.
constexpr const char* DeliveryMission = "Wait for the delivery";
// Mission texts are compared with what the guide recorded from the panel, so a reworded mission
// needs the same change here or its check runs out of time.
constexpr const char* BanditMission = "Defeat the bandit";
constexpr const char* ChestMission = "Open the chest";
constexpr const char* LookoutMission = "Watch the lookout";
constexpr const char* FlagMission = "Reach the flag";

// Builds the panel's text for one count: 2 gives "Fill the crate (2/4)". The total of 4 is fixed
// in the text, so a crate of another size needs this and the list of expected counts changed
// together.
std::string FillTheCrateMission(int count)
{
    return "Fill the crate (" + std::to_string(count) + "/4)";
}

// May give null, which the callers here test for before they use the step.
Level::Progression::ProgressTarget* Step(AutoplayInput& input, const char* path)
{
    return input.FindComponent<Level::Progression::ProgressTarget>(path);
}

// A step that can't be found counts as not opened, so a wait on it goes on instead of
// dereferencing null.
bool Opened(AutoplayInput& input, const char* path)
{
    const auto* step = Step(input, path);
    return step && step->IsOpened();
}

bool Current(AutoplayInput& input, const char* path)
{
    const auto* progression = Core::LevelServices::GetServiceOrDefault<Progression::LevelProgression>();
    const auto* step = Step(input, path);
    // The step is tested before the comparison: with no current target and no step found, two
    // nulls would otherwise compare equal and pass.
    return progression && step && progression->CurrentTarget() == step;
}

Characters::Character* TheBandit(AutoplayInput& input)
{
    return input.FindComponent<Characters::Character>(Bandit);
}

// False for a dead bandit and also for one not found, so a caller that needs him standing can rely
// on true alone.
bool BanditAlive(AutoplayInput& input)
{
    const Characters::Character* bandit = TheBandit(input);
    return bandit && bandit->Health().IsAlive();
}

bool ChestOpened(AutoplayInput& input)
{
    const auto* chest = input.FindComponent<Environment::Chests::Chest>(Chest);
    return chest && chest->IsOpened();
}

bool PlayingCutscene()
{
    const auto* player = Core::LevelServices::GetServiceOrDefault<Level::TimelineCutscenes::ITimelineCutscenesPlayer>();
    // Without a cut-scene player in the level this reads as not playing.
    return player && player->IsPlayingCutscene();
}

// Whether the scene scope holds the step's done flag at all, written true or false.
bool FlagWritten(AutoplayInput& input, const char* path)
{
    const auto* step = Step(input, path);
    const Core::SaveLoad::UniqueObjectData* data = step ? step->UniqueObjectData() : nullptr;
    auto* saves = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    if (!data || !saves)
        return false;
    // Must be the very key the step saves under, or the flag would look absent. The read is done
    // with both defaults: a stored true gives true and true, a stored false gives false and false,
    // and a missing key gives false and true, the one case where the two differ.
    const std::string key = data->UniqueName() + "_opened";
    // A default comes back only for a key that is not there.
    return saves->SceneScope().GetBool(key, false) == saves->SceneScope().GetBool(key, true);
}

bool SceneFinished()
{
    auto* progression = Core::ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>();
    auto* changer = Core::ProjectServices::GetService<Core::ISceneChanger>();
    const Core::SceneData* scene = changer ? changer->CurrentScene().Get() : nullptr;
    // Asks the project-wide progression about the scene the changer holds as current, so the
    // answer comes from the recorded completion and not from the steps' own state.
    return progression && scene && progression->IsSceneProgressionCompleted(*scene);
}

// The bound is inclusive and works both ways: against 0.2, a value of 0.24 passes and 0.26 does
// not.
bool Near(float value, float wanted)
{
    return std::fabs(value - wanted) <= Slack;
}

// The times the hero started picking up Wood, from the moment it is armed.
struct PickUps
{
    // One entry for each pick-up, in the order they came. [Units: s since start]
    std::vector<float> times;
    // Also marks the recorder as armed: Arm does nothing once this is set.
    engine::Ref<MetaStorages::MetaResourcesSpendPoint> point;
    engine::EventToken token;

    // Subscribes to the hero's pick-ups. The handler keeps a pointer to this object, so it must
    // stay at one address while subscribed; Road holds it by shared pointer for that. With no hero
    // or no spend point nothing is armed, times stays empty and Spaced stays false.
    void Arm(AutoplayInput& input)
    {
        Characters::Player* hero = input.Hero();
        MetaStorages::MetaResourcesSpendPoint* spendPoint = hero ? hero->MetaResourcesSpendPoint() : nullptr;
        // A second subscription would record each pick-up twice and overwrite the token needed to
        // remove the first.
        if (!spendPoint || point.Get())
            return;
        point.Reset(spendPoint);
        token = spendPoint->ResourceStartedPickingUp.Subscribe(
            [this](MetaStorages::MetaResourcesSpendPoint&, WorldResources::WorldResourceType&)
            { times.push_back(engine::Time::TimeSinceStart()); });
    }
    // The handler would otherwise outlive the object it writes to. The point is asked for again
    // here because it may be gone before the recorder is.
    ~PickUps()
    {
        if (MetaStorages::MetaResourcesSpendPoint* live = point.Get())
            live->ResourceStartedPickingUp.Unsubscribe(token);
    }
    // Every pick-up after the first came the interval after the one before.
    bool Spaced() const
    {
        // Exactly the laid number is wanted, so a fourth pick-up fails the check as a missing one
        // does. Times of 5.00, 5.20 and 5.41 pass with gaps of 0.20 and 0.21; a last one at 5.46
        // fails with 0.26.
        if (static_cast<int>(times.size()) != LaidWood)
            return false;
        for (std::size_t i = 1; i < times.size(); ++i)
            if (!Near(times[i] - times[i - 1], PickUpInterval))
                return false;
        return true;
    }
};

// A check over a stretch of the road: broken once what it looks for went wrong in a frame of one of its steps.
struct Watch
{
    // Stays set once set. Steps given the same Watch share it, so a later step can refuse to end
    // because of what went wrong in an earlier one.
    bool broken = false;
};

// Adds to the step a check of each of its frames.
AutoplayStep Watched(AutoplayStep step, const std::shared_ptr<Watch>& watch, std::function<bool()> wrong,
                     std::string why)
{
    // Taken out before Act is replaced, so the new function can still run the step's own work. It
    // may be empty, hence the test before the call.
    std::function<void()> act = std::move(step.Act);
    step.Act = [act = std::move(act), watch, wrong = std::move(wrong), why = std::move(why)]
    {
        // The rule is tested before the step acts in that frame. Once broken it is not tested
        // again, so the log gets one warning per Watch and not one per frame. Breaking it does not
        // stop the step; a step that reads the flag has to do that.
        if (!watch->broken && wrong())
        {
            watch->broken = true;
            engine::Log::Warning("Autoplay: " + why);
        }
        if (act)
            act();
    };
    return step;
}

// The road's fight and the chest: walk at the bandit until he falls, see his step done the delay after his death,
// open the chest.
std::vector<AutoplayStep> BanditAndChest(AutoplayInput& input, const std::shared_ptr<GuidanceWatch>& guide)
{
    // Shared because the fight's end writes it and the next step reads it; the steps are copied
    // into the list, and the copies must see one value.
    auto death = std::make_shared<float>(-1.0f);
    AutoplayStep fight = AutoplaySteps::WalkTo(
        input, "fell-the-bandit",
        [&input]
        {
            // Looked up afresh whenever the walk asks for its goal, so the hero follows a bandit
            // who moves.
            const Characters::Character* bandit = TheBandit(input);
            return bandit ? bandit->GetTransform().Position() : engine::Vector3{0.0f};
        },
        60.0f, [&input] { return !BanditAlive(input); });
    // Wraps the end that WalkTo may have set, which still runs after the time is noted. The time
    // is that of the step's end, which stands for the moment of death.
    fight.End = [&input, death, end = std::move(fight.End)]
    {
        *death = engine::Time::TimeSinceStart();
        if (end)
            end();
    };
    return {
        std::move(fight),
        AutoplaySteps::WaitUntil(
            "the-bandit-step-done-2-s-after-his-death",
            [guide, death]
            {
                // The bandit's step is seen to be done by the next mission appearing. With the
                // death at 40.00, a chest mission at 42.03 passes, being 2.03 later; one at 42.10
                // misses the slack, and waiting longer can't mend it. A negative time means the
                // mission has not been given.
                const float done = guide->FirstGiven(ChestMission, *death);
                return done >= 0.0f && Near(done - *death, BanditStepDelay);
            },
            BanditStepDelay + 1.0f),
        AutoplaySteps::WalkTo(input, "open-the-chest", AutoplaySteps::PositionOf(input, OpenTheChest), 30.0f,
                              [&input] { return ChestOpened(input); }),
        guide->ExpectGivenInOrder("the-sequence-asked-for", {ChestMission, LookoutMission}, 1.0f),
    };
}

// Plays the sandbox from its start. The lambdas keep a reference to the input, which must outlive
// the list.
std::vector<AutoplayStep> Road(AutoplayInput& input)
{
    const std::shared_ptr<GuidanceWatch> guide = GuidanceWatch::Over(input, Canvas);
    auto pickUps = std::make_shared<PickUps>();
    auto early = std::make_shared<Watch>();
    // Nothing of the first group is written while it is played: it saves once, whole.
    auto savedEarly = [&input]
    {
        // With the group's last step open its flags are due to be written, so finding them is no
        // longer wrong.
        if (Opened(input, FillTheCrate))
            return false;
        for (const char* step : FirstGroup)
            if (FlagWritten(input, step))
                return true;
        return false;
    };
    const char* why = "a step of the first group was written before the group was done";
    AutoplayStep takeWood = AutoplaySteps::WalkTo(input, "take-the-wood", AutoplaySteps::PositionOf(input, TakeWood),
                                                  20.0f, [&input] { return Opened(input, TakeWood); });
    // Starts both recorders with this step and not while the list is built: only after the scene's
    // load is there a hero to subscribe to, and the first Wood must not be picked up before that.
    takeWood.Begin = [&input, guide, pickUps]
    {
        guide->Start();
        pickUps->Arm(input);
    };
    auto wood = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>("economy/Wood");
    // The payment's condition captures its own copy of this reference, because the local handle
    // ends with the function. It is tested before use, so an asset that did not load keeps the
    // condition false.
    engine::Ref<WorldResources::WorldResourceType> woodType(wood.Get());
    std::vector<AutoplayStep> road{
        AutoplaySteps::WaitForScene(input, ProgressionAutoplays::SandboxName, 10.0f),
        Watched(std::move(takeWood), early, savedEarly, why),
        AutoplaySteps::WaitUntil(
            "the-wood-taken-0.2-s-apart", [pickUps] { return pickUps->Spaced(); }, 1.0f),
        Watched(AutoplaySteps::WalkTo(input, "pay-the-zone", AutoplaySteps::PositionOf(input, SpendZone), 20.0f,
                                      [&input, woodType]
                                      {
                                          // The step being open is not enough: the main storage
                                          // must also hold no Wood, which shows that the whole
                                          // load was spent.
                                          const auto* inventory =
                                              input.FindComponent<MetaStorages::MainMetaStorage>("Economy");
                                          return Opened(input, PayZone) && inventory && woodType &&
                                                 inventory->StoredResourcesCountOfType(*woodType) == 0;
                                      }),
                early, savedEarly, why),
        Watched(AutoplaySteps::WaitUntil(
                    "wait-for-the-crate", [&input] { return Opened(input, FillTheCrate); }, DeliveryWait + 3.0f),
                early, savedEarly, why),
        guide->ExpectGivenInOrder("the-crate-counted-0-to-4",
                                  {DeliveryMission, FillTheCrateMission(0), FillTheCrateMission(1),
                                   FillTheCrateMission(2), FillTheCrateMission(3), FillTheCrateMission(4),
                                   BanditMission},
                                  1.0f),
        AutoplaySteps::WaitUntil(
            "the-crate-filled-2-s-after-the-wait-began",
            [guide]
            {
                // Measures the wait between two missions on the panel: given at 12.00 and followed
                // by the crate's zero count at 14.02, it took 2.02 and passes. The second search
                // starts from the first time, so an earlier showing of that text does not count.
                const float wait = guide->FirstGiven(DeliveryMission);
                const float filled = guide->FirstGiven(FillTheCrateMission(0), wait);
                return wait >= 0.0f && filled >= 0.0f && Near(filled - wait, DeliveryWait);
            },
            1.0f),
        AutoplaySteps::WaitUntil(
            "the-first-group-saved-whole-at-its-end",
            [&input, early]
            {
                // Here the early-save watch takes effect: if a flag was seen too soon, this step
                // can't end, even when all four are written by now.
                if (early->broken)
                    return false;
                for (const char* step : FirstGroup)
                    if (!FlagWritten(input, step))
                        return false;
                return true;
            },
            1.0f),
    };
    for (AutoplayStep& step : BanditAndChest(input, guide))
        road.push_back(std::move(step));
    return road;
}

// Continues over the data folder a finished progression-road left behind. It first checks what was
// restored, before the hero moves and could open a step himself.
std::vector<AutoplayStep> Resume(AutoplayInput& input)
{
    const std::shared_ptr<GuidanceWatch> guide = GuidanceWatch::Over(input, Canvas);
    AutoplayStep restored = AutoplaySteps::WaitUntil(
        "the-first-group-restored-whole",
        [&input]
        {
            for (const char* step : FirstGroup)
                if (!Opened(input, step))
                    return false;
            return true;
        },
        1.0f);
    // The guide must be running before the bandit's stretch, which asks it when the chest mission
    // came.
    restored.Begin = [guide] { guide->Start(); };
    std::vector<AutoplayStep> road{
        AutoplaySteps::WaitForScene(input, ProgressionAutoplays::SandboxName, 10.0f),
        std::move(restored),
        AutoplaySteps::WaitUntil(
            "the-bandit-step-current-again",
            [&input, guide]
            { return Current(input, DefeatTheBandit) && BanditAlive(input) && guide->Shown() == BanditMission; },
            1.0f),
    };
    for (AutoplayStep& step : BanditAndChest(input, guide))
        road.push_back(std::move(step));
    // Shared by the two cut-scene steps below, so arrows seen before the sequence also keep its
    // end from passing.
    auto arrowsShown = std::make_shared<Watch>();
    // The two watched steps use different rules. Before the cut-scene any visible arrow is wrong;
    // during it the rule also asks that the cut-scene is playing, since the arrows may rightly
    // return in the frame it ends.
    const std::vector<AutoplayStep> rest{
        AutoplaySteps::WaitUntil(
            "the-arrows-hidden-for-the-sequence",
            [&input] { return Current(input, WatchTheLookout) && GuidanceWatch::ArrowsHidden(); }, 1.0f),
        Watched(
            AutoplaySteps::WaitUntil(
                "the-sequence-plays", [] { return PlayingCutscene(); }, 3.0f),
            arrowsShown, [] { return !GuidanceWatch::ArrowsHidden(); }, "the arrows came back before the sequence"),
        Watched(
            AutoplaySteps::WaitUntil(
                "the-sequence-ends", [arrowsShown] { return !PlayingCutscene() && !arrowsShown->broken; }, 5.0f),
            arrowsShown, [] { return PlayingCutscene() && !GuidanceWatch::ArrowsHidden(); },
            "the arrows showed during the sequence"),
        AutoplaySteps::WaitUntil(
            "the-arrows-at-the-flag",
            [&input, guide]
            {
                // The panel's mission and the arrows' goal must agree in the same check, so a new
                // text with arrows still elsewhere does not pass.
                const auto* flag = Step(input, ReachTheFlag);
                return flag && guide->Shown() == FlagMission &&
                       GuidanceWatch::ArrowsPointAt(flag->LookShowPosition(), 4);
            },
            1.0f),
        AutoplaySteps::WalkTo(input, "reach-the-flag", AutoplaySteps::PositionOf(input, ReachTheFlag), 30.0f,
                              [&input] { return Opened(input, ReachTheFlag); }),
        AutoplaySteps::WaitUntil(
            "the-scene-finished", [] { return SceneFinished(); }, 1.0f),
    };
    // Copies the steps, as the list is const; the copies still point to the same guide and Watch.
    road.insert(road.end(), rest.begin(), rest.end());
    return road;
}
} // namespace

// Hands over the functions and not finished lists, so no step is built here.
void ProgressionAutoplays::AddTo(AutoplayRegistry& registry)
{
    registry.Add("main-city-wood", MainCityAutoplays::ToTheSecondWood);
    registry.Add("progression-road", Road);
    registry.Add("progression-resume", Resume);
}

} // namespace Quorvane::Tools::Autoplay
