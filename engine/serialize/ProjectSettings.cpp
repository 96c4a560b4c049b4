/*
 * Turns the text of the project's JSON into a checked ProjectSettings and answers lookups on it by
 * name or index. Parse fills the fields through Reflect, then Validate rejects bad values, fills
 * in defaults and works out the collision masks from the ignored layer pairs. A layer is its
 * position in the layer list, and that same number is its bit in each mask, so name lookups,
 * GetMask and the collision queries all depend on the order of that list.
 */
#include "engine/serialize/ProjectSettings.h"

#include "engine/core/Engine.h"
#include "engine/serialize/JsonFieldReader.h"

namespace engine
{

void InputAxisSettings::Reflect(FieldVisitor& v)
{
    v("name", name);
    v("negativeButton", negativeButton);
    v("positiveButton", positiveButton);
    v("altNegativeButton", altNegativeButton);
    v("altPositiveButton", altPositiveButton);
    v("gravity", gravity);
    v("deadZone", deadZone);
    v("sensitivity", sensitivity);
    v("snap", snap);
    v("invert", invert);
    v("type", type);
    v("axis", axis);
    v("joystick", joystick);
}

void NavAgentSettings::Reflect(FieldVisitor& v)
{
    v("radius", radius);
    v("height", height);
    v("climb", climb);
    v("slope", slope);
}

// The engine declares the accessor; this module owns the type, so it makes the engine's settings.
ProjectSettings& Engine::Project()
{
    return Part<ProjectSettings>();
}

ProjectSettings::ProjectSettings()
{
    // All bits set means all pairs collide, so the masks are usable even on settings that never
    // pass through Validate.
    _collisionMasks.fill(0xFFFFFFFFu);
}

ProjectSettings& ProjectSettings::Current()
{
    return Engine::Current().Project();
}

// The masks aren't visited because Validate derives them from _ignoredLayerCollisions. A later
// SetLayersCollide changes the masks alone and leaves that list as it was.
void ProjectSettings::Reflect(FieldVisitor& v)
{
    v("scenes", _scenes);
    v("firstScene", _firstScene);
    v("layers", _layers);
    v("ignoredLayerCollisions", _ignoredLayerCollisions);
    v("tags", _tags);
    v("inputAxes", _inputAxes);
    v("gravity", _gravity);
    v("navAgent", _navAgent);
    v("build", _build);
}

ProjectSettings ProjectSettings::Parse(std::string_view json, std::string_view file)
{
    ProjectSettings settings;
    JsonFieldReader reader(std::string(file), nullptr);
    Json document = JsonFieldReader::Parse(json, file);
    reader.ReadObject(document, settings, "");
    settings.Validate(reader);
    return settings;
}

// Relies on Fail throwing: the steps after a check use the value as already proven good.
void ProjectSettings::Validate(const JsonFieldReader& reader)
{
    auto at = [](std::string_view list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; };

    if (_layers.empty())
        reader.Fail("layers", "the project needs at least the layer \"Default\"");
    // Each mask has one bit per layer and the mask array has MaxLayers entries, so a further layer
    // would have neither.
    if (_layers.size() > static_cast<std::size_t>(MaxLayers))
        reader.Fail("layers",
                    "at most " + std::to_string(MaxLayers) + " layers, got " + std::to_string(_layers.size()));
    // Unnamed layers may repeat, since they only hold a place: in "Default", "", "Water" the last
    // keeps index 2. A repeat is reported at the later of the two entries.
    for (std::size_t i = 0; i < _layers.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!_layers[i].empty() && _layers[i] == _layers[j])
                reader.Fail(at("layers", i), "the layer '" + _layers[i] + "' is named twice");

    _collisionMasks.fill(0xFFFFFFFFu);
    for (std::size_t i = 0; i < _ignoredLayerCollisions.size(); ++i)
    {
        int pair[2];
        for (int k = 0; k < 2; ++k)
        {
            // An empty name also gives -1, so a pair can't refer to an unnamed layer.
            pair[k] = NameToLayer(_ignoredLayerCollisions[i][static_cast<std::size_t>(k)]);
            if (pair[k] < 0)
                reader.Fail(at("ignoredLayerCollisions", i) + "[" + std::to_string(k) + "]",
                            "unknown layer '" + _ignoredLayerCollisions[i][static_cast<std::size_t>(k)] + "'");
        }
        SetLayersCollide(pair[0], pair[1], false);
    }

    for (std::size_t i = 0; i < _tags.size(); ++i)
    {
        if (_tags[i].empty())
            reader.Fail(at("tags", i), "a tag needs a name");
        for (std::size_t j = 0; j < i; ++j)
            if (_tags[i] == _tags[j])
                reader.Fail(at("tags", i), "the tag '" + _tags[i] + "' is named twice");
    }
    // Added only after the loop above, because inserting at the front shifts the indices that its
    // messages quote from the file.
    if (!HasTag("Untagged"))
        _tags.insert(_tags.begin(), "Untagged");

    for (std::size_t i = 0; i < _scenes.size(); ++i)
    {
        if (_scenes[i].name.empty())
            reader.Fail(at("scenes", i) + ".name", "a scene needs a name");
        if (_scenes[i].file.empty())
            reader.Fail(at("scenes", i) + ".file", "the scene '" + _scenes[i].name + "' needs a file");
        for (std::size_t j = 0; j < i; ++j)
            if (_scenes[i].name == _scenes[j].name)
                reader.Fail(at("scenes", i) + ".name", "the scene '" + _scenes[i].name + "' is listed twice");
    }
    // Without a first scene the first listed one is taken. With no scenes at all the name stays
    // empty, which the next check accepts.
    if (_firstScene.empty() && !_scenes.empty())
        _firstScene = _scenes.front().name;
    if (!_firstScene.empty() && !FindScene(_firstScene))
        reader.Fail("firstScene", "the first scene '" + _firstScene + "' is not in the scene list");

    // Repeated names pass here, because several entries may feed one axis.
    for (std::size_t i = 0; i < _inputAxes.size(); ++i)
    {
        const InputAxisSettings& a = _inputAxes[i];
        if (a.name.empty())
            reader.Fail(at("inputAxes", i) + ".name", "an input axis needs a name");
        if (a.gravity < 0.0f || a.sensitivity < 0.0f)
            reader.Fail(at("inputAxes", i), "gravity and sensitivity can't be negative");
        if (a.deadZone < 0.0f || a.deadZone >= 1.0f)
            reader.Fail(at("inputAxes", i) + ".deadZone", "the dead zone lies in [0, 1)");
    }

    // Only the key is checked, so a text may be empty, and the message doesn't quote its value.
    for (const auto& text : _build.Items())
        if (text.key.empty())
            reader.Fail("build", "a build text needs a name");

    if (_navAgent.radius <= 0.0f || _navAgent.height <= 0.0f)
        reader.Fail("navAgent", "the agent's radius and height must be positive");
    if (_navAgent.climb < 0.0f)
        reader.Fail("navAgent.climb", "the climb can't be negative");
    if (_navAgent.slope < 0.0f || _navAgent.slope >= 90.0f)
        reader.Fail("navAgent.slope", "the slope lies in [0, 90) degrees");
}

// The pointer leads into _scenes, so it lasts only as long as these settings are neither destroyed
// nor assigned over.
const SceneSettings* ProjectSettings::FindScene(std::string_view name) const
{
    for (const SceneSettings& s : _scenes)
        if (s.name == name)
            return &s;
    return nullptr;
}

const std::string* ProjectSettings::FindBuildText(std::string_view name) const
{
    for (const auto& text : _build.Items())
        if (text.key == name)
            return &text.value;
    return nullptr;
}

const std::string& ProjectSettings::BuildText(std::string_view name) const
{
    // Null means the name is missing; an empty text is still found and returned.
    if (const std::string* text = FindBuildText(name))
        return *text;
    const std::string message = "project.json has no build text '" + std::string(name) + "'";
    Log::Error(message);
    throw ConfigurationError(message);
}

int ProjectSettings::NameToLayer(std::string_view name) const
{
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty())
        return -1;
    for (std::size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The view points into the stored name. An empty result means either an index outside the list or
// an unnamed layer.
std::string_view ProjectSettings::LayerToName(int layer) const
{
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size())
        return {};
    return _layers[static_cast<std::size_t>(layer)];
}

// With the layers "Default", "", "Water", asking for "Default" and "Water" gives 1 | 4 = 5.
std::uint32_t ProjectSettings::GetMask(std::initializer_list<std::string_view> layerNames) const
{
    std::uint32_t mask = 0;
    for (std::string_view name : layerNames)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

bool ProjectSettings::LayersCollide(int a, int b) const
{
    if (a < 0 || a >= MaxLayers || b < 0 || b >= MaxLayers)
        return false;
    // Reading one side is enough, since SetLayersCollide writes both.
    return (_collisionMasks[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Keeps the matrix symmetric by changing both masks. Starting from all bits set, turning off 1 and
// 3 leaves mask 1 at 0xFFFFFFF7 and mask 3 at 0xFFFFFFFD. Indices out of range are ignored.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || a >= MaxLayers || b < 0 || b >= MaxLayers)
        return;
    auto set = [collide](std::uint32_t& mask, int bit)
    {
        if (collide)
            mask |= 1u << bit;
        else
            mask &= ~(1u << bit);
    };
    set(_collisionMasks[static_cast<std::size_t>(a)], b);
    set(_collisionMasks[static_cast<std::size_t>(b)], a);
}

std::uint32_t ProjectSettings::CollisionMask(int layer) const
{
    // The limit is MaxLayers, not the number of named layers, so an index without a name still has
    // a mask.
    if (layer < 0 || layer >= MaxLayers)
        return 0;
    return _collisionMasks[static_cast<std::size_t>(layer)];
}

bool ProjectSettings::HasTag(std::string_view tag) const
{
    for (const std::string& t : _tags)
        if (t == tag)
            return true;
    return false;
}

} // namespace engine
