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
// below it. Its "id" names the copy's root; override values may reference ids of the file. A prefab file may
// instead be a variant of another prefab:
//   {"base": {"prefab": "path"}, "name", "id", "active", "layer", "tag", "transform",
//    "components": [...], "children": [...],
//    "additions": [{"object": "Child/Path", "components": [...], "children": [...]}],
//    "overrides": [{"object": "Child/Path", "component": "Type", "field": "_name", "value": ...}]}
// the base's tree (the base may be a variant too) with the root members given set, the components and children
// added to the root or to the object at an addition's path, and the overrides read as an instance's are, after
// every field of the base. The bases' ids are ids of the variant's file, so the result is what the base copied
// out with the changes written in would give. A missing base or a cycle of bases fails naming the chain of files
// ("prefabs/A.json -> prefabs/B.json -> prefabs/A.json"). Objects and components with an "id" can be referenced
// from fields of the same file as {"ref": "id"}. A problem fails the whole file with a ContentError naming it,
// the object path and the field; what was built of it is destroyed again.
class SceneReader
{
public:
    // Deeper object trees than this fail the load.
    static constexpr int MaxTreeDepth = 128;

    // Fills `scene` with the scene file's objects (inside a build: nothing wakes before the build ends).
    static void ReadScene(std::string_view json, const std::string& file, Scene& scene);

    // Builds a prefab file's tree (or a variant's) under `parent`; `created` sees the root before any field is
    // read. A variant's bases are read through the engine's AssetDatabase, the nearest also loaded as a prefab.
    static GameObject& ReadPrefab(std::string_view json, const std::string& file, Scene& scene, Transform* parent,
                                  const std::function<void(GameObject&)>& created = {});
};

} // namespace engine
