/*
 * Turns JSON members into typed values, and turns bad input into an error that names where it was
 * found. The typed getters share one path: Find looks the member up, absence yields the caller's
 * fallback, a wrong kind goes to Fail, and otherwise the value is converted. Fail does not return,
 * so code after a failed check can rely on the check having held. The reader holds strings for
 * messages and no parse state, so its calls need no particular order.
 */
#include "engine/animation/AnimationJsonReader.h"

#include "engine/core/Log.h"
#include "engine/serialize/ContentError.h"

#include <stdexcept>

namespace engine
{

AnimationJsonReader::AnimationJsonReader(std::string asset, std::string file, std::string assetPath)
    : _asset(std::move(asset)), _file(std::move(file)), _assetPath(std::move(assetPath))
{
}

AnimationJsonReader AnimationJsonReader::Nested(std::string asset, std::string_view place) const
{
    // The one-argument constructor leaves the prefix empty, and in code it stays so. In an asset
    // file places accumulate: prefix "layer 'Base'" with place "clip 'Walk'" gives "layer 'Base'
    // clip 'Walk'", the space being added between two non-empty parts.
    AnimationJsonReader nested(std::move(asset));
    nested._file = _file;
    nested._assetPath = _assetPath;
    if (ReadsAssetFile())
    {
        nested._placePrefix = _placePrefix;
        if (!nested._placePrefix.empty() && !place.empty())
            nested._placePrefix += ' ';
        nested._placePrefix += place;
    }
    return nested;
}

void AnimationJsonReader::Fail(std::string_view where, std::string_view what) const
{
    if (ReadsAssetFile())
    {
        std::string place = _placePrefix;
        if (!place.empty() && !where.empty())
            place += ' ';
        place += where;
        ContentError::Throw(_file, _assetPath, std::move(place), std::string(what));
    }
    // Outside an asset file the place follows the asset after a comma: asset "Clip 'Walk'", where
    // "curve 2" and what "expected an array" give "Clip 'Walk', curve 2: expected an array". An
    // empty where drops the comma too.
    std::string message = _asset;
    if (!where.empty())
    {
        message += ", ";
        message += where;
    }
    message += ": ";
    message += what;
    Log::Error(message);
    throw std::runtime_error(message);
}

namespace
{
// "'<key>' <what>", built by appending: GCC 12 reports a false -Wrestrict on "'" + std::string(key).
std::string KeyMessage(std::string_view key, std::string_view what)
{
    std::string message;
    // The 3 covers the two quotes and the space.
    message.reserve(key.size() + what.size() + 3);
    message.append("'").append(key).append("' ").append(what);
    return message;
}
} // namespace

void AnimationJsonReader::ExpectObject(const nlohmann::json& value, std::string_view where) const
{
    if (!value.is_object())
        Fail(where, "expected an object");
}

void AnimationJsonReader::ExpectArray(const nlohmann::json& value, std::string_view where) const
{
    if (!value.is_array())
        Fail(where, "expected an array");
}

void AnimationJsonReader::CheckMembers(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                                       std::string_view where) const
{
    // Must come before the loop: it.key() is valid on object iterators alone, so an array would
    // otherwise raise the JSON library's own exception instead of a located error.
    ExpectObject(object, where);
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        bool found = false;
        for (std::string_view k : known)
            if (it.key() == k)
            {
                found = true;
                break;
            }
        if (!found)
        {
            std::string message = "unknown field '";
            message.append(it.key()).append("'");
            Fail(where, message);
        }
    }
}

const nlohmann::json* AnimationJsonReader::Find(const nlohmann::json& object, std::string_view key) const
{
    // On a value that is not an object, find gives end(), so the getters then return their
    // fallback. CheckMembers or ExpectObject is what rejects such a value.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

float AnimationJsonReader::Float(const nlohmann::json& object, std::string_view key, float fallback,
                                 std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return fallback;
    // Integers count as numbers here, so both 1 and 1.0 are accepted; a present null is not a
    // number and fails instead of taking the fallback.
    if (!v->is_number())
        Fail(where, KeyMessage(key, "must be a number"));
    return v->get<float>();
}

int AnimationJsonReader::Int(const nlohmann::json& object, std::string_view key, int fallback,
                             std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return fallback;
    // Tests how the number was written, not its value: 2 passes and 2.0 fails.
    if (!v->is_number_integer())
        Fail(where, KeyMessage(key, "must be an integer"));
    return v->get<int>();
}

bool AnimationJsonReader::Bool(const nlohmann::json& object, std::string_view key, bool fallback,
                               std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return fallback;
    if (!v->is_boolean())
        Fail(where, KeyMessage(key, "must be true or false"));
    return v->get<bool>();
}

std::string AnimationJsonReader::String(const nlohmann::json& object, std::string_view key, std::string_view fallback,
                                        std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return std::string(fallback);
    if (!v->is_string())
        Fail(where, KeyMessage(key, "must be a string"));
    return v->get<std::string>();
}

namespace
{
template <int N>
void ReadVector(const AnimationJsonReader& reader, const nlohmann::json& v, std::string_view key, float* out,
                std::string_view where)
{
    const auto fail = [&]
    {
        std::string what = "must be an array of ";
        what.append(std::to_string(N)).append(" numbers");
        reader.Fail(where, KeyMessage(key, what));
    };
    // The kind is tested before the size because an object also has a size: {"x":1,"y":2} has size
    // 2 and would pass for a Vector2 on size alone.
    if (!v.is_array() || v.size() != N)
        fail();
    for (int i = 0; i < N; ++i)
    {
        if (!v[static_cast<std::size_t>(i)].is_number())
            fail();
        out[i] = v[static_cast<std::size_t>(i)].get<float>();
    }
}
} // namespace

Vector2 AnimationJsonReader::Vec2(const nlohmann::json& object, std::string_view key, Vector2 fallback,
                                  std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return fallback;
    // Left uninitialised on purpose of ReadVector's contract: it either fills the whole array or
    // throws.
    float values[2];
    ReadVector<2>(*this, *v, key, values, where);
    return {values[0], values[1]};
}

Vector3 AnimationJsonReader::Vec3(const nlohmann::json& object, std::string_view key, Vector3 fallback,
                                  std::string_view where) const
{
    const nlohmann::json* v = Find(object, key);
    if (!v)
        return fallback;
    float values[3];
    ReadVector<3>(*this, *v, key, values, where);
    return {values[0], values[1], values[2]};
}

} // namespace engine
