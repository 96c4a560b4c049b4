/*
 * Turns content-relative paths into file text, cached assets and cached prefab templates. Reads go
 * through Resolve, which first checks how a path is spelled and then where its links lead, and
 * reports a refusal as an empty path with a reason. LoadAsset and LoadPrefab check the path, look
 * in their cache, then read the file; a new object enters the cache before its load is complete
 * and leaves it again if the load throws. Mount sets the root before it reads the project file,
 * and the scenes it registers read their files through the same module.
 */
#include "engine/serialize/AssetDatabase.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/serialize/SceneReader.h"
#include "engine/serialize/TypeName.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine
{

namespace fs = std::filesystem;

AssetDatabase::AssetDatabase(Engine& engine, std::string contentRoot) : _engine(engine), _root(std::move(contentRoot))
{
}

AssetDatabase::~AssetDatabase()
{
    // Normally emptied at shutdown already; what is left never woke and needs no engine.
    _prefabs.clear();
    _holder.Reset();
    _prefabScene.reset();
    _assets.clear();
}

AssetDatabase& AssetDatabase::Current()
{
    return Engine::Current().Module<AssetDatabase>();
}

// May be called again on an engine that already has the module; only the root is then replaced. A
// bad project file or scene path throws before engine.Project() is assigned, so the previous
// settings stay in place.
AssetDatabase& AssetDatabase::Mount(Engine& engine, std::string contentRoot)
{
    AssetDatabase* database = engine.FindModule<AssetDatabase>();
    if (!database)
        database = &engine.AddModule<AssetDatabase>(engine, contentRoot);
    else
        database->SetRoot(contentRoot);

    const std::string projectFile = "project.json";
    ProjectSettings settings = ProjectSettings::Parse(database->ReadFile(projectFile), projectFile);
    for (std::size_t i = 0; i < settings.Scenes().size(); ++i)
    {
        const SceneSettings& scene = settings.Scenes()[i];
        // The index names the faulty entry: a missing file in the second scene is reported for the
        // field "scenes[1].file".
        const std::string field = "scenes[" + std::to_string(i) + "].file";
        if (!IsContentPath(scene.file))
            ContentError::Throw(projectFile, "", field, "the path '" + scene.file + "' must be relative, without '..'");
        if (!database->Exists(scene.file))
            ContentError::Throw(projectFile, "", field,
                                "no file '" + scene.file + "' for the scene '" + scene.name + "'");
    }
    engine.Project() = std::move(settings);
    // `settings` has been moved from, so the loop reads the engine's copy. Each loader captures
    // its own copy of the file name and reads the file when it runs, not here.
    for (const SceneSettings& scene : engine.Project().Scenes())
        engine.Scenes().RegisterScene(
            scene.name, [file = scene.file](Scene& target)
            { SceneReader::ReadScene(target.GetEngine().Module<AssetDatabase>().ReadFile(file), file, target); });
    return *database;
}

bool AssetDatabase::IsContentPath(std::string_view path)
{
    // Backslashes are refused because Windows takes them as separators, so "..\x" would pass the
    // split on '/' below. A null character would cut the path short in system calls that take C
    // strings.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // With `<=` the loop still sees an empty last part: for "items/" (size 6) start becomes 6, the
    // part is empty and the path is refused. For "items/Axe" (size 9) start ends at 10 and the
    // loop stops.
    while (start <= path.size())
    {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

void AssetDatabase::SetRoot(std::string contentRoot)
{
    // Both resolve caches hold full paths below the old root, so they must go along with it.
    _root = std::move(contentRoot);
    _resolvedRoot.clear();
    _resolved.clear();
}

// Gives either a full path with `problem` empty, or an empty path with `problem` set; callers test
// only the path.
std::string AssetDatabase::Resolve(std::string_view relativePath, std::string& problem) const
{
    if (_root.empty())
    {
        problem = "no content folder is mounted";
        return {};
    }
    if (!IsContentPath(relativePath))
    {
        problem = "a content path must be relative, without '..'";
        return {};
    }
    // Refusals are remembered too: an existing link that leads outside gets the same problem again
    // without another look at the disk.
    if (auto it = _resolved.find(relativePath); it != _resolved.end())
    {
        problem = it->second.problem;
        return it->second.full;
    }
    std::error_code error;
    if (_resolvedRoot.empty())
    {
        // canonical() needs an existing folder. The result is kept only on success, so a missing
        // root is tried again on the next call.
        const fs::path root = fs::canonical(_root, error);
        if (error)
        {
            problem = "the content folder '" + _root + "' can't be read (" + error.message() + ")";
            return {};
        }
        _resolvedRoot = root.string();
    }
    const fs::path root(_resolvedRoot);
    // weakly_canonical() accepts a path whose last parts don't exist, so an absent file still
    // resolves here and is left for the callers to report.
    const fs::path full = fs::weakly_canonical(root / fs::path(relativePath), error);
    if (error)
    {
        problem = "the file can't be read (" + (fs::path(_root) / fs::path(relativePath)).string() + ": " +
                  error.message() + ")";
        return {};
    }
    // A path is inside when the comparison uses up every part of the root. For the root
    // /game/content, /game/content/a.json does; /game/content2/a.json stops at "content2".
    Resolved resolved;
    // Compared part by part, so that a sibling folder named like the root with a suffix is not inside it.
    if (std::mismatch(root.begin(), root.end(), full.begin(), full.end()).first != root.end())
        resolved.problem = "the file leads outside the content folder (to " + full.string() + ")";
    else
        resolved.full = full.string();
    // A path that leads nowhere yet is resolved again when asked again: the file may be written meanwhile.
    if (fs::exists(full, error))
        _resolved.emplace(std::string(relativePath), resolved);
    // The cache took its own copy above, so moving the strings out of `resolved` doesn't empty the
    // stored entry.
    problem = std::move(resolved.problem);
    return std::move(resolved.full);
}

bool AssetDatabase::Exists(std::string_view relativePath) const
{
    return Unreadable(relativePath).empty();
}

std::string AssetDatabase::Unreadable(std::string_view relativePath) const
{
    std::string problem;
    const std::string full = Resolve(relativePath, problem);
    if (full.empty())
        return problem;
    // A folder also counts as "not found", and so does a failed check, since this overload returns
    // false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(full, error) ? std::string() : std::string("not found");
}

std::string AssetDatabase::UnreadableReference(std::string_view kind, std::string_view target) const
{
    // Any kind other than "prefab" is looked up as an asset.
    const std::string file = kind == "prefab" ? PrefabFile(target) : AssetFile(target);
    const std::string problem = Unreadable(file);
    if (problem.empty())
        return {};
    const std::string named = std::string(kind) + " '" + std::string(target) + "'";
    // Compares with the exact text that Unreadable returns, so the two must be changed together.
    if (problem == "not found")
        return "no " + named + " (" + file + " not found)";
    return "the " + named + " can't be loaded (" + file + ": " + problem + ")";
}

std::string AssetDatabase::ReadFile(std::string_view relativePath) const
{
    const std::string file(relativePath);
    std::string problem;
    const std::string full = Resolve(relativePath, problem);
    if (full.empty())
        ContentError::Throw(file, "", "", problem);
    std::error_code error;
    // Binary mode keeps line endings as they are stored.
    std::ifstream in(full, std::ios::binary);
    // On some platforms a folder can be opened as a stream, so the file type is checked as well.
    if (!in || !fs::is_regular_file(full, error))
        ContentError::Throw(file, "", "", "the file can't be read (" + (fs::path(_root) / file).string() + ")");
    std::ostringstream text;
    // For an empty file this sets the fail state of `text`, but str() still gives the empty
    // string.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> AssetDatabase::ListFiles(std::string_view folder) const
{
    std::vector<std::string> files;
    // An unmounted root or a refused folder gives an empty list, not an error.
    if (_root.empty() || !IsContentPath(folder))
        return files;
    const fs::path root(_root);
    std::error_code error;
    // A missing folder sets `error` at once and the loop never runs; an error on the way ends the
    // walk and keeps what was found so far. Links to folders are not entered by default.
    for (fs::recursive_directory_iterator it(root / fs::path(folder), error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json")
        {
            // Named by where it stands, not where a link leads.
            std::string file = it->path().lexically_relative(root).generic_string();
            // Resolve refuses backslashes, which is why the name was built in its generic form
            // with '/'.
            std::string problem;
            if (Resolve(file, problem).empty())
                Log::Warning("Content file '" + file + "' left out: " + problem);
            else
                files.push_back(std::move(file));
        }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

Asset& AssetDatabase::LoadAsset(std::string_view path)
{
    const std::string file = AssetFile(path);
    // The bare path needs its own check, because the file name built from it can pass where it
    // doesn't: an empty path gives "assets/.json", which has no empty part.
    if (!IsContentPath(path))
        ContentError::Throw(file, "", "", "an asset path must be relative, without '..'");
    if (auto it = _assets.find(path); it != _assets.end())
        return *it->second;

    Json document = JsonFieldReader::Parse(ReadFile(file), file);
    JsonFieldReader reader(file, nullptr, &_engine);
    reader.SetObjectPath(std::string(path));
    if (!document.is_object())
        reader.Fail("", "expected an object {\"type\": \"AssetType\", \"fields\": {...}}");
    // A misspelled member such as "field" is reported here; otherwise the asset would quietly keep
    // its defaults.
    for (const auto& [key, value] : document.items())
        if (key != "type" && key != "fields")
            reader.Fail(key, "unknown member of an asset file (members: type, fields)");
    auto type = document.find("type");
    if (type == document.end() || !type->is_string())
        reader.Fail("type", "an asset file needs the name of its type");
    std::unique_ptr<Asset> asset = _engine.Components().CreateAsset(type->get<std::string>());
    if (!asset)
        reader.Fail("type", "unknown asset type '" + type->get<std::string>() + "'");

    // For "items/Axe" the name is "Axe" and the path stays "items/Axe".
    asset->SetName(fs::path(std::string(path)).filename().string());
    asset->SetPath(std::string(path));
    // The reference stays valid after the move below, since only the owning pointer changes hands.
    Asset& loaded = *asset;
    // Cached before its fields are read, so that assets referring to each other load.
    _assets.emplace(std::string(path), std::move(asset));
    try
    {
        // "fields" may be left out; OnLoaded still runs.
        if (auto fields = document.find("fields"); fields != document.end())
            loaded.ReadFields(*fields, reader);
        // Runs once this asset's own fields are read. An asset it refers to in a cycle may not
        // have reached its own OnLoaded yet.
        loaded.OnLoaded();
    }
    catch (...)
    {
        _assets.erase(_assets.find(path));
        throw;
    }
    return loaded;
}

void AssetDatabase::ThrowWrongType(std::string_view path, const Asset& asset, const char* wanted)
{
    // typeid on the reference gives the asset's actual class, so the message names what was loaded
    // next to what was asked for.
    ContentError::Throw(AssetFile(path), std::string(path), "",
                        "the asset is a " + ReadableTypeName(typeid(asset).name()) + ", not a " +
                            ReadableTypeName(wanted));
}

// Built on first use, and again after ReleaseAll. The holder is made inactive before any template
// is put below it, so the templates don't wake.
Transform& AssetDatabase::PrefabHolder()
{
    if (!_prefabScene)
        _prefabScene = std::make_unique<Scene>(_engine, "Prefabs");
    if (!_holder)
    {
        GameObject& holder = _prefabScene->CreateGameObject("Prefabs");
        holder.SetActive(false);
        _holder = holder;
    }
    return _holder->GetTransform();
}

GameObject& AssetDatabase::LoadPrefab(std::string_view path)
{
    const std::string file = PrefabFile(path);
    if (!IsContentPath(path))
        ContentError::Throw(file, "", "", "a prefab path must be relative, without '..'");
    // An entry whose reference is empty counts as a miss; the prefab is read again and the
    // callback below overwrites the entry.
    if (auto it = _prefabs.find(path); it != _prefabs.end() && it->second)
        return *it->second;

    // Read before the build begins, so a missing file throws with nothing to undo.
    const std::string text = ReadFile(file);
    Transform& holder = PrefabHolder();
    // Needs a matching EndBuild on the normal way out and on the throwing one.
    _engine.BeginBuild();
    try
    {
        // Cached as soon as its objects exist, so that prefabs referring to each other (or to themselves) load.
        GameObject& root = SceneReader::ReadPrefab(text, file, *_prefabScene, &holder,
                                                   [&](GameObject& made) { _prefabs[std::string(path)] = made; });
        _engine.EndBuild();
        return root;
    }
    catch (...)
    {
        // The entry exists only if the failure came after the callback stored the root, hence the
        // lookup.
        if (auto it = _prefabs.find(path); it != _prefabs.end())
            _prefabs.erase(it);
        _engine.EndBuild();
        throw;
    }
}

// Goes from users to used: prefab references, the holder with the templates below it, their scene,
// then the assets that templates may refer to.
void AssetDatabase::ReleaseAll()
{
    _prefabs.clear();
    if (GameObject* holder = _holder.Get())
        _engine.DestroyImmediate(*holder);
    _holder.Reset();
    _prefabScene.reset();
    _assets.clear();
}

void AssetDatabase::OnShutdown()
{
    _engine.Scenes().UnloadAll();
    ReleaseAll();
}

} // namespace engine
