#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;
class GameObject;
class Scene;
class Transform;

// The content folder of a running game: reads its files, loads each data asset once and hands out shared
// references to it, and keeps prefab templates (inactive object trees outside every scene) for
// Instantiate. Asset paths are below content/assets, prefab paths below content/prefabs, both without
// ".json". Load problems throw a ContentError after a log.
class AssetDatabase final : public EngineModule
{
public:
    AssetDatabase(Engine& engine, std::string contentRoot);
    ~AssetDatabase() override;

    // Points `engine` at a content folder: reads project.json into engine.Project(), adds this module when
    // missing, and registers the project's scenes with the scene manager.
    static AssetDatabase& Mount(Engine& engine, std::string contentRoot);
    static AssetDatabase& Current();

    const std::string& ContentRoot() const { return _root; }

    Asset& LoadAsset(std::string_view path);
    template <class T> Ref<T> Load(std::string_view path)
    {
        Asset& asset = LoadAsset(path);
        auto* typed = dynamic_cast<T*>(&asset);
        if (!typed)
            ThrowWrongType(path, asset, typeid(T).name());
        return Ref<T>(typed);
    }

    // The prefab's template root; instantiate it, never change it.
    GameObject& LoadPrefab(std::string_view path);

    // Files by their path below the content folder ("scenes/Sandbox.json").
    bool Exists(std::string_view relativePath) const;
    // Why the file can't be read as content: empty when it can; else "not found", or why its path is refused
    // ("the file leads outside the content folder (to /elsewhere/Away.json)").
    std::string Unreadable(std::string_view relativePath) const;
    // The problem of a reference to an asset or prefab (`kind` "asset" or "prefab") whose file can't be read:
    // "no asset 'items/Axe' (assets/items/Axe.json not found)", or what refuses its path; empty when it reads.
    std::string UnreadableReference(std::string_view kind, std::string_view target) const;
    std::string ReadFile(std::string_view relativePath) const;
    // Every .json file below a folder of the content ("prefabs"), as paths below the content folder.
    std::vector<std::string> ListFiles(std::string_view folder) const;

    static std::string AssetFile(std::string_view assetPath) { return "assets/" + std::string(assetPath) + ".json"; }
    static std::string PrefabFile(std::string_view prefabPath)
    {
        return "prefabs/" + std::string(prefabPath) + ".json";
    }
    // A path that stays inside the content folder as written: relative, no "..", no empty parts. Reading
    // also checks where it leads: a file reached through a link to outside the folder is not content.
    static bool IsContentPath(std::string_view path);

    // Last at shutdown: the scenes go first, then the templates and assets they may still use.
    int Order() const override { return std::numeric_limits<int>::max(); }
    void OnShutdown() override;

private:
    // The file's path with every link followed, when it lies inside the content folder (itself resolved the
    // same way); else empty, with the reason in `problem`. Each path is resolved once while it exists: the
    // links of a mounted content folder are taken not to change under a running game.
    std::string Resolve(std::string_view relativePath, std::string& problem) const;
    void SetRoot(std::string contentRoot);
    [[noreturn]] static void ThrowWrongType(std::string_view path, const Asset& asset, const char* wanted);
    Transform& PrefabHolder();
    void ReleaseAll();

    Engine& _engine;
    std::string _root;
    // What Resolve found for each path that exists: its full path, or why it is not content.
    struct Resolved
    {
        std::string full;
        std::string problem;
    };
    mutable std::string _resolvedRoot;
    mutable std::map<std::string, Resolved, std::less<>> _resolved;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::map<std::string, Ref<GameObject>, std::less<>> _prefabs;
    std::unique_ptr<Scene> _prefabScene;
    Ref<GameObject> _holder;
};

} // namespace engine
