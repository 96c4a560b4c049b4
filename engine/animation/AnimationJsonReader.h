#pragma once

#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine
{

// Strict reading of the animation assets' JSON: a missing member takes its default, while a member of the
// wrong kind, an unknown member or an unknown name is a content error that is logged, naming the asset and
// the place, and thrown. Read from an asset file, the error is a ContentError naming the file, the asset's
// path and the place as its field; read from JSON in code, a std::runtime_error naming the asset.
class AnimationJsonReader
{
public:
    // `asset` names what is read, e.g. "Animator controller 'Walker'".
    explicit AnimationJsonReader(std::string asset) : _asset(std::move(asset)) {}
    // Reading the asset file `file` ("assets/animation/Character.json") of the asset at `assetPath`.
    AnimationJsonReader(std::string asset, std::string file, std::string assetPath);

    // A reader for a named part read inside this one (a clip inside a controller): in an asset file its places
    // are prefixed by `place` ("clip 'Walk'"); in code it names `asset` on its own.
    AnimationJsonReader Nested(std::string asset, std::string_view place) const;
    bool ReadsAssetFile() const { return !_file.empty(); }

    [[noreturn]] void Fail(std::string_view where, std::string_view what) const;

    void ExpectObject(const nlohmann::json& value, std::string_view where) const;
    void ExpectArray(const nlohmann::json& value, std::string_view where) const;
    void CheckMembers(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                      std::string_view where) const;

    float Float(const nlohmann::json& object, std::string_view key, float fallback, std::string_view where) const;
    int Int(const nlohmann::json& object, std::string_view key, int fallback, std::string_view where) const;
    bool Bool(const nlohmann::json& object, std::string_view key, bool fallback, std::string_view where) const;
    std::string String(const nlohmann::json& object, std::string_view key, std::string_view fallback,
                       std::string_view where) const;
    Vector2 Vec2(const nlohmann::json& object, std::string_view key, Vector2 fallback, std::string_view where) const;
    Vector3 Vec3(const nlohmann::json& object, std::string_view key, Vector3 fallback, std::string_view where) const;
    // An enum by the names of its EnumNames.
    template <class E>
    E Enum(const nlohmann::json& object, std::string_view key, E fallback, std::string_view where) const
    {
        const std::string name = String(object, key, "", where);
        if (name.empty())
            return fallback;
        for (const EnumValue& v : EnumNames<E>::values)
            if (name == v.name)
                return static_cast<E>(v.value);
        Fail(where, "unknown value '" + name + "' of '" + std::string(key) + "'");
    }
    // The member, or null when absent.
    const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) const;

private:
    std::string _asset;
    std::string _file;
    std::string _assetPath;
    std::string _placePrefix;
};

} // namespace engine
