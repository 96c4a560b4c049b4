/*
 * Starts small scenes made of a scene starter, service locators, binders and bootstrappers, and
 * checks what gets bound, who can find it and in which order things run. AddScene turns a
 * SceneLayout into a builder that the engine runs at load, so a scene has to be added before it is
 * loaded. Binders and bootstrappers write to a shared journal, while the locators' own steps are
 * read from the log. The first project locator moves to the persistent scene and serves later
 * scenes; a level locator ends with its scene. Setup mistakes are expected to surface as a
 * ConfigurationError.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane;
using namespace Quorvane::Core;
using engine::LogLevel;
using engine::Ref;
using QuorvaneTests::SetField;

namespace
{

// A project-wide service as seen by its users; deriving from IProjectService is what ties it to
// the project locator and its binders.
class IGreeter : public IProjectService
{
public:
    virtual std::string Greet() const = 0;
};

class Greeter final : public engine::Component, public IGreeter
{
public:
    // Names the scene that the component is in at the time of the call, so the greeting shows
    // whether the locator's object has moved to the persistent scene.
    std::string Greet() const override { return "hello from " + GetGameObject().GetScene()->Name(); }
};

// The level counterpart of IGreeter: it belongs to a LevelServices locator and is gone once the
// scene is.
class IPathfinder : public ILevelService
{
public:
    virtual int Paths() const = 0;
};

class Pathfinder final : public engine::Component, public IPathfinder
{
public:
    // A fixed number is enough for a test to tell that it reached the real object through the
    // interface.
    int Paths() const override { return 3; }
};

// Shared by the whole file because the components that write to it are created by the registry or
// the engine and get no reference to the fixture. The fixture's constructor empties it.
std::vector<std::string> journal;

class GreeterBinder final : public Binders::ServiceBinder<IProjectService>
{
protected:
    void BindServices() override
    {
        // Written at the moment of binding. The tests expect "bind DontDestroyOnLoad", which means
        // that the move to the persistent scene comes before the binders run.
        journal.push_back("bind " + GetGameObject().GetScene()->Name());
        // Only the interface becomes a key; a lookup by Greeter finds nothing.
        BindAs<Greeter, IGreeter>(*GetComponent<Greeter>());
    }
};

// Binds one component twice under the same type. The first call succeeds and the second is the
// error under test.
class TwiceBinder final : public Binders::ServiceBinder<IProjectService>
{
protected:
    void BindServices() override
    {
        BindAsSelf<Greeter>(*GetComponent<Greeter>());
        BindAsSelf<Greeter>(*GetComponent<Greeter>());
    }
};

class PathfinderBinder final : public Binders::ServiceBinder<ILevelService>
{
protected:
    void BindServices() override { BindAs<Pathfinder, IPathfinder>(*GetComponent<Pathfinder>()); }
};

// Records that it ran and what it found in the locators.
class RecordingBootstrapper final : public Bootstrapper
{
public:
    // Backed by a field so that a test can give each instance its own order through SetField.
    int DefaultStartOrder() const override { return _order; }
    void Bootstrap() override
    {
        // The lookup may give null, and the journal then says "no greeter" instead of the
        // bootstrapper failing.
        IGreeter* greeter = ProjectServices::GetService<IGreeter>();
        journal.push_back(GetGameObject().Name() + " " + (greeter ? greeter->Greet() : "no greeter"));
    }
    void Reflect(engine::FieldVisitor& visitor) override
    {
        Bootstrapper::Reflect(visitor);
        // Exposes the private order under the name that AddScene and the comparison test pass to
        // SetField.
        visitor("_order", _order);
    }

private:
    int _order = 0;
};

// Describes one scene for AddScene. The tests fill it by position, as in {"Boot", true, 0,
// {{"First", -50}}}, so inserting or reordering members changes what the existing initialisers
// mean.
struct SceneLayout
{
    std::string name;
    bool projectBinder = true;
    // How many level locators to create. Only the first is wired to the scene starter.
    int levelLocators = 0;
    std::vector<std::pair<std::string, int>> bootstrappers; // name, DefaultStartOrder
    // Adds TwiceBinder to the project locator. It comes last so that layouts which do not need it
    // can leave it out.
    bool twiceBinder = false;
};

class ServiceLocatorTest : public ::testing::Test
{
protected:
    // Registers the types under the names that the scene builders use to create them. The core
    // registration supplies the starter and the two locators.
    ServiceLocatorTest()
    {
        journal.clear();
        auto& registry = engine->Components();
        CoreRegistration::RegisterComponents(registry);
        registry.Register<Greeter>("Greeter");
        registry.Register<Pathfinder>("Pathfinder");
        registry.Register<GreeterBinder>("GreeterBinder");
        registry.Register<TwiceBinder>("TwiceBinder");
        registry.Register<PathfinderBinder>("PathfinderBinder");
        registry.Register<RecordingBootstrapper>("RecordingBootstrapper");
    }

    // Every scene carries its own project locator, as content does.
    void AddScene(const SceneLayout& layout)
    {
        // The layout is captured by value: callers pass a temporary, and the builder runs only
        // later, at LoadScene.
        engine->Scenes().RegisterScene(
            layout.name,
            [this, layout](engine::Scene& scene)
            {
                auto& registry = engine->Components();
                // Creates a component by its registered name and attaches it. The result is the
                // base type and the casts around it are unchecked, so name and cast must agree.
                auto add = [&](engine::GameObject& go, const char* type) -> engine::Component&
                { return go.AttachComponent(registry.Create(type)); };
                auto& starterObject = scene.CreateGameObject("SceneStarter");
                auto& starter = static_cast<SceneStarter&>(add(starterObject, "SceneStarter"));

                auto& projectObject = scene.CreateGameObject("Project");
                auto& project = static_cast<ProjectServices&>(add(projectObject, "ProjectServices"));
                add(projectObject, "Greeter");
                std::vector<Ref<Binders::ServiceBinder<IProjectService>>> binders;
                if (layout.projectBinder)
                    binders.emplace_back(&static_cast<GreeterBinder&>(add(projectObject, "GreeterBinder")));
                if (layout.twiceBinder)
                    binders.emplace_back(&static_cast<TwiceBinder&>(add(projectObject, "TwiceBinder")));
                // Binders are set after they are attached but before the scene start uses them.
                // The list may be empty, which leaves the locator with nothing to bind.
                SetField(project, "_serviceBinders", binders);
                SetField(starter, "_projectServices", Ref<ProjectServices>(project));

                for (int i = 0; i < layout.levelLocators; ++i)
                {
                    auto& levelObject = scene.CreateGameObject("Level" + std::to_string(i));
                    auto& level = static_cast<LevelServices&>(add(levelObject, "LevelServices"));
                    add(levelObject, "Pathfinder");
                    std::vector<Ref<Binders::ServiceBinder<ILevelService>>> levelBinders{
                        Ref<Binders::ServiceBinder<ILevelService>>(
                            &static_cast<PathfinderBinder&>(add(levelObject, "PathfinderBinder")))};
                    SetField(level, "_serviceBinders", levelBinders);
                    // The starter has a single slot for a level locator, so only index 0 goes
                    // there and another one is kept aside.
                    if (i == 0)
                        SetField(starter, "_levelServices", Ref<LevelServices>(level));
                    else
                        second = Ref<LevelServices>(level);
                }

                std::vector<Ref<Bootstrapper>> steps;
                // Keeps the order of the layout; the starter's list is what decides the order of
                // running.
                for (const auto& [name, order] : layout.bootstrappers)
                {
                    auto& stepObject = scene.CreateGameObject(name);
                    auto& step = static_cast<RecordingBootstrapper&>(add(stepObject, "RecordingBootstrapper"));
                    SetField(step, "_order", order);
                    steps.emplace_back(&step);
                }
                SetField(starter, "_bootsprappers", steps);
                // One entry is added per scene load, so index 0 is the locator of the first loaded
                // scene and index 1 that of the next. The references turn false once their object
                // is destroyed, which the tests use to follow a copy's life.
                projectCopies.emplace_back(&project);
            });
    }

    // Keeps only entries of level Message, in the order they were logged, so that a test can
    // compare the whole start sequence at once.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        for (const auto& e : engine.Logs().Entries())
            if (e.level == LogLevel::Message)
                out.push_back(e.message);
        return out;
    }

    // The member has the same name as the engine namespace. Before a double colon only namespaces
    // and types are considered, so engine::Scene still names the class, while engine with a dot or
    // an arrow means this object.
    engine::testing::TestEngine engine;
    std::vector<Ref<ProjectServices>> projectCopies;
    Ref<LevelServices> second; // a second level locator, started by hand
};

// Pins the full sequence of a first start: the locator initialises, runs its binders between the
// start and end messages, and only then does the bootstrapper run, so it can already use the bound
// services.
TEST_F(ServiceLocatorTest, FirstSceneBindsItsProjectLocatorAndKeepsIt)
{
    AddScene({"Boot", true, 0, {{"First", -50}}});
    engine.LoadScene("Boot");

    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Service Locator Initialize: Project",
                              "Service Locator 'Project' BindAllStart",
                              "Service Locator 'Project' BindStart: Project",
                              "Service Locator 'Project' BindFinish: Project",
                              "Service Locator 'Project' BindAllEnd",
                              "Bootstrap Init First",
                          }))
        << engine.DumpLogs();
    EXPECT_EQ(journal, (std::vector<std::string>{"bind DontDestroyOnLoad", "First hello from DontDestroyOnLoad"}));
    ASSERT_TRUE(projectCopies[0]);
    EXPECT_EQ(projectCopies[0]->GetGameObject().GetScene(), &engine->Scenes().PersistentScene());
}

TEST_F(ServiceLocatorTest, LaterSceneCopyDestroysItselfUnboundWhileItsBootstrappersRun)
{
    AddScene({"Boot", true, 0, {}});
    AddScene({"City", true, 1, {{"CityStep", 50}}});
    engine.LoadScene("Boot");
    engine.Step();
    // Clears what Boot left behind, so that the checks below see only the effects of loading City.
    journal.clear();
    engine.Logs().Clear();

    engine.LoadScene("City");
    ASSERT_EQ(projectCopies.size(), 2u);
    // The copy's binder never ran; the step found the first locator's service.
    EXPECT_EQ(journal, (std::vector<std::string>{"CityStep hello from DontDestroyOnLoad"}));
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Service Locator Initialize: Project"));
    EXPECT_FALSE(engine.HasLog(LogLevel::Message, "Service Locator 'Project' BindAllStart")) << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Service Locator 'Level0' BindAllEnd"));
    // The copy is only marked for destruction during the load; the reference stays valid until the
    // next step finishes the frame.
    EXPECT_TRUE(projectCopies[1]) << "destruction waits for the end of the frame";
    engine.Step();
    EXPECT_FALSE(projectCopies[1]);
    EXPECT_TRUE(projectCopies[0]);
    EXPECT_NE(ProjectServices::GetService<IGreeter>(), nullptr);
}

// Services are found by exactly the type they were bound under. Asking by the class that
// implements the interface returns null and logs an error that names the type.
TEST_F(ServiceLocatorTest, ServiceBoundUnderAnInterfaceIsNotFoundByItsClass)
{
    AddScene({"Boot", true, 0, {}});
    engine.LoadScene("Boot");

    EXPECT_NE(ProjectServices::GetService<IGreeter>(), nullptr);
    EXPECT_EQ(ProjectServices::GetService<Greeter>(), nullptr);
    EXPECT_TRUE(engine.HasLog(
        LogLevel::Error, "Project. Trying To Get Service Of Type Greeter, But Service Locator Has No Instance Of It!"))
        << engine.DumpLogs();
    // The entry also carries the name of the locator's object as its context.
    ASSERT_EQ(engine.Logs().Entries().back().contextName, "Project");
}

// Sorting by start order would put Early, with -1000, first and Late, with 100, last. The journal
// shows the reverse, so the list alone decides.
TEST_F(ServiceLocatorTest, BootstrappersRunInListOrderNotByStartOrder)
{
    AddScene({"Boot", true, 0, {{"Late", 100}, {"TieA", 50}, {"TieB", 50}, {"Early", -1000}}});
    engine.LoadScene("Boot");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"bind DontDestroyOnLoad", "Late hello from DontDestroyOnLoad",
                                        "TieA hello from DontDestroyOnLoad", "TieB hello from DontDestroyOnLoad",
                                        "Early hello from DontDestroyOnLoad"}));
}

// With -50 against 50 the result is negative one way and positive the other, and 50 against 50
// gives 0. Only the sign matters to the checks.
TEST_F(ServiceLocatorTest, CompareToIsThePlainComparisonOfStartOrders)
{
    auto& go = engine->Scenes().PersistentScene().CreateGameObject("Steps");
    auto& a = go.AddComponent<RecordingBootstrapper>();
    auto& b = go.AddComponent<RecordingBootstrapper>();
    SetField(a, "_order", -50);
    SetField(b, "_order", 50);
    EXPECT_LT(a.CompareTo(b), 0);
    EXPECT_GT(b.CompareTo(a), 0);
    SetField(a, "_order", 50);
    EXPECT_EQ(a.CompareTo(b), 0);
}

// A type bound twice is a configuration error: logged naming the locator, the binder and the type, then thrown
// past the engine's guard, so that the run stops instead of going on with the scene half started.
TEST_F(ServiceLocatorTest, ATypeBoundTwiceIsAConfigurationErrorNamingLocatorBinderAndType)
{
    // The ordinary binder is left out, so the only greeter bindings are the two from TwiceBinder.
    // The bootstrapper is there to show that it never gets its turn.
    AddScene({"Boot", false, 0, {{"Never", 0}}, true});
    const std::string message = "Service Locator 'Project': binder 'Project' binds a second "
                                "(anonymous namespace)::Greeter (an item with the same key has already been added)";
    // Caught by hand instead of with EXPECT_THROW, because the text is compared as well. The
    // binder is called 'Project' in it since it sits on the locator's own object.
    try
    {
        engine.LoadScene("Boot");
        FAIL() << "the scene started";
    }
    catch (const engine::ConfigurationError& e)
    {
        EXPECT_EQ(e.what(), message);
    }
    // Compares the full list of errors, so the failure has to be logged exactly once on its way
    // out.
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error), std::vector<std::string>{message});
    EXPECT_TRUE(journal.empty()) << "the rest of the scene start does not run";
}

TEST_F(ServiceLocatorTest, ASecondLevelLocatorThrows)
{
    AddScene({"Boot", true, 1, {{"Step", 0}}});
    engine.LoadScene("Boot");
    ASSERT_TRUE(engine.Logs().Entries().size() > 0);
    EXPECT_TRUE(LevelServices::HasService<IPathfinder>());

    // A second level locator while the first is alive.
    engine::GameObject& twinObject = engine->Scenes().ActiveScene()->CreateGameObject("Twin");
    // The starter does not know this locator, so the test has to call Initialize itself. The one
    // from Boot is still alive at that point.
    auto& twin = twinObject.AddComponent<LevelServices>();
    try
    {
        twin.Initialize();
        FAIL() << "no exception";
    }
    catch (const engine::ConfigurationError& e)
    {
        EXPECT_STREQ(e.what(),
                     "More Then One LevelServices Detected On Scene. Remove One Of Them Or Combine To Single!");
    }
}

TEST_F(ServiceLocatorTest, TwoLevelLocatorsInOneSceneStopTheSceneStart)
{
    AddScene({"Boot", true, 1, {{"Step", 0}}});
    // The second locator is wired as the scene's own: the start runs it right after the first.
    engine->Scenes().RegisterScene(
        "Double",
        [this](engine::Scene& scene)
        {
            auto& starterObject = scene.CreateGameObject("SceneStarter");
            auto& starter = starterObject.AddComponent<SceneStarter>();
            auto& projectObject = scene.CreateGameObject("Project");
            auto& project = projectObject.AddComponent<ProjectServices>();
            SetField(starter, "_projectServices", Ref<ProjectServices>(project));
            auto& first = scene.CreateGameObject("LevelA").AddComponent<LevelServices>();
            // Initialised inside the builder, which makes LevelA the live locator before the scene
            // start reaches LevelB, the one wired to the starter.
            first.Initialize();
            auto& secondLocator = scene.CreateGameObject("LevelB").AddComponent<LevelServices>();
            SetField(starter, "_levelServices", Ref<LevelServices>(secondLocator));
            auto& step = scene.CreateGameObject("Step").AddComponent<RecordingBootstrapper>();
            SetField(starter, "_bootsprappers", std::vector<Ref<Bootstrapper>>{Ref<Bootstrapper>(step)});
        });
    // The exception has to travel out through LoadScene. The empty journal then shows that the
    // bootstrapper behind the failed locator did not run.
    EXPECT_THROW(engine.LoadScene("Double"), engine::ConfigurationError);
    EXPECT_TRUE(journal.empty());
}

// Loads a scene with a level locator and then one without. The locator goes away with City, so the
// static lookup must not return a service from it.
TEST_F(ServiceLocatorTest, LevelLocatorOfAnEarlierSceneReadsAsAbsent)
{
    AddScene({"City", true, 1, {}});
    AddScene({"Map", true, 0, {{"MapStep", 0}}});
    engine.LoadScene("City");
    ASSERT_NE(LevelServices::GetService<IPathfinder>(), nullptr);
    EXPECT_EQ(LevelServices::GetService<IPathfinder>()->Paths(), 3);

    engine.LoadScene("Map");
    EXPECT_FALSE(LevelServices::HasService<IPathfinder>());
    EXPECT_EQ(LevelServices::GetServiceOrDefault<IPathfinder>(), nullptr);
    // Checked before the GetService call below. HasService and GetServiceOrDefault treat an absent
    // locator as a normal answer, while GetService also returns null but logs an error.
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0);
    EXPECT_EQ(LevelServices::GetService<IPathfinder>(), nullptr);
    EXPECT_TRUE(engine.HasLog(
        LogLevel::Error, "Trying To Get Service Of Type IPathfinder, But No LevelServices Is Alive In This Scene!"));
}

// The level slot of the starter stays empty here. That is allowed: the start skips it without a
// message and goes on to the bootstrappers.
TEST_F(ServiceLocatorTest, SceneWithoutLevelLocatorStillRunsItsBootstrappers)
{
    AddScene({"Boot", true, 0, {{"Only", 0}}});
    engine.LoadScene("Boot");
    EXPECT_EQ(journal.back(), "Only hello from DontDestroyOnLoad");
    EXPECT_FALSE(engine.HasLogContaining(LogLevel::Message, "Level"));
}

} // namespace
