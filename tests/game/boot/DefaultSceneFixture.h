/*
 * Builds a complete gameplay scene as JSON and brings a test into it, either through a real scene
 * change or as the first scene of the run. GameplaySceneSettings is turned into text by
 * GameplaySceneJson, and the scene reader turns that text into objects when the scene is loaded,
 * so settings have no effect once the text is built. EnterFrom goes through the scene changer and
 * so gives the scene a previous scene and an exit index, while StartDirectly skips both. LookStep
 * stands in for a progression target and has to be registered before a scene that contains one is
 * read, which the fixture's constructor takes care of.
 */
#pragma once

#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "tests/game/boot/BootFixture.h"

#include <string>

namespace QuorvaneTests
{

// A progression step that stays open-ended and is shown where its object stands.
class LookStep final : public Quorvane::Level::Progression::ProgressTarget
{
public:
    // Stays false whatever is called, as CompleteTarget and OpenFromLoadedData do nothing. The
    // step therefore never counts as opened during a test.
    bool IsOpened() const override { return false; }
    // Follows the object's transform, so the place shown is the stepPosition the test put in its
    // settings.
    engine::Vector3 LookShowPosition() const override { return GetTransform().Position(); }
    bool CanSafelySkip() const override { return true; }
    // There is no mission behind this step and no saved object data either, so code that handles a
    // target must cope with null from both getters when this step is in the scene.
    Quorvane::Progression::MissionData* Mission() const override { return nullptr; }
    std::string EventContext() const override { return "look_step"; }
    Quorvane::Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return nullptr; }
    // Loading and saving are left empty, so the step leaves nothing in the store and begins each
    // load in the same state.
    void LoadSavedData(Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAllData(Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void OpenFromLoadedData() override {}
    void CompleteTarget() override {}

protected:
    // The services handed over are not kept, because none of the step's answers depends on them.
    void OnConstructed(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>,
                       Quorvane::Progression::LevelProgression&,
                       engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>) override
    {
    }
    void OnInitialized() override {}
    void OnBecameActiveTarget() override {}
};

// What a test scene varies.
struct GameplaySceneSettings
{
    // The defaults describe a complete scene without a progression step. The text members are
    // pasted into the JSON unescaped, so they must be valid JSON by themselves, apart from the
    // field name in the last one, which is only compared.
    bool sprint = true;
    int maxItemsInHand = 3;
    // A JSON reference or null.
    std::string additionalResources = "null";
    // Where the progression's one step stands; no step when empty.
    std::string stepPosition;
    // Drops one designer reference of the bootstrap, by its field name.
    std::string missingBootstrapField;
};

// A gameplay scene built as content builds one: the project locator, the level locator with the default binder,
// the default bootstrap and every object it wires, the hero, a camera rig, and spawn points: the default at the
// origin; for Sandbox exit 1 at x 10 and exit 3 at x 20; for SandboxFade exits 2 at x 30 and 2 at x 31; one for no
// scene at x -10 (which only the nearest-point search sees).
inline std::string GameplaySceneJson(const GameplaySceneSettings& s)
{
    // Writes one member of the bootstrap with its trailing comma, or nothing at all when the test
    // wants that member gone: for _playerMaxItemsInHand and 3 it gives "_playerMaxItemsInHand": 3,
    // with the comma included. Because of that comma a fixed member, _sceneStartMusic, has to come
    // last in the object; it and any other member written outside this helper can't be dropped. A
    // name that matches no field drops nothing.
    auto field = [&](const std::string& name, const std::string& value)
    { return s.missingBootstrapField == name ? std::string() : "\"" + name + "\": " + value + ","; };
    // Goes between the brackets of the progression's target list, which is left as an empty array
    // when there is no step. The reference must appear only together with the "Step" object added
    // further down, as that object carries the id it points to.
    const std::string steps = s.stepPosition.empty() ? "" : R"({"ref": "step"})";
    // References are by id and may point to objects that come later in the text. The ground is a
    // box of 10 by 10 scaled by 8, so it reaches from -40 to 40 in x and z and holds both the hero
    // at z -25 and the farthest spawn point at x 31. Its centre at -0.05 with a height of 0.1 puts
    // the top at y 0. The hero starts where no spawn point is, so a test can tell whether it was
    // moved to one.
    std::string json =
        R"({"objects": [
  {"name": "Arrows", "children": [
    {"name": "ArrowPath", "components": [
      {"type": "ArrowPathVisualization", "id": "arrowPath", "fields": {"_groundLayer": {"value": 2}}}]},
    {"name": "PooledArrows", "id": "pooledArrows"}]},
  {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
    "_projectServices": {"ref": "projectServices"}, "_levelServices": {"ref": "levelServices"},
    "_bootsprappers": [{"ref": "bootstrap"}]}}]},
  {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}},
  {"name": "LevelServices", "components": [
    {"type": "LevelServices", "id": "levelServices", "fields": {"_serviceBinders": [{"ref": "levelBinder"}]}},
    {"type": "DefaultSceneLevelBinder", "id": "levelBinder", "fields": {
      "_defaultBootstrap": {"ref": "bootstrap"}, "_cameraController": {"ref": "cameraController"},
      "_playerInput": {"ref": "playerInput"}, "_mainMetaStorage": {"ref": "mainMetaStorage"},
      "_worldResourceCreator": {"ref": "resourceCreator"}, "_particlesPlayer": {"ref": "particles"},
      "_charactersCreator": {"ref": "charactersCreator"}, "_worldPopUpCreator": {"ref": "popUps"},
      "_bubblesCreator": {"ref": "bubbles"}, "_pickUpsCreator": {"ref": "pickUps"},
      "_timelineCutscenesPlayer": {"ref": "cutscenes"}, "_nextTargetHighlighter": {"ref": "highlighter"},
      "_levelWeather": {"ref": "weather"}, "_levelProgression": {"ref": "levelProgression"},
      "_mainCanvas": {"ref": "mainCanvas"}, "_playerProvider": {"ref": "playerProvider"},
      "_arrowPathVisualization": {"ref": "arrowPath"}, "_arrowToLevelProgression": {"ref": "arrowsToProgression"}}}]},
  {"name": "Level", "components": [
    {"type": "DefaultSceneBootstrap", "id": "bootstrap", "fields": {)" +
        field("_playerSprintIsEnabled", s.sprint ? "true" : "false") +
        field("_playerMaxItemsInHand", std::to_string(s.maxItemsInHand)) + field("_sceneStartAmbient", "\"Night\"") +
        field("_additionalSceneResources", s.additionalResources) + field("_player", R"({"ref": "hero"})") +
        field("_levelWorldJobs", R"({"ref": "levelWorldJobs"})") +
        field("_levelRestPoints", R"({"ref": "restPoints"})") +
        field("_levelCharacters", R"({"ref": "levelCharacters"})") +
        field("_allGameWorldResources", R"({"asset": "economy/AllGameWorldResources"})") +
        field("_playerProvider", R"({"ref": "playerProvider"})") +
        field("_joystickInput", R"({"ref": "playerInput"})") +
        field("_mainCameraFollow", R"({"ref": "cameraController"})") +
        field("_levelSpawnPoints", R"({"ref": "spawnPoints"})") +
        field("_mainMetaStorage", R"({"ref": "mainMetaStorage"})") +
        field("_levelProgression", R"({"ref": "levelProgression"})") +
        field("_worldResourceCreator", R"({"ref": "resourceCreator"})") +
        field("_particlesPlayer", R"({"ref": "particles"})") + field("_arrowCreator", R"({"ref": "arrowCreator"})") +
        field("_charactersCreator", R"({"ref": "charactersCreator"})") +
        field("_speechBubblesCreator", R"({"ref": "bubbles"})") + field("_worldPopUpCreator", R"({"ref": "popUps"})") +
        field("_pickUpCreator", R"({"ref": "pickUps"})") + field("_combatPopUps", R"({"ref": "combatPopUps"})") +
        field("_timelineCutscenesPlayer", R"({"ref": "cutscenes"})") + field("_levelWeather", R"({"ref": "weather"})") +
        field("_arrowPathVisualization", R"({"ref": "arrowPath"})") +
        field("_arrowsToLevelProgression", R"({"ref": "arrowsToProgression"})") +
        field("_nextTargetHighlighter", R"({"ref": "highlighter"})") +
        field("_mainCanvas", R"({"ref": "mainCanvas"})") +
        field("_joystickTutorial", R"({"ref": "joystickTutorial"})") +
        field("_gameInterstitialAdsPlayer", R"({"ref": "interstitials"})") +
        field("_inputCanvasTemplate", R"({"prefab": "UI/InputCanvas"})") + R"(
      "_sceneStartMusic": "CityCalm"}},
    {"type": "GlobalInstancedParticlesPlayer", "id": "particles",
     "fields": {"_allGameParticles": {"asset": "combat/particles/CombatParticles"}}},
    {"type": "LevelWeather", "id": "weather", "fields": {"_default": {"asset": "weather/Default"}, "_sun": {"ref": "sun"}}},
    {"type": "ArrowCreatorPooled", "id": "arrowCreator", "fields": {"_arrowsPool": {
      "_template": {"prefab": "Level/PointingArrow"}, "_initialCount": 4, "_parent": {"ref": "pooledArrows"}}}},
    {"type": "ArrowsToLevelProgression", "id": "arrowsToProgression"},
    {"type": "DefaultTimelineCutscenesPlayer", "id": "cutscenes"},
    {"type": "JoystickTutorial", "id": "joystickTutorial", "fields": {"_prefab": {"prefab": "UI/TutorialInputCanvas"},
     "_dragTutorialPrefab": {"prefab": "UI/Tutorial_DragToMove"}}},
    {"type": "SpeechBubblesCreatorPooled", "id": "bubbles", "fields": {"_bubbleTemplate": {"prefab": "UI/SpeechBubble"},
     "_dialogVisualsData": {"asset": "dialogs/DialogVisuals"}}},
    {"type": "WorldPopUpCreator", "id": "popUps"},
    {"type": "CharactersCombatPopUps", "id": "combatPopUps"},
    {"type": "GameInterstitialAdsPlayer", "id": "interstitials"},
    {"type": "NextTargetHighlighter", "id": "highlighter", "fields": {"_lookTarget": {"ref": "lookTarget"}}},
    {"type": "LevelRestPoints", "id": "restPoints"},
    {"type": "LevelWorldJobs", "id": "levelWorldJobs"},
    {"type": "LevelProgression", "id": "levelProgression", "fields": {"_fullProgression": [
      {"_compltedWhen": "LastTargetCompleted", "_saveAfter": "EachTarget", "_progressionTargetsGroup": [)" +
        steps + R"(]}]}}]},
  {"name": "Economy", "components": [
    {"type": "MainMetaStorage", "id": "mainMetaStorage", "fields": {"_allMetaStorages": [{"ref": "localMetaStorage"}]}},
    {"type": "LocalMetaStorage", "id": "localMetaStorage", "fields": {"_storageData": {"asset": "economy/MainMetaStorage"}}},
    {"type": "PoolWorldResourceCreator", "id": "resourceCreator", "fields": {"_initialItemsCount": 8,
     "_resourcesParent": {"ref": "pooledItems"}}},
    {"type": "PickUpsCreator", "id": "pickUps", "fields": {"_allGamePickUpsData": {"asset": "economy/pickups/AllGamePickUps"}}}],
   "children": [{"name": "PooledItems", "id": "pooledItems"}]},
  {"name": "Characters", "components": [
    {"type": "DefaultCharactersCreator", "id": "charactersCreator"},
    {"type": "PlayerJoystickInput", "id": "playerInput"},
    {"type": "PlayerProviderDefault", "id": "playerProvider"},
    {"type": "LevelCharacters", "id": "levelCharacters", "fields": {"_allCharacters": [{"ref": "hero"}]}}]},
  {"name": "HighlighterLookTarget", "id": "lookTarget"},
  {"name": "Sun", "components": [{"type": "Light", "id": "sun"}]},
  {"name": "MainCanvas", "components": [{"type": "MainCanvas", "id": "mainCanvas"}]},
  {"name": "Main Camera", "tag": "MainCamera", "components": [
    {"type": "Camera"}, {"type": "CameraBrain", "id": "brain"}, {"type": "DefaultMainCameraProvider", "id": "cameraProvider"}]},
  {"name": "CameraRig", "components": [
    {"type": "CameraController", "id": "cameraController", "fields": {
      "_mainCameraProvider": {"ref": "cameraProvider"}, "_cameraBrain": {"ref": "brain"},
      "_cameraGhostTarget": {"ref": "ghost"}, "_followCharacterCamera": {"ref": "followCamera"},
      "_showTargetCamera": {"ref": "showTargetCamera"}, "_bridgeForwardCamera": {"ref": "bridgeCamera"},
      "_timelineCutsceneCamera": {"ref": "cutsceneCamera"}, "_fovData": {"asset": "camera/GlobalFieldOfView"}}}],
   "children": [
    {"name": "Ghost", "components": [{"type": "CameraGhostTarget", "id": "ghost"}]},
    {"name": "Follow", "components": [{"type": "VirtualCamera", "id": "followCamera", "fields": {"_followOffset": [0, 6, -8]}}]},
    {"name": "ShowTarget", "components": [{"type": "VirtualCamera", "id": "showTargetCamera"}]},
    {"name": "Bridge", "components": [{"type": "VirtualCamera", "id": "bridgeCamera"}]},
    {"name": "Cutscene", "components": [{"type": "VirtualCamera", "id": "cutsceneCamera"}]}]},
  {"name": "Ground", "layer": "Static", "transform": {"scale": [8, 1, 8]}, "components": [
    {"type": "BoxCollider", "fields": {"_size": [10, 0.1, 10], "_center": [0, -0.05, 0]}}]},
  {"name": "Hero", "id": "hero", "prefab": {"prefab": "Characters/Hero"}, "transform": {"position": [0, 0, -25]}},
  {"name": "SpawnPoints", "components": [{"type": "LevelSpawnPoints", "id": "spawnPoints", "fields": {
      "_defaultSpawnPoint": {"ref": "spawnDefault"},
      "_allSpawnPoints": [{"ref": "spawnNone"}, {"ref": "spawnA3"}, {"ref": "spawnA1"}, {"ref": "spawnB2"},
                          {"ref": "spawnB2Later"}]}}],
   "children": [
    {"name": "Default", "transform": {"position": [0, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnDefault"}]},
    {"name": "None", "transform": {"position": [-10, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnNone", "fields": {"_sceneExitIndex": 2}}]},
    {"name": "A3", "transform": {"position": [20, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnA3",
      "fields": {"_associatedScene": {"asset": "scenes/Sandbox"}, "_sceneExitIndex": 3}}]},
    {"name": "A1", "transform": {"position": [10, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnA1",
      "fields": {"_associatedScene": {"asset": "scenes/Sandbox"}, "_sceneExitIndex": 1}}]},
    {"name": "B2", "transform": {"position": [30, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnB2",
      "fields": {"_associatedScene": {"asset": "scenes/SandboxFade"}, "_sceneExitIndex": 2}}]},
    {"name": "B2Later", "transform": {"position": [31, 0, 0]}, "components": [{"type": "SpawnPoint", "id": "spawnB2Later",
      "fields": {"_associatedScene": {"asset": "scenes/SandboxFade"}, "_sceneExitIndex": 2}}]}]},
)";
    // The position is pasted in as a JSON array, for example [5, 0, 12]. The same condition
    // decides on the reference in the target list above, and the two must stay in step: a
    // reference without its object would point nowhere.
    if (!s.stepPosition.empty())
        json += R"(  {"name": "Step", "transform": {"position": )" + s.stepPosition +
                R"(}, "components": [{"type": "LookStep", "id": "step"}]},
)";
    // Each object before this one ends with a comma, whether or not the step was added. This empty
    // last object takes none, which keeps the array valid in both cases.
    json += R"(  {"name": "End"}
]})";
    return json;
}

// Plays a run up to a gameplay scene: a first scene `from` (the project services' home), then a change into the
// test scene, registered as "Sandbox2", through exit `exitIndex`.
class DefaultSceneFixture : public BootFixture
{
protected:
    // The base class has created the engine by now, and no scene has been read yet, so the type is
    // known by the time a scene mentions "LookStep".
    DefaultSceneFixture() { t->Components().Register<LookStep>("LookStep"); }

    // Makes the generated scene what the engine loads under the name "Sandbox2". Call it before
    // the scene change is requested, as the changer reaches the scene by that name.
    void RegisterGameplayScene(const GameplaySceneSettings& settings)
    {
        // The text is built now and owned by the loader, so it doesn't matter that the settings
        // may be a temporary that is gone when the load happens. Every load of the scene reads the
        // same text again and gets fresh objects.
        t->Scenes().RegisterScene("Sandbox2", [json = GameplaySceneJson(settings)](engine::Scene& scene)
                                  { engine::SceneReader::ReadScene(json, "Sandbox2.json", scene); });
    }

    // Starts in `from` (a scene with only the project locator), then changes into the test scene.
    bool EnterFrom(const std::string& from, int exitIndex, const GameplaySceneSettings& settings = {})
    {
        RegisterGameplayScene(settings);
        // This first scene has no level services and no start steps, so it only binds the project
        // services. Its name is what counts: it is the scene the player comes from, which the
        // spawn points of the next scene are matched against. It should differ from "Sandbox2", or
        // the name check at the end would prove nothing.
        t.LoadSceneFromJson(R"({"objects": [
          {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}},
          {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
            "_projectServices": {"ref": "projectServices"}}}]}]})",
                            from, from + ".json");
        auto* changer = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
        // Without a scene changer the services were not bound. The caller gets false and can fail
        // with its own message, instead of the test crashing on the next line.
        if (!changer)
            return false;
        // Set before the load is requested, so the new scene finds it when it picks a spawn point.
        // Coming from "Sandbox" with 3 fits the point at x 20, and with 1 the one at x 10. From
        // "SandboxFade", 2 fits the points at x 30 and x 31, of which the one at x 30 is listed
        // first. The point at x -10 also has index 2 but no scene, so the index alone is not
        // enough to choose by.
        changer->SetExitIndex(exitIndex);
        // The reference is held in a local so that the scene data stays alive while the changer is
        // given it and while the frames below are stepped.
        auto scene = engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>("scenes/Sandbox2");
        changer->LoadScene(*scene);
        // The change is spread over frames, so the engine is stepped until the changer is done,
        // for 600 frames at most; a change that gets stuck ends in a false result and not in a
        // hang.
        for (int frame = 0; frame < 600 && changer->IsLoadingScene(); ++frame)
            t.Step();
        // Both parts are needed. A request that was refused also leaves the changer idle, and only
        // the active scene's name shows that the change took place. Callers have to check the
        // result, as nothing is asserted here.
        return !changer->IsLoadingScene() && t->Scenes().ActiveSceneName() == "Sandbox2";
    }

    // Opens the test scene as the first scene of the run.
    void StartDirectly(const GameplaySceneSettings& settings = {})
    {
        // The text is read straight away, with no registration and no scene changer involved, so
        // there is no exit to arrive through. The scene has its own project locator, which is what
        // binds the project services on this path.
        t.LoadSceneFromJson(GameplaySceneJson(settings), "Sandbox2", "Sandbox2.json");
    }
};

} // namespace QuorvaneTests
