#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "tests/game/boot/DefaultSceneFixture.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A start step a test lists where it needs to look at or change the scene between the real steps.
class StepProbe final : public Quorvane::Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return -2000; }
    void Bootstrap() override
    {
        if (hook)
            hook();
    }

    static inline std::function<void()> hook;
};

// What a test adds to the gameplay scene of DefaultSceneFixture: start steps before and after the default
// bootstrap (as ", "-joined refs), level binders after the default one, and further roots.
struct SceneSteps
{
    std::string before;
    std::string after;
    std::string binders;
    std::string objects;
};

inline void ReplaceOnce(std::string& text, const std::string& what, const std::string& with)
{
    const auto at = text.find(what);
    if (at == std::string::npos)
        throw std::logic_error("the gameplay scene has no " + what);
    text.replace(at, what.size(), with);
}

inline std::string SceneStepsJson(const GameplaySceneSettings& settings, const SceneSteps& steps)
{
    std::string json = GameplaySceneJson(settings);
    ReplaceOnce(json, R"("_bootsprappers": [{"ref": "bootstrap"}])",
                std::string(R"("_bootsprappers": [)") + steps.before + (steps.before.empty() ? "" : ", ") +
                    R"({"ref": "bootstrap"})" + (steps.after.empty() ? "" : ", ") + steps.after + "]");
    ReplaceOnce(json, R"("_serviceBinders": [{"ref": "levelBinder"}])",
                std::string(R"("_serviceBinders": [{"ref": "levelBinder"})") + (steps.binders.empty() ? "" : ", ") +
                    steps.binders + "]");
    ReplaceOnce(json, R"(  {"name": "End"})", steps.objects + R"(  {"name": "End"})");
    return json;
}

// The combat set-up of a fighting scene: its step and binder with the stuff, hand weapons and the hero's squad;
// `missing` drops one of the step's fields.
inline std::string CombatObjects(const std::string& missing = "")
{
    const auto field = [&](const std::string& name, const std::string& value)
    { return missing == name ? std::string() : "\"" + name + "\": " + value; };
    std::vector<std::string> fields{field("_defaultSceneBootstrap", R"({"ref": "bootstrap"})"),
                                    field("_combatStuffCreator", R"({"ref": "combatStuff"})"),
                                    field("_gameHandWeapons", R"({"ref": "handWeapons"})"),
                                    field("_playerSquadCreator", R"({"ref": "squadCreator"})")};
    std::string joined;
    for (const std::string& f : fields)
        if (!f.empty())
            joined += (joined.empty() ? "" : ", ") + f;
    return R"(  {"name": "Combat", "components": [
    {"type": "CombatSceneBootstrap", "id": "combatBootstrap", "fields": {)" +
           joined + R"(}},
    {"type": "CombatServicesBinder", "id": "combatBinder", "fields": {"_combatStuffCreator": {"ref": "combatStuff"},
      "_gameHandWeapons": {"ref": "handWeapons"}, "_playerSquadCreator": {"ref": "squadCreator"}}},
    {"type": "CombatStuffCreatorPooled", "id": "combatStuff",
     "fields": {"_allGameCombatStuffContainer": {"asset": "combat/AllGameCombatStuffContainer"}}},
    {"type": "GameHandWeapons", "id": "handWeapons", "fields": {"_allGameWeapons": {"asset": "combat/weapons/AllGameWeapons"}}},
    {"type": "PlayerSquadCreator", "id": "squadCreator", "fields": {"_mainPlayerSquad": {"ref": "playerSquad"}}},
    {"type": "CombatSquad", "id": "playerSquad"}]},
  {"name": "HeroCombat", "prefab": {"prefab": "Combat/Fighter"}, "transform": {"position": [40, 0, 40]}},
)";
}

// The hero prefab fights nowhere yet: a fighting scene lends him the combat of a fighter standing aside (the
// "HeroCombat" root of CombatObjects, whose combat waits inactive), before the scene's steps construct him.
inline void GiveHeroCombat(engine::Scene& scene)
{
    engine::GameObject* hero = scene.FindRoot("Hero");
    engine::GameObject* lender = scene.FindRoot("HeroCombat");
    auto* combat = lender ? lender->GetComponentInChildren<Quorvane::Combat::CharacterCombat>(true) : nullptr;
    if (!hero || !hero->GetComponent<Quorvane::Characters::Player>() || !combat)
        throw std::logic_error("the gameplay scene has no hero or no fighter to lend him a combat");
    SetField(*hero->GetComponent<Quorvane::Characters::Player>(), "_combat",
             engine::Ref<Quorvane::Combat::CharacterCombat>(*combat));
}

// The messages a step logged for its construct and initialise steps, without its name.
inline std::vector<std::string> StepLog(engine::testing::TestEngine& t, const std::string& step)
{
    std::vector<std::string> steps;
    const std::string prefix = step + " ";
    for (const std::string& message : t.Messages(engine::LogLevel::Message))
        if (message.rfind(prefix, 0) == 0)
            steps.push_back(message.substr(prefix.size()));
    return steps;
}

// The gameplay scene with the test's steps, opened as the run's first scene.
class SceneStepsFixture : public DefaultSceneFixture
{
protected:
    SceneStepsFixture()
    {
        t->Components().Register<StepProbe>("StepProbe");
        StepProbe::hook = nullptr;
    }
    ~SceneStepsFixture() override { StepProbe::hook = nullptr; }

    void StartWithSteps(const SceneSteps& steps, const GameplaySceneSettings& settings = {})
    {
        t.LoadSceneFromJson(SceneStepsJson(settings, steps), "Sandbox2", "Sandbox2.json");
    }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    template <class T> T& On(const char* root)
    {
        engine::GameObject* found = Scene().FindRoot(root);
        if (!found || !found->GetComponent<T>())
            throw std::logic_error(std::string("no such component on ") + root);
        return *found->GetComponent<T>();
    }
};

} // namespace QuorvaneTests
