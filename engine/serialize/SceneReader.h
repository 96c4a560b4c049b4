#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class GameObject;
class Scene;
class Transform;

// Builds object trees from content JSON. An object is
//   {"name", "id", "active", "layer", "tag", "transform": {"position", "rotation", "scale"},
//    "components": [{"type", "id", "enabled", "fields": {...}}], "children": [...]}
// (every member optional); a scene file is {"objects": [...]}, a prefab file is one object. An object may
// instead be an instance of a prefab:
//   {"name", "id", "active", "layer", "tag", "transform", "prefab": {"prefab": "path"},
//    "overrides": [{"object": "Child/Path", "component": "Type", "field": "_name", "value": ...}]}
// a copy of the prefab's tree with the members given set on its root (the others keep the prefab's), and each
// override read into that field of the first component of that type on the root or on the object at the path
// below it. Its "id" names the copy's root; override values may reference ids of the file. Objects and
// components with an "id" can be referenced from fields of the same file as {"ref": "id"}. A problem
// fails the whole file with a ContentError naming it, the object path and the field; what was built of
// it is destroyed again.
class SceneReader
{
public:
    // Deeper object trees than this fail the load.
    static constexpr int MaxTreeDepth = 128;

    // Fills `scene` with the scene file's objects (inside a build: nothing wakes before the build ends).
    static void ReadScene(std::string_view json, const std::string& file, Scene& scene);

    // Builds a prefab file's tree under `parent`; `created` sees the root before any field is read.
    static GameObject& ReadPrefab(std::string_view json, const std::string& file, Scene& scene, Transform* parent,
                                  const std::function<void(GameObject&)>& created = {});
};

} // namespace engine
