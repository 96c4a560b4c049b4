#include "engine/serialize/SceneReader.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/ProjectSettings.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <typeindex>
#include <vector>

namespace engine
{

namespace
{
// The prefab files whose trees are being read on this thread, outermost first: a prefab that instances itself,
// directly or through others, would otherwise be read without end. Only ever set for the length of one read.
thread_local std::vector<std::string> prefabsBeingRead;

struct PrefabReadScope
{
    explicit PrefabReadScope(const std::string& file) { prefabsBeingRead.push_back(file); }
    ~PrefabReadScope() { prefabsBeingRead.pop_back(); }
    PrefabReadScope(const PrefabReadScope&) = delete;
    PrefabReadScope& operator=(const PrefabReadScope&) = delete;
};

class TreeBuilder final : public ILocalReferences
{
public:
    TreeBuilder(const std::string& file, Scene& scene)
        : _engine(scene.GetEngine()), _scene(scene), _reader(file, this, &_engine)
    {
    }

    Object* FindLocal(std::string_view id) const override
    {
        auto it = _ids.find(id);
        return it == _ids.end() ? nullptr : it->second;
    }

    JsonFieldReader& Reader() { return _reader; }

    // Creates objects and components; fields wait for ReadFields, when every id is known.
    GameObject& Build(const Json& node, Transform* parent, const std::string& parentPath, int depth)
    {
        _reader.SetObjectPath(parentPath);
        if (!node.is_object())
            _reader.Fail("", "expected an object, got " + std::string(JsonFieldReader::KindOf(node)));
        if (depth > SceneReader::MaxTreeDepth)
            _reader.Fail("children",
                         "objects nested deeper than " + std::to_string(SceneReader::MaxTreeDepth) + " levels");

        const std::string name = NameOf(node, "GameObject");
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        _reader.SetObjectPath(path);
        if (node.contains("prefab"))
            return BuildInstance(node, parent, parentPath, depth);
        RequireMembers(node, "", "an object",
                       {"name", "id", "active", "layer", "tag", "transform", "components", "children"});

        GameObject& go = _scene.CreateGameObject(name, parent);
        if (depth == 0)
            _roots.push_back(go);

        if (auto it = node.find("id"); it != node.end())
            AddId(*it, go, "id");
        ReadObjectSettings(node, go);
        if (auto it = node.find("components"); it != node.end())
            BuildComponents(*it, go, path, "components");
        if (auto it = node.find("children"); it != node.end())
            BuildChildren(*it, go, path, depth, "children");
        return go;
    }

    // A prefab file's tree: its one object, or for a variant ({"base": {"prefab": "path"}, ...}) its base's tree
    // (the base perhaps a variant itself) with each variant's changes on top, the base's first. Built from the
    // files' JSON in this builder, the result is what one file written out in full would give, and the bases'
    // ids are ids of this file.
    GameObject& BuildPrefab(const Json& document, Transform* parent)
    {
        if (!document.is_object() || !document.contains("base"))
            return Build(document, parent, "", 0);
        ReadBases(document);
        GameObject& root = Build(_bases.back(), parent, "", 0);
        for (auto base = std::next(_bases.rbegin()); base != _bases.rend(); ++base)
            ApplyVariant(*base, root);
        ApplyVariant(document, root);
        return root;
    }

    // The active flag, layer, tag and transform of an object or a prefab instance.
    void ReadObjectSettings(const Json& node, GameObject& go)
    {
        if (auto it = node.find("active"); it != node.end())
        {
            bool active = true;
            _reader.ReadField(FieldTypeOf<bool>(), &active, *it, "active");
            go.SetActive(active);
        }
        if (auto it = node.find("layer"); it != node.end())
        {
            std::string layer;
            _reader.ReadField(FieldTypeOf<std::string>(), &layer, *it, "layer");
            const int index = _engine.Project().NameToLayer(layer);
            if (index < 0)
                _reader.Fail("layer", "unknown layer '" + layer + "'");
            go.SetLayer(index);
        }
        if (auto it = node.find("tag"); it != node.end())
        {
            std::string tag;
            _reader.ReadField(FieldTypeOf<std::string>(), &tag, *it, "tag");
            if (!_engine.Project().HasTag(tag))
                _reader.Fail("tag", "unknown tag '" + tag + "'");
            go.SetTag(tag);
        }
        if (auto it = node.find("transform"); it != node.end())
            ReadTransform(*it, go.GetTransform());
    }

    // {"name", "id", "active", "layer", "tag", "transform", "prefab": {"prefab": "path"}, "overrides": [...]}: a
    // copy of the prefab's tree under this object's name (the prefab root's when none is given), with the members
    // given set on its root and each override {"object": "Child/Path" (optional), "component": "Type",
    // "field": "_name", "value": ...} read into that component's field once every id of the file is known. The
    // instance's "id" names its root object.
    GameObject& BuildInstance(const Json& node, Transform* parent, const std::string& parentPath, int depth)
    {
        RequireMembers(node, "", "a prefab instance",
                       {"name", "id", "active", "layer", "tag", "transform", "prefab", "overrides"},
                       "; components and children come from the prefab");
        GameObject& prefab = LoadInstancedPrefab(node.at("prefab"));

        // Copied under a holder of this file's scene, then moved to its place: a copy lands in its parent's scene.
        GameObject& holder = _scene.CreateGameObject("PrefabInstance", parent);
        GameObject* made = nullptr;
        try
        {
            made = &Instantiate(prefab, &holder.GetTransform(), false);
        }
        catch (...)
        {
            _engine.DestroyImmediate(holder);
            throw;
        }
        GameObject& go = *made;
        go.GetTransform().SetParent(parent, false);
        _engine.DestroyImmediate(holder);
        if (depth == 0)
            _roots.push_back(go);
        // The copy keeps the template's active flag: the template sleeps only because its holder does.
        if (node.contains("name"))
            go.SetName(node["name"].get<std::string>());
        const std::string path = parentPath.empty() ? go.Name() : parentPath + "/" + go.Name();
        _reader.SetObjectPath(path);
        if (auto it = node.find("id"); it != node.end())
            AddId(*it, go, "id");
        ReadObjectSettings(node, go);
        if (auto it = node.find("overrides"); it != node.end())
            ReadOverrides(*it, go, path, "the instance");
        return go;
    }

    GameObject& LoadInstancedPrefab(const Json& value)
    {
        const std::string target = PrefabPathOf(value, "prefab");
        AssetDatabase& database = _engine.Module<AssetDatabase>();
        const std::string file = AssetDatabase::PrefabFile(target);
        if (const std::string unreadable = database.UnreadableReference("prefab", target); !unreadable.empty())
            _reader.Fail("prefab", unreadable);
        if (IsBeingRead(file))
            _reader.Fail("prefab", "the prefab '" + target + "' instances itself (" + ChainTo(file) + ")");
        return database.LoadPrefab(target);
    }

    // The path of a {"prefab": "path"} member (an instance's "prefab", a variant's "base"), with a content folder
    // to read it from; the file itself may still be missing.
    std::string PrefabPathOf(const Json& value, const std::string& field)
    {
        if (!value.is_object() || value.size() != 1 || !value.contains("prefab") || !value["prefab"].is_string())
            _reader.Fail(field, "expected {\"prefab\": \"path\"}, got " + std::string(JsonFieldReader::KindOf(value)));
        const std::string& target = value["prefab"].get_ref<const std::string&>();
        AssetDatabase* database = _engine.FindModule<AssetDatabase>();
        if (!database || database->ContentRoot().empty())
            _reader.Fail(field, "no content folder is mounted to load the prefab '" + target + "'");
        if (!AssetDatabase::IsContentPath(target))
            _reader.Fail(field, "the prefab path '" + target + "' must be relative, without '..'");
        return target;
    }

    static bool IsBeingRead(const std::string& file)
    {
        return std::find(prefabsBeingRead.begin(), prefabsBeingRead.end(), file) != prefabsBeingRead.end();
    }

    // "prefabs/A.json -> prefabs/B.json -> `file`".
    static std::string Chain(const std::vector<std::string>& files, const std::string& file)
    {
        std::string chain;
        for (const std::string& link : files)
            chain += link + " -> ";
        return chain + file;
    }

    static std::string ChainTo(const std::string& file) { return Chain(prefabsBeingRead, file); }

    // Reads the documents of a variant's bases into _bases, nearest first, down to the first that is no variant.
    // A base that is missing or that leads back to a variant of the chain fails here, naming the whole chain; the
    // nearest base is then loaded as a prefab of its own, so that a fault inside a base is reported in its file.
    void ReadBases(const Json& variant)
    {
        AssetDatabase& database = _engine.Module<AssetDatabase>();
        _reader.SetObjectPath(variant.contains("name") && variant["name"].is_string()
                                  ? variant["name"].get<std::string>()
                                  : std::string());
        const std::string nearest = PrefabPathOf(variant["base"], "base");
        std::vector<std::string> chain{_reader.File()};
        std::string target = nearest;
        while (true)
        {
            const std::string file = AssetDatabase::PrefabFile(target);
            const std::string links = Chain(chain, file);
            if (std::find(chain.begin(), chain.end(), file) != chain.end())
                _reader.Fail("base", "the bases of the variant form a cycle (" + links + ")");
            if (IsBeingRead(file))
                _reader.Fail("base",
                             "the prefab '" + target + "' would contain a variant of itself (" + ChainTo(file) + ")");
            if (const std::string unreadable = database.UnreadableReference("prefab", target); !unreadable.empty())
                _reader.Fail("base", "a base of the variant can't be loaded (" + links + "): " + unreadable);
            const Json& base = _bases.emplace_back(JsonFieldReader::Parse(database.ReadFile(file), file));
            chain.push_back(file);
            // A base whose own "base" is malformed is left to its own load below, which names its file.
            if (!base.is_object() || !base.contains("base"))
                break;
            const Json& next = base["base"];
            if (!next.is_object() || next.size() != 1 || !next.contains("prefab") || !next["prefab"].is_string() ||
                !AssetDatabase::IsContentPath(next["prefab"].get_ref<const std::string&>()))
                break;
            target = next["prefab"].get<std::string>();
        }
        database.LoadPrefab(nearest);
    }

    // A variant's changes on the tree of its base: the members it gives on the root (name, id, active, layer,
    // tag, transform), components and children added to the root, "additions" of components and children to
    // objects below it ({"object": "Child/Path", "components": [...], "children": [...]}), and "overrides" of
    // fields as an instance has them, read after every field of the base.
    void ApplyVariant(const Json& variant, GameObject& root)
    {
        _reader.SetObjectPath(root.Name());
        const std::string path = NameOf(variant, root.Name());
        _reader.SetObjectPath(path);
        RequireMembers(variant, "", "a prefab variant",
                       {"base", "name", "id", "active", "layer", "tag", "transform", "components", "children",
                        "additions", "overrides"});
        root.SetName(path);
        if (auto it = variant.find("id"); it != variant.end())
            AddId(*it, root, "id");
        ReadObjectSettings(variant, root);
        if (auto it = variant.find("components"); it != variant.end())
            BuildComponents(*it, root, path, "components");
        if (auto it = variant.find("children"); it != variant.end())
            BuildChildren(*it, root, path, 0, "children");
        if (auto it = variant.find("additions"); it != variant.end())
            ReadAdditions(*it, root, path);
        _reader.SetObjectPath(path);
        if (auto it = variant.find("overrides"); it != variant.end())
            ReadOverrides(*it, root, path, "the base");
    }

    void ReadAdditions(const Json& list, GameObject& root, const std::string& path)
    {
        if (!list.is_array())
            _reader.Fail("additions", "expected an array, got " + std::string(JsonFieldReader::KindOf(list)));
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Json& node = list[i];
            const std::string at = "additions[" + std::to_string(i) + "]";
            _reader.SetObjectPath(path);
            if (!node.is_object())
                _reader.Fail(at, "expected an object, got " + std::string(JsonFieldReader::KindOf(node)));
            RequireMembers(node, at + ".", "an addition", {"object", "components", "children"});
            std::string targetPath;
            GameObject& target = FindBelow(node, root, path, at, "the base", targetPath);
            _reader.SetObjectPath(targetPath);
            if (auto it = node.find("components"); it != node.end())
                BuildComponents(*it, target, targetPath, at + ".components");
            if (auto it = node.find("children"); it != node.end())
            {
                // Below the root as deep as the path has parts: "A/B" is two levels down.
                const auto below = std::next(targetPath.begin(), static_cast<std::ptrdiff_t>(path.size()));
                BuildChildren(*it, target, targetPath, static_cast<int>(std::count(below, targetPath.end(), '/')),
                              at + ".children");
            }
        }
    }

    // The object an override or addition names by its path below the root ("object"; the root itself when none
    // is named), with its path in the file for messages.
    GameObject& FindBelow(const Json& node, GameObject& root, const std::string& rootPath, const std::string& at,
                          std::string_view owner, std::string& targetPath)
    {
        targetPath = rootPath;
        auto it = node.find("object");
        if (it == node.end())
            return root;
        if (!it->is_string())
            _reader.Fail(at + ".object", "expected the path of an object below " + std::string(owner) + "'s root");
        const std::string& childPath = it->get_ref<const std::string&>();
        Transform* child = root.GetTransform().Find(childPath);
        if (!child)
            _reader.Fail(at + ".object", std::string(owner) + " has no object '" + childPath + "'");
        targetPath = rootPath + "/" + childPath;
        return child->GetGameObject();
    }

    // `owner` names the tree the overrides change in messages ("the instance", "the base").
    void ReadOverrides(const Json& list, GameObject& root, const std::string& path, std::string_view owner)
    {
        if (!list.is_array())
            _reader.Fail("overrides", "expected an array, got " + std::string(JsonFieldReader::KindOf(list)));
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Json& node = list[i];
            const std::string at = "overrides[" + std::to_string(i) + "]";
            if (!node.is_object())
                _reader.Fail(at, "expected an object, got " + std::string(JsonFieldReader::KindOf(node)));
            RequireMembers(node, at + ".", "an override", {"object", "component", "field", "value"});
            std::string targetPath;
            GameObject* target = &FindBelow(node, root, path, at, owner, targetPath);
            auto component = node.find("component");
            if (component == node.end() || !component->is_string())
                _reader.Fail(at + ".component", "an override needs the type of the component it changes");
            auto field = node.find("field");
            if (field == node.end() || !field->is_string() || field->get_ref<const std::string&>().empty())
                _reader.Fail(at + ".field", "an override needs the name of the field it changes");
            auto value = node.find("value");
            if (value == node.end())
                _reader.Fail(at + ".value", "an override needs the value it sets");
            const std::string& typeName = component->get_ref<const std::string&>();
            Component* found = nullptr;
            for (const auto& c : target->Components())
            {
                const Component& candidate = *c; // named first, so typeid's operand has no side effects
                if (!candidate.IsDestroyed() &&
                    _engine.Components().NameOf(std::type_index(typeid(candidate))) == typeName)
                {
                    found = c.get();
                    break;
                }
            }
            if (!found)
                _reader.Fail(at + ".component", "'" + target->Name() + "' has no component '" + typeName + "'");
            Json& fields = _overrideFields.emplace_back(Json::object());
            fields[field->get<std::string>()] = *value;
            _pending.push_back(Pending{Ref<Component>(*found), &fields, targetPath, typeName});
        }
    }

    void ReadFields()
    {
        for (const Pending& p : _pending)
        {
            _reader.SetObjectPath(p.path);
            if (Component* c = p.component.Get())
                _reader.ReadObject(*p.fields, *c, p.label);
        }
    }

    // Everything built so far goes again; used when the file fails.
    void DestroyBuilt()
    {
        for (auto it = _roots.rbegin(); it != _roots.rend(); ++it)
            if (GameObject* root = it->Get())
                _engine.DestroyImmediate(*root);
        _roots.clear();
    }

private:
    struct Pending
    {
        Ref<Component> component;
        const Json* fields;
        std::string path;
        std::string label;
    };

    void AddId(const Json& value, Object& object, const std::string& field)
    {
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            _reader.Fail(field, "an id is a non-empty string");
        const auto& id = value.get_ref<const std::string&>();
        if (!_ids.emplace(id, &object).second)
            _reader.Fail(field, "the id '" + id + "' is used twice in this file");
    }

    void ReadTransform(const Json& node, Transform& t)
    {
        if (!node.is_object())
            _reader.Fail("transform", "expected an object, got " + std::string(JsonFieldReader::KindOf(node)));
        for (const auto& [key, value] : node.items())
        {
            const std::string field = "transform." + key;
            if (key == "position" || key == "scale")
            {
                Vector3 v{};
                _reader.ReadField(FieldTypeOf<Vector3>(), &v, value, field);
                key == "position" ? t.SetLocalPosition(v) : t.SetLocalScale(v);
            }
            else if (key == "rotation")
            {
                Quaternion q{};
                _reader.ReadField(FieldTypeOf<Quaternion>(), &q, value, field);
                t.SetLocalRotation(q);
            }
            else
                _reader.Fail(field, "unknown member of a transform (members: position, rotation, scale)");
        }
    }

    // The name member of an object or variant, checked.
    std::string NameOf(const Json& node, std::string fallback)
    {
        auto it = node.find("name");
        if (it == node.end())
            return fallback;
        if (!it->is_string())
            _reader.Fail("name", "expected a string, got " + std::string(JsonFieldReader::KindOf(*it)));
        return it->get<std::string>();
    }

    // Fails on the first member of `node` not in `members`, naming it after `prefix` and listing the members.
    void RequireMembers(const Json& node, const std::string& prefix, std::string_view what,
                        std::initializer_list<std::string_view> members, std::string_view note = {})
    {
        for (const auto& [key, value] : node.items())
            if (std::find(members.begin(), members.end(), key) == members.end())
            {
                std::string listed;
                for (std::string_view member : members)
                    listed += (listed.empty() ? "" : ", ") + std::string(member);
                _reader.Fail(prefix + key, "unknown member of " + std::string(what) + " (members: " + listed +
                                               std::string(note) + ")");
            }
    }

    void BuildChildren(const Json& list, GameObject& go, const std::string& path, int depth, const std::string& field)
    {
        if (!list.is_array())
            _reader.Fail(field, "expected an array, got " + std::string(JsonFieldReader::KindOf(list)));
        for (const Json& child : list)
            Build(child, &go.GetTransform(), path, depth + 1);
    }

    // `field` names the list in messages ("components", "additions[0].components").
    void BuildComponents(const Json& list, GameObject& go, const std::string& path, const std::string& field)
    {
        if (!list.is_array())
            _reader.Fail(field, "expected an array, got " + std::string(JsonFieldReader::KindOf(list)));
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Json& node = list[i];
            const std::string at = field + "[" + std::to_string(i) + "]";
            if (!node.is_object())
                _reader.Fail(at, "expected an object, got " + std::string(JsonFieldReader::KindOf(node)));
            RequireMembers(node, at + ".", "a component", {"type", "id", "enabled", "fields"});
            auto type = node.find("type");
            if (type == node.end() || !type->is_string())
                _reader.Fail(at + ".type", "a component needs the name of its type");
            const std::string& typeName = type->get_ref<const std::string&>();
            std::unique_ptr<Component> made = _engine.Components().Create(typeName);
            if (!made)
                _reader.Fail(at + ".type", "unknown component type '" + typeName + "'");
            Component& component = go.AttachComponent(std::move(made));
            if (auto it = node.find("id"); it != node.end())
                AddId(*it, component, at + ".id");
            if (auto it = node.find("enabled"); it != node.end())
            {
                bool enabled = true;
                _reader.ReadField(FieldTypeOf<bool>(), &enabled, *it, at + ".enabled");
                component.SetEnabled(enabled);
            }
            if (auto it = node.find("fields"); it != node.end())
                _pending.push_back(Pending{Ref<Component>(component), &*it, path, typeName});
        }
    }

    Engine& _engine;
    Scene& _scene;
    JsonFieldReader _reader;
    std::map<std::string, Object*, std::less<>> _ids;
    std::vector<Pending> _pending;
    // The field objects of overrides, made here, and the documents of a variant's bases, whose fields are read
    // last of all; a deque keeps them in place while more are added.
    std::deque<Json> _overrideFields;
    std::deque<Json> _bases;
    std::vector<Ref<GameObject>> _roots;
};

void RequireOnly(JsonFieldReader& reader, const Json& document, std::string_view member)
{
    if (!document.is_object())
        reader.Fail("", "expected an object, got " + std::string(JsonFieldReader::KindOf(document)));
    for (const auto& [key, value] : document.items())
        if (key != member)
            reader.Fail(key, "unknown member of a scene file (members: " + std::string(member) + ")");
}
} // namespace

void SceneReader::ReadScene(std::string_view json, const std::string& file, Scene& scene)
{
    const Json document = JsonFieldReader::Parse(json, file);
    TreeBuilder builder(file, scene);
    try
    {
        RequireOnly(builder.Reader(), document, "objects");
        if (auto objects = document.find("objects"); objects != document.end())
        {
            if (!objects->is_array())
                builder.Reader().Fail("objects",
                                      "expected an array, got " + std::string(JsonFieldReader::KindOf(*objects)));
            for (const Json& node : *objects)
                builder.Build(node, nullptr, "", 0);
        }
        builder.ReadFields();
    }
    catch (...)
    {
        builder.DestroyBuilt();
        throw;
    }
}

GameObject& SceneReader::ReadPrefab(std::string_view json, const std::string& file, Scene& scene, Transform* parent,
                                    const std::function<void(GameObject&)>& created)
{
    const Json document = JsonFieldReader::Parse(json, file);
    TreeBuilder builder(file, scene);
    PrefabReadScope reading(file);
    try
    {
        GameObject& root = builder.BuildPrefab(document, parent);
        if (created)
            created(root);
        builder.ReadFields();
        return root;
    }
    catch (...)
    {
        builder.DestroyBuilt();
        throw;
    }
}

} // namespace engine
