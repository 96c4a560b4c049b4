#pragma once

#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class JsonFieldReader;

// One scene of the build: its name and its file below content/ ("scenes/Sandbox.json").
struct SceneSettings
{
    std::string name;
    std::string file;
    void Reflect(FieldVisitor& v)
    {
        v("name", name);
        v("file", file);
    }
};

enum class InputAxisType
{
    KeyOrMouseButton,
    MouseMovement,
    JoystickAxis,
};

template <> struct EnumNames<InputAxisType>
{
    static constexpr std::array values{EnumValue{"KeyOrMouseButton", 0}, EnumValue{"MouseMovement", 1},
                                       EnumValue{"JoystickAxis", 2}};
};

// A named input axis. Several entries may share a name (keys and a gamepad stick feed one axis).
// Buttons are key names ("a", "left"); gravity and sensitivity are in units per second.
struct InputAxisSettings
{
    std::string name;
    std::string negativeButton;
    std::string positiveButton;
    std::string altNegativeButton;
    std::string altPositiveButton;
    float gravity = 3.0f;
    float deadZone = 0.001f;
    float sensitivity = 3.0f;
    bool snap = false;
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    int axis = 0;     // JoystickAxis and MouseMovement: 0 = X, 1 = Y, ...
    int joystick = 0; // 0: any
    void Reflect(FieldVisitor& v);
};

// The navigation agent the nav mesh is built for: metres and degrees.
struct NavAgentSettings
{
    float radius = 0.5f;
    float height = 2.0f;
    float climb = 0.4f;
    float slope = 45.0f;
    void Reflect(FieldVisitor& v);
};

// The project's settings from content/project.json: scenes in build order and the first one, layers and
// the physics collision matrix, tags, input axes, gravity and the navigation agent. The engine owns one
// (Engine::Project()); a new engine starts with the defaults below until content is mounted.
class ProjectSettings
{
public:
    static constexpr int MaxLayers = 32;

    // Layer 0 "Default", every pair of layers colliding, the tag "Untagged", gravity -9.81 on Y.
    ProjectSettings();

    static ProjectSettings& Current();

    // Reads the text of project.json; a problem throws a ContentError (after a log) naming `file`.
    static ProjectSettings Parse(std::string_view json, std::string_view file = "project.json");

    const std::vector<SceneSettings>& Scenes() const { return _scenes; }
    const SceneSettings* FindScene(std::string_view name) const;
    const std::string& FirstScene() const { return _firstScene; }

    // -1 when no layer has that name; "" for an unnamed layer.
    int NameToLayer(std::string_view name) const;
    std::string_view LayerToName(int layer) const;
    // The mask of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> layerNames) const;
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Bit j is set when `layer` collides with layer j.
    std::uint32_t CollisionMask(int layer) const;

    const std::vector<std::string>& Tags() const { return _tags; }
    bool HasTag(std::string_view tag) const;

    const std::vector<InputAxisSettings>& InputAxes() const { return _inputAxes; }
    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    const NavAgentSettings& NavAgent() const { return _navAgent; }

    // The build's named texts, "build" in project.json (the SDK's game id, its backend token, the
    // configuration server's address, ...). Some are secrets: callers read them by name and never log them,
    // and nothing here logs a value. Null when project.json names no text so.
    const std::string* FindBuildText(std::string_view name) const;
    // The text of that name; a configuration error (logged, naming the name only) when project.json has none.
    const std::string& BuildText(std::string_view name) const;

    void Reflect(FieldVisitor& v);

private:
    void Validate(const JsonFieldReader& reader);

    std::vector<SceneSettings> _scenes;
    std::string _firstScene;
    std::vector<std::string> _layers{"Default"};
    std::vector<std::array<std::string, 2>> _ignoredLayerCollisions;
    std::vector<std::string> _tags{"Untagged"};
    std::vector<InputAxisSettings> _inputAxes;
    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    NavAgentSettings _navAgent;
    SerializableMap<std::string, std::string> _build;
    std::array<std::uint32_t, MaxLayers> _collisionMasks;
};

} // namespace engine
