// Reading content JSON into designer-set fields. Sections:
//   helpers      the parser's place in a file, field paths, keyframes (anonymous namespace)
//   Parse        a file's text, members named twice and nesting checked as it is read
//   ReadFields   an object's members into the fields a Reflect lists
//   ReadField    one value by its field's kind, then one reader for each kind (ints to polymorphic values)

#include "engine/serialize/JsonFieldReader.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/TypeName.h"

#include <cmath>
#include <limits>
#include <set>
#include <typeindex>

namespace engine
{

namespace
{
// Thrown out of the parser's callback; turned into a ContentError by Parse.
struct DuplicateKey
{
    std::string key;
};
// Like DuplicateKey, this does not derive from Json::exception, so Parse can catch it apart from
// the library's own syntax errors.
struct TooDeep
{
    std::string field;
};

// Where the parser is in the file: one entry for each object or list it is inside.
struct OpenValue
{
    bool list = false;
    // Raised when an item begins, so the index of the item being read is items - 1.
    std::size_t items = 0;                    // lists: the items begun so far
    std::string member;                       // objects: the member being read
    std::set<std::string, std::less<>> names; // objects: the members read so far
};

// "objects[0].components[1].fields._inner", the place of the value being read.
std::string PlaceOf(const std::vector<OpenValue>& open)
{
    // Walks from the outermost value inwards. An object at member objects, then a list with one
    // item begun, then an object at member name give "objects[0].name".
    std::string place;
    for (const OpenValue& value : open)
    {
        // The item being read has already been counted, so items is at least 1 here and the first
        // item prints as [0].
        if (value.list)
            place += "[" + std::to_string(value.items - 1) + "]";
        else if (!value.member.empty() || &value != &open.front())
            place += (place.empty() ? "" : ".") + value.member;
    }
    return place;
}

std::string Join(std::string_view path, std::string_view name)
{
    // At the top level the name stands alone, without a leading dot.
    if (path.empty())
        return std::string(name);
    std::string out(path);
    out += '.';
    out += name;
    return out;
}

std::string Index(const std::string& path, std::size_t i)
{
    return path + "[" + std::to_string(i) + "]";
}

std::string Quoted(std::string_view text)
{
    // Enough of the value to recognise it; content texts are short.
    std::string out = "'";
    // A text of 80 characters is shown whole; one of 81 is cut to 77 plus three dots, so the shown
    // part stays within 80.
    out += text.size() > 80 ? std::string(text.substr(0, 77)) + "..." : std::string(text);
    out += '\'';
    return out;
}

// The keyframe form inside a curve: {"time", "value", "inTangent", "outTangent"}.
struct KeyframeFields
{
    Keyframe key;
    // Lets a keyframe go through the same ReadObject path as any reflected type, so a misspelt
    // member is reported like an unknown field.
    void Reflect(FieldVisitor& v)
    {
        v("time", key.time);
        v("value", key.value);
        v("inTangent", key.inTangent);
        v("outTangent", key.outTangent);
    }
};

// Scope guard for the nesting depth.
struct DepthGuard
{
    // Refers to the reader's own counter. The destructor lowers it during unwinding too, so a
    // failed read does not leave the depth raised.
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
} // namespace

// Stores the addresses of the type and the field, so both must outlive the use of the collected
// entries. A name listed twice is an error in the Reflect function and not in the content, hence a
// logic_error rather than a ContentError.
void FieldCollector::Visit(std::string_view name, const FieldType& type, void* field)
{
    if (Find(name))
    {
        std::string message = "Reflect lists the field '" + std::string(name) + "' twice";
        Log::Error(message);
        throw std::logic_error(message);
    }
    _entries.push_back(Entry{std::string(name), &type, field});
}

// Linear search by exact name. Null means the name is free for Visit and an unknown field for
// ReadFields.
const FieldCollector::Entry* FieldCollector::Find(std::string_view name) const
{
    for (const Entry& e : _entries)
        if (e.name == name)
            return &e;
    return nullptr;
}

// Both pointers may be null: without locals a "ref" reference is refused, and without an engine
// the current one is looked up at the moment it is needed.
JsonFieldReader::JsonFieldReader(std::string file, const ILocalReferences* locals, Engine* engine)
    : _file(std::move(file)), _locals(locals), _engine(engine)
{
}

// Repeated names have to be caught during parsing, because the finished Json object holds one
// value per name and no longer shows the repeat.
Json JsonFieldReader::Parse(std::string_view text, std::string_view file)
{
    // The depth is checked as each value begins, before anything is built, so that no file's nesting reaches
    // code that copies or walks values by recursion.
    std::vector<OpenValue> open;
    auto callback = [&open](int, Json::parse_event_t event, Json& parsed)
    {
        // Counts a new item when the innermost open value is a list. Object members need no count,
        // since their key event has already named them.
        const auto begin = [&open]
        {
            if (!open.empty() && open.back().list)
                ++open.back().items;
        };
        switch (event)
        {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            begin();
            // Tested before the new value is pushed, so MaxFileDepth open levels are allowed and
            // the next one throws. As begin() has run, PlaceOf names the value that went too deep.
            // Plain values are not tested, as they open no level.
            if (open.size() >= static_cast<std::size_t>(MaxFileDepth))
                throw TooDeep{PlaceOf(open)};
            open.emplace_back().list = event == Json::parse_event_t::array_start;
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!open.empty())
                open.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!open.empty())
            {
                // The key event comes before the member's value, so a failure inside that value
                // can already be placed by name.
                open.back().member = parsed.get<std::string>();
                // The set belongs to the innermost open object, so x may appear in two sibling
                // objects but not twice in the same one.
                if (!open.back().names.insert(open.back().member).second)
                    throw DuplicateKey{open.back().member};
            }
            break;
        // Plain values count as list items too: in [7, {}] the object must come out as [1].
        case Json::parse_event_t::value: begin(); break;
        }
        // False would make the parser discard the value.
        return true;
    };
    try
    {
        return Json::parse(text.begin(), text.end(), callback);
    }
    catch (const DuplicateKey& d)
    {
        ContentError::Throw(std::string(file), "", "", "the member " + Quoted(d.key) + " appears twice in one object");
    }
    catch (const TooDeep& deep)
    {
        ContentError::Throw(std::string(file), "", deep.field,
                            "values nested deeper than " + std::to_string(MaxFileDepth) + " levels");
    }
    catch (const Json::exception& e)
    {
        // Without the text the parser last read: it may be a secret (project.json's build texts); the line and
        // column place the fault.
        std::string problem = e.what();
        // Cuts from the marker to the end, which keeps the position at the front of the message; a
        // message without the marker stays whole.
        if (const std::size_t lastRead = problem.find("; last read: "); lastRead != std::string::npos)
            problem.erase(lastRead);
        ContentError::Throw(std::string(file), "", "", "invalid JSON: " + problem);
    }
}

// Adds the file and the current object's path to the field path. Callers count on this not
// returning: after a failed check they go on to use the value with no else branch.
void JsonFieldReader::Fail(const std::string& path, std::string problem) const
{
    ContentError::Throw(_file, _objectPath, path, std::move(problem));
}

// The names carry their article so that they read on after "got".
std::string_view JsonFieldReader::KindOf(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    // The parser stores non-negative integers as unsigned and negative ones as signed; the
    // difference means nothing to a content writer, so both get one name.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    // Covers 1.5 and also 1.0, so an integer field given 1.0 reports "expected an integer, got a
    // number".
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
    }
}

// Goes by the members present in the JSON, not by the collected fields, so a field that the
// content leaves out keeps its current value. Fields already read stay changed when a later one
// fails.
void JsonFieldReader::ReadFields(const Json& object, const FieldCollector& fields, std::string_view path,
                                 std::string_view skip)
{
    const std::string where(path);
    if (!object.is_object())
        Fail(where, "expected an object, got " + std::string(KindOf(object)));
    for (const auto& [name, value] : object.items())
    {
        // An empty skip turns this off, so a member whose name is empty is still reported as
        // unknown.
        if (!skip.empty() && name == skip)
            continue;
        const FieldCollector::Entry* entry = fields.Find(name);
        if (!entry)
        {
            std::string known;
            for (const auto& e : fields.Entries())
                known += (known.empty() ? "" : ", ") + e.name;
            Fail(Join(path, name), "unknown field" + (known.empty() ? std::string(" (this type has no fields)")
                                                                    : " (fields: " + known + ")"));
        }
        ReadField(*entry->type, entry->field, value, Join(path, name));
    }
}

// The centre of the recursion: lists, maps and optionals call it for their contents, and structs
// and polymorphic values come back to it through their own fields. The table's kind was derived
// from the field's C++ type, which is why each case may cast the void* to that type.
void JsonFieldReader::ReadField(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    // Each nested call adds one level: an integer in a list of lists is read at depth 3 when the
    // outer list is at 1.
    DepthGuard guard(_depth);
    if (_depth > MaxDepth)
        Fail(path, "values nested deeper than " + std::to_string(MaxDepth) + " levels");

    // Checks the JSON type before get is called, since the library would otherwise throw an
    // exception of its own that names neither file nor field.
    auto expect = [&](bool ok, std::string_view what)
    {
        if (!ok)
            Fail(path, "expected " + std::string(what) + ", got " + std::string(KindOf(value)));
    };

    switch (type.kind)
    {
    case FieldKind::Bool:
        expect(value.is_boolean(), "true or false");
        *static_cast<bool*>(field) = value.get<bool>();
        break;
    case FieldKind::Int:
    case FieldKind::Int64: ReadInt(type, field, value, path); break;
    case FieldKind::Float: *static_cast<float*>(field) = ReadFloat(value, path); break;
    case FieldKind::Double:
        // Integers are accepted as well, and unlike ReadFloat there is no range check, because the
        // value is not narrowed.
        expect(value.is_number(), "a number");
        *static_cast<double*>(field) = value.get<double>();
        break;
    case FieldKind::String:
        expect(value.is_string(), "a string");
        *static_cast<std::string*>(field) = value.get<std::string>();
        break;
    case FieldKind::Enum: ReadEnum(type, field, value, path); break;
    case FieldKind::Vector2: *static_cast<Vector2*>(field) = ReadVector<Vector2, 2>(value, path, false); break;
    case FieldKind::Vector3: *static_cast<Vector3*>(field) = ReadVector<Vector3, 3>(value, path, false); break;
    case FieldKind::Vector4: *static_cast<Vector4*>(field) = ReadVector<Vector4, 4>(value, path, false); break;
    case FieldKind::Vector2Int: *static_cast<Vector2Int*>(field) = ReadVector<Vector2Int, 2>(value, path, true); break;
    case FieldKind::Vector3Int: *static_cast<Vector3Int*>(field) = ReadVector<Vector3Int, 3>(value, path, true); break;
    case FieldKind::Quaternion:
        // Designers write rotations as Euler degrees.
        *static_cast<Quaternion*>(field) = Quat::Euler(ReadVector<Vector3, 3>(value, path, false));
        break;
    case FieldKind::Color: ReadColor(field, value, path); break;
    case FieldKind::Rect:
    {
        // Read as a Vector4 to share the count and number checks; the four values then go to
        // Rect's constructor in the order written.
        Vector4 r = ReadVector<Vector4, 4>(value, path, false);
        *static_cast<Rect*>(field) = Rect(r.x, r.y, r.z, r.w);
        break;
    }
    case FieldKind::Curve: ReadCurve(field, value, path); break;
    case FieldKind::List: ReadList(type, field, value, path); break;
    case FieldKind::Map: ReadMap(type, field, value, path); break;
    case FieldKind::Ref: ReadRef(type, field, value, path); break;
    case FieldKind::Struct: ReadStruct(type, field, value, path); break;
    case FieldKind::Polymorphic: ReadPolymorphic(type, field, value, path); break;
    case FieldKind::Optional:
        // null is none; anything else is read as the value.
        type.resize(field, value.is_null() ? 0 : 1);
        // The resize above has to come first, as at() needs a value to point to. Since null
        // already means none, an optional whose element accepts null itself, such as a Ref, cannot
        // be given a null element from content.
        if (!value.is_null())
            ReadField(*type.element, type.at(field, 0), value, path);
        break;
    }
}

// Serves every integer width: the limits come from the type's table, and setInt casts without
// checking, so nothing may reach it before both range checks.
void JsonFieldReader::ReadInt(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    // Numbers written with a fraction or exponent are refused even when whole, such as 3.0.
    if (!value.is_number_integer())
        Fail(path, "expected an integer, got " + std::string(KindOf(value)));
    std::int64_t v = 0;
    if (value.is_number_unsigned())
    {
        const auto u = value.get<std::uint64_t>();
        // Compared as unsigned before the cast. 18446744073709551615 would otherwise turn into -1
        // and pass the range check of a plain int field.
        if (u > static_cast<std::uint64_t>(type.intMax))
            Fail(path, "the value " + std::to_string(u) + " is out of range (" + std::to_string(type.intMin) + " to " +
                           std::to_string(type.intMax) + ")");
        v = static_cast<std::int64_t>(u);
    }
    else
        v = value.get<std::int64_t>();
    // Catches what the unsigned check cannot, such as -1 for a std::uint8_t with the range 0 to
    // 255.
    if (v < type.intMin || v > type.intMax)
        Fail(path, "the value " + std::to_string(v) + " is out of range (" + std::to_string(type.intMin) + " to " +
                       std::to_string(type.intMax) + ")");
    type.setInt(field, v);
}

// Reads a double first, so that a value such as 1e39, beyond the float maximum of about 3.4e38, is
// reported rather than narrowed. Integers are accepted, and digits beyond a float's precision are
// rounded away.
float JsonFieldReader::ReadFloat(const Json& value, const std::string& path)
{
    if (!value.is_number())
        Fail(path, "expected a number, got " + std::string(KindOf(value)));
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(path, "the number is out of range for a float");
    return static_cast<float>(d);
}

// Builds the result in a local value, so a bad component leaves the field as it was. V needs an
// operator[] that takes N components. For N of 3, the input [1, 2] fails with "expected an array
// of 3 numbers, got 2 elements".
template <class V, int N> V JsonFieldReader::ReadVector(const Json& value, const std::string& path, bool integers)
{
    const char* what = integers ? " integers" : " numbers";
    if (!value.is_array() || value.size() != static_cast<std::size_t>(N))
        Fail(path, "expected an array of " + std::to_string(N) + what + ", got " +
                       (value.is_array() ? std::to_string(value.size()) + " elements" : std::string(KindOf(value))));
    V out{};
    for (int i = 0; i < N; ++i)
    {
        const Json& e = value[static_cast<std::size_t>(i)];
        const std::string at = Index(path, static_cast<std::size_t>(i));
        if (integers)
        {
            // Borrows the table of plain int, so each component gets ReadInt's type and range
            // checks.
            static const FieldType& intType = FieldTypeOf<int>();
            int n = 0;
            ReadInt(intType, &n, e, at);
            out[i] = n;
        }
        else
            out[i] = ReadFloat(e, at);
    }
    return out;
}

void JsonFieldReader::ReadEnum(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    if (!value.is_string())
        Fail(path, "expected the name of a value, got " + std::string(KindOf(value)));
    const auto& name = value.get_ref<const std::string&>();
    // Gathered while searching, so it is complete exactly when no name matched, the one case in
    // which it is shown.
    std::string known;
    for (std::size_t i = 0; i < type.enumCount; ++i)
    {
        if (name == type.enumValues[i].name)
        {
            type.setEnum(field, type.enumValues[i].value);
            return;
        }
        known += (i ? ", " : "") + std::string(type.enumValues[i].name);
    }
    Fail(path, "unknown value " + Quoted(name) + " (values: " + known + ")");
}

void JsonFieldReader::ReadColor(void* field, const Json& value, const std::string& path)
{
    auto& color = *static_cast<Color*>(field);
    if (value.is_string())
    {
        // The parser writes straight into the field; its result tells whether the text was a
        // colour.
        if (!Color::TryParseHtml(value.get_ref<const std::string&>(), color))
            Fail(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Quoted(value.get<std::string>()));
        return;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        Fail(path, "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\", got " + std::string(KindOf(value)));
    // Alpha starts at 1 for the three-number form: [1, 0.5, 0] gives (1, 0.5, 0, 1). The numbers
    // are collected here first, so a bad one leaves the field unchanged, and they are not clamped
    // to a range.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < value.size(); ++i)
        c[i] = ReadFloat(value[i], Index(path, i));
    color = Color(c[0], c[1], c[2], c[3]);
}

void JsonFieldReader::ReadCurve(void* field, const Json& value, const std::string& path)
{
    if (!value.is_array())
        Fail(path, "expected an array of keys {\"time\", \"value\", \"inTangent\", \"outTangent\"}, got " +
                       std::string(KindOf(value)));
    // Filled completely before the field is assigned, so a faulty key leaves the old curve in
    // place.
    std::vector<Keyframe> keys;
    keys.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        // Made anew for each key, so a tangent left out takes the default and not the previous
        // key's value.
        KeyframeFields k;
        const std::string at = Index(path, i);
        ReadObject(value[i], k, at);
        // Asked of the JSON, because k cannot tell an omitted time from one that equals the
        // default.
        if (!value[i].contains("time") || !value[i].contains("value"))
            Fail(at, "a key needs a \"time\" and a \"value\"");
        keys.push_back(k.key);
    }
    *static_cast<AnimationCurve*>(field) = AnimationCurve(std::move(keys));
}

void JsonFieldReader::ReadList(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    if (!value.is_array())
        Fail(path, "expected an array, got " + std::string(KindOf(value)));
    // An array is read over its existing elements, so a struct element that omits members keeps
    // the defaults set for that position. A growable list starts from fresh elements instead.
    if (type.fixedSize)
    {
        if (value.size() != type.fixedSize)
            Fail(path, "expected exactly " + std::to_string(type.fixedSize) + " elements, got " +
                           std::to_string(value.size()));
    }
    else
    {
        // Designer limits of a list ride in its type's integer range (engine/serialize/FieldLimits.h).
        if (type.intMax > 0 && value.size() > static_cast<std::uint64_t>(type.intMax))
            Fail(path,
                 "expected at most " + std::to_string(type.intMax) + " elements, got " + std::to_string(value.size()));
        // Fresh elements: the data replaces the default list as a whole.
        type.resize(field, 0);
        // Sized in one step before the loop, so no element moves while it is being read. A default
        // list of three and data with one item leave one element.
        type.resize(field, value.size());
    }
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        ReadField(*type.element, type.at(field, i), value[i], Index(path, i));
        // Only lists of references marked with intMin 1 go on to the check for repeats.
        if (type.intMin != 1 || type.element->kind != FieldKind::Ref)
            continue;
        // Compares the resolved objects and not the JSON text, so two different ids that lead to
        // the same object are caught. Null entries are left out, so several of them may stand in
        // one list.
        const Object* object = type.element->getRef(type.at(field, i));
        for (std::size_t j = 0; object && j < i; ++j)
            if (type.element->getRef(type.at(field, j)) == object)
                Fail(Index(path, i), "the same object as [" + std::to_string(j) + "]: each may be listed once");
    }
}

void JsonFieldReader::ReadMap(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    // A JSON member name is a string, so only string and enum keys can use the short object form;
    // maps with other keys, such as integers, need the array of pairs.
    const bool namedKeys = type.key->kind == FieldKind::String || type.key->kind == FieldKind::Enum;
    if (value.is_object() && namedKeys)
    {
        type.resize(field, 0);
        type.resize(field, value.size());
        std::size_t i = 0;
        for (const auto& [name, item] : value.items())
        {
            const std::string at = path + "[" + Quoted(name) + "]";
            // Wraps the member name as a JSON string, so the key passes through the same reading
            // as any field and an unknown enum name is reported with the known ones.
            ReadField(*type.key, type.keyAt(field, i), Json(name), at);
            ReadField(*type.element, type.at(field, i), item, at);
            ++i;
        }
        return;
    }
    if (!value.is_array())
        Fail(path, std::string("expected an array of {\"key\", \"value\"} pairs") + (namedKeys ? " or an object" : "") +
                       ", got " + std::string(KindOf(value)));
    type.resize(field, 0);
    type.resize(field, value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        const Json& pair = value[i];
        const std::string at = Index(path, i);
        // Only the key is required; a pair without a value keeps the default value of its fresh
        // entry.
        if (!pair.is_object() || !pair.contains("key"))
            Fail(at, "expected a {\"key\", \"value\"} pair, got " + std::string(KindOf(pair)));
        for (const auto& [name, item] : pair.items())
        {
            if (name == "key")
                ReadField(*type.key, type.keyAt(field, i), item, at + ".key");
            else if (name == "value")
                ReadField(*type.element, type.at(field, i), item, at + ".value");
            else
                Fail(at + "." + name, "unknown member of a map pair (members: key, value)");
        }
        // Looks back only, because later pairs still hold default keys. With the integer keys 5
        // and 0, comparing forward would take the unread second pair for a match whenever the
        // first key was 0.
        for (std::size_t j = 0; j < i; ++j)
            if (type.keysEqual(field, i, j))
                Fail(at + ".key", "the key appears twice in the map (also at [" + std::to_string(j) + "])");
    }
}

void JsonFieldReader::ReadRef(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    if (value.is_null())
    {
        // Clears the reference, so null in content overrides a default set in code.
        type.setRef(field, nullptr);
        return;
    }
    // The size test comes before begin() is dereferenced, which an empty object would not allow.
    // With exactly one member, begin() is that member and its name tells the kind of reference.
    if (!value.is_object() || value.size() != 1 || !value.begin().value().is_string())
        Fail(path, "expected null, {\"ref\": \"id\"}, {\"asset\": \"path\"} or {\"prefab\": \"path\"}, got " +
                       std::string(KindOf(value)));
    const std::string& kind = value.begin().key();
    const std::string& target = value.begin().value().get_ref<const std::string&>();
    if (kind == "ref")
    {
        if (!_locals)
            Fail(path, "this file holds no objects to reference (" + Quoted(target) + ")");
        // Searches this file's own objects only; assets and prefabs go through the database below.
        Object* object = _locals->FindLocal(target);
        if (!object)
            Fail(path, "no object or component with the id " + Quoted(target) + " in this file");
        AssignRef(type, field, *object, "the reference " + Quoted(target), path);
        return;
    }
    if (kind != "asset" && kind != "prefab")
        Fail(path, "unknown reference kind " + Quoted(kind) + " (kinds: ref, asset, prefab)");
    AssetDatabase* database = (_engine ? *_engine : Engine::Current()).FindModule<AssetDatabase>();
    if (!database || database->ContentRoot().empty())
        Fail(path, "no content folder is mounted to load the " + kind + " " + Quoted(target));
    // The path is checked before it is handed to the database for any lookup or load.
    if (!AssetDatabase::IsContentPath(target))
        Fail(path, "the " + kind + " path " + Quoted(target) + " must be relative, without '..'");
    // An empty answer means there is nothing to report; any other text becomes the error at this
    // field, before the load is tried.
    if (const std::string unreadable = database->UnreadableReference(kind, target); !unreadable.empty())
        Fail(path, unreadable);
    // The kind check above leaves only asset or prefab, so the else branch is the prefab.
    if (kind == "asset")
        AssignRef(type, field, database->LoadAsset(target), "the asset " + Quoted(target), path);
    else
        AssignRef(type, field, database->LoadPrefab(target), "the prefab " + Quoted(target), path);
}

void JsonFieldReader::AssignRef(const FieldType& type, void* field, Object& target, std::string_view what,
                                const std::string& path)
{
    if (type.setRef(field, &target))
        return;
    // An object stands for its component of the field's type; a component for its object.
    if (auto* go = dynamic_cast<GameObject*>(&target))
    {
        // The first match in the object's component order wins. When several components fit, such
        // as for an interface type, content has to name the component's own id to get a later one.
        for (const auto& c : go->Components())
            if (type.setRef(field, c.get()))
                return;
    }
    else if (auto* c = dynamic_cast<Component*>(&target))
    {
        // Covers a field that wants the game object while the content names one of its components.
        // Sibling components are not searched.
        if (type.setRef(field, &c->GetGameObject()))
            return;
    }
    Fail(path, std::string(what) + " (" + ReadableTypeName(typeid(target).name()) + " '" + target.Name() +
                   "') is not a " + ReadableTypeName(type.refTypeName) +
                   (dynamic_cast<GameObject*>(&target) ? " and has no component of that type" : ""));
}

void JsonFieldReader::ReadStruct(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    // Gives the untyped pointer a Reflect member again, so that ReadObject can treat it like any
    // reflected object. It only refers to the type and field, and is used up before this function
    // returns.
    struct Forward
    {
        const FieldType& type;
        void* field;
        void Reflect(FieldVisitor& v) { type.reflect(field, v); }
    } target{type, field};
    ReadObject(value, target, path);
}

void JsonFieldReader::ReadPolymorphic(const FieldType& type, void* field, const Json& value, const std::string& path)
{
    if (value.is_null())
    {
        // Passes no object and no clone function, which is how the field is set to hold nothing.
        type.adoptObject(field, nullptr, nullptr);
        return;
    }
    if (!value.is_object())
        Fail(path, "expected null or an object with \"$type\", got " + std::string(KindOf(value)));
    auto typeIt = value.find("$type");
    // A missing $type and one that is not a string get the same message, since neither names a
    // type.
    if (typeIt == value.end() || !typeIt->is_string())
        Fail(path,
             "expected a \"$type\" naming one of the types a " + ReadableTypeName(type.refTypeName) + " field holds");
    const std::string& name = typeIt->get_ref<const std::string&>();
    // Looks the written name up in the engine's registry, so content can only create types
    // registered there.
    const ComponentRegistry::SerializableType* registered =
        (_engine ? *_engine : Engine::Current()).Components().FindType(name);
    if (!registered)
        Fail(path, "unknown type " + Quoted(name));
    // The new object goes into the field before its members are read, so the field owns it from
    // here on and a failure below leaks nothing. It replaces the old object whole, so members left
    // out get the new type's defaults and not the old values.
    if (!type.adoptObject(field, registered->create(), registered->clone))
        Fail(path, "the type " + Quoted(name) + " is not a " + ReadableTypeName(type.refTypeName));
    // Reads into the object that the field now holds. $type is passed as the member to skip, as it
    // would otherwise be reported as an unknown field.
    ReadObject(value, *type.getObject(field), path, "$type");
}

} // namespace engine
