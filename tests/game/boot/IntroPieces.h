#pragma once

#include <string>

namespace QuorvaneTests
{

// What a test changes of the intro's cut-scene pieces: fields added to each piece as they stand (", "-joined
// JSON members) and further roots.
struct IntroPieces
{
    std::string bridgeFields;
    std::string flyingPartsFields;
    std::string flyingFields;
    std::string capturedCityFields;
    std::string introEndFields;
    // The removal box's transform and further fields of its collider.
    std::string removalZoneTransform = R"({"position": [20, 0, 20]})";
    std::string removalZoneFields;
    std::string objects;
};

inline std::string WithExtra(const std::string& fields, const std::string& extra)
{
    return extra.empty() ? fields : fields + ", " + extra;
}

// The four cut-scenes of the intro's end as components of the "Intro" root (ids bridge, flying, capturedCity and
// introEnd), each with what a whole piece needs: the bridge's trigger at (20, 0, 0), its removal box at
// (20, 0, 20) (6 x 2 x 6), the whole and the broken bridge, two pieces ("PieceA" at (0, 0, 0), "PieceB" at
// (2, 0, 0), under "FlyingParts" at (0, 0, 30), which drifts along +z) landing at "LandA" (5, 0, 0); the water
// point at (0, 0, 10) facing +z; the captured city's two cameras, swim point at (-20, 0, 0), boss, launch point
// at (0, 10, 50) and land point at (0, 0, 60); the end loading Sandbox.
inline std::string IntroPieceComponents(const IntroPieces& p = {})
{
    return R"(
    {"type": "DragonHitBridgeCutscene", "id": "bridge", "fields": {)" +
           WithExtra(R"("_trigger": {"ref": "bridgeTrigger"}, "_disableCharactersZone": {"ref": "removalZone"},
      "_bridgePartToDisable": {"ref": "wholeBridge"}, "_bridgePartToEnable": {"ref": "brokenBridge"},
      "_flyingPartsAnimation": {"ref": "flyingParts"})",
                     p.bridgeFields) +
           R"(}},
    {"type": "PlayerFlyingCutscene", "id": "flying", "fields": {)" +
           WithExtra(R"("_targetPoint": {"ref": "waterPoint"})", p.flyingFields) + R"(}},
    {"type": "CapturedCityCutscene", "id": "capturedCity", "fields": {)" +
           WithExtra(R"("_startCamera": {"ref": "cityStartCamera"}, "_targetCamera": {"ref": "cityTargetCamera"},
      "_playerSwimPoint": {"ref": "swimPoint"}, "_boss": {"ref": "cityBoss"},
      "_launchPoints": [{"ref": "launchPoint"}], "_landPoints": [{"ref": "landPoint"}])",
                     p.capturedCityFields) +
           R"(}},
    {"type": "IntroEnd", "id": "introEnd", "fields": {)" +
           WithExtra(R"("_sceneToLoad": {"asset": "scenes/Sandbox"})", p.introEndFields) + R"(}})";
}

// The roots the pieces name.
inline std::string IntroPieceObjects(const IntroPieces& p = {})
{
    return R"(  {"name": "BridgeTrigger", "layer": "CharacterTrigger", "transform": {"position": [20, 0, 0]}, "components": [
    {"type": "BoxCollider", "fields": {"_isTrigger": true, "_size": [2, 2, 2], "_center": [0, 1, 0]}},
    {"type": "PlayerTrigger", "id": "bridgeTrigger"}]},
  {"name": "RemovalZone", "transform": )" +
           p.removalZoneTransform + R"(, "components": [
    {"type": "BoxCollider", "id": "removalZone", "fields": {)" +
           WithExtra(R"("_isTrigger": true, "_size": [6, 2, 6])", p.removalZoneFields) + R"(}}]},
  {"name": "WholeBridge", "id": "wholeBridge"},
  {"name": "BrokenBridge", "id": "brokenBridge"},
  {"name": "FlyingParts", "transform": {"position": [0, 0, 30]}, "components": [
    {"type": "BridgeFlyingPartsAnimation", "id": "flyingParts", "fields": {)" +
           WithExtra(R"("_objectsToFly": [{"ref": "pieceA"}, {"ref": "pieceB"}], "_targetPoints": [{"ref": "landA"}])",
                     p.flyingPartsFields) +
           R"(}}],
   "children": [
    {"name": "PieceA", "id": "pieceA"},
    {"name": "PieceB", "id": "pieceB", "transform": {"position": [2, 0, 0], "scale": [2, 2, 2]}},
    {"name": "LandA", "id": "landA", "transform": {"position": [5, 0, 0]}}]},
  {"name": "WaterPoint", "id": "waterPoint", "transform": {"position": [0, 0, 10]}},
  {"name": "CityCameras", "children": [
    {"name": "Start", "components": [{"type": "VirtualCamera", "id": "cityStartCamera"}]},
    {"name": "Target", "components": [{"type": "VirtualCamera", "id": "cityTargetCamera"}]}]},
  {"name": "SwimPoint", "id": "swimPoint", "transform": {"position": [-20, 0, 0]}},
  {"name": "CityBoss", "id": "cityBoss", "transform": {"position": [-20, 0, 10]}},
  {"name": "LaunchPoint", "id": "launchPoint", "transform": {"position": [0, 10, 50]}},
  {"name": "LandPoint", "id": "landPoint", "transform": {"position": [0, 0, 60]}},
)" + p.objects;
}

} // namespace QuorvaneTests
