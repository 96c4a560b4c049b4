/*
 * Fills a record's collected fields from a JSON document, dropping what doesn't fit instead of
 * stopping. Parse turns the text into a document and bounds its nesting; ReadFields then starts
 * the walk, in which ReadObjectFields matches members to fields and ReadValue converts one value,
 * and the two call each other for nested structs. One Reading goes unchanged through the whole
 * walk, so name matching and log level are the same at every depth. ReadValue's result matters to
 * lists, maps and optionals, which use it to drop a slot; for a struct's member the log line is
 * enough.
 */
#include "engine/serialize/JsonRecordReader.h"

#include <cmath>

namespace engine
{

namespace
{
// Thrown from the parse callback to leave the library's parser at once: returning false there
// would only discard the value and parse on. It is no Json::exception, so Parse catches it by
// itself.
struct TooDeep
{
};

// One reading: where problems go and how names match.
struct Reading
{
    // A view of the caller's text, so a Reading must not outlive the ReadFields call that makes
    // it.
    std::string_view what;
    JsonRecordReader::Names names;
    LogLevel problems;

    void Problem(const std::string& path, std::string_view problem) const
    {
        // Gives lines such as "ads.json: 'ad_config.after_start' skipped: expected an integer, got
        // a string".
        std::string message(what);
        message += ": '";
        message += path;
        message += "' skipped: ";
        message += problem;
        Log::Write(problems, message);
    }
};

// Only A to Z are folded, whatever the locale; bytes of other UTF-8 letters must be equal.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The exact name is tried over all fields first, so a record with both "id" and "ID" gets each
// member in its own field. The result points into `fields` and is valid only while that collector
// is unchanged.
const FieldCollector::Entry* FindField(const FieldCollector& fields, std::string_view name,
                                       JsonRecordReader::Names names)
{
    if (const FieldCollector::Entry* exact = fields.Find(name))
        return exact;
    if (names == JsonRecordReader::Names::IgnoreCase)
        for (const FieldCollector::Entry& e : fields.Entries())
            if (SameIgnoringCase(e.name, name))
                return &e;
    return nullptr;
}

std::string Expected(std::string_view what, const Json& value)
{
    return "expected " + std::string(what) + ", got " + std::string(JsonFieldReader::KindOf(value));
}

// The path is empty at the top of the document, so its members get no leading dot: "" and
// "ad_config" give "ad_config", then "after_start" gives "ad_config.after_start".
std::string Join(std::string_view path, std::string_view name)
{
    std::string out(path);
    if (!out.empty())
        out += '.';
    out += name;
    return out;
}

// A map's key as a log line shows it: outside data may make it long or put line breaks in it.
std::string KeyText(std::string_view key)
{
    constexpr std::size_t shown = 40;
    std::string text(key.substr(0, shown));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (key.size() > shown)
        text += "...";
    return text;
}

void ReadObjectFields(const Json& object, const FieldCollector& fields, const std::string& path,
                      const Reading& reading);

// Reads one value into the field; false (the field untouched, the problem logged) when it can't.
bool ReadValue(const FieldType& type, void* field, const Json& value, const std::string& path, const Reading& reading)
{
    const auto fail = [&](const std::string& problem)
    {
        reading.Problem(path, problem);
        return false;
    };
    switch (type.kind)
    {
    case FieldKind::Bool:
        if (!value.is_boolean())
            return fail(Expected("true or false", value));
        *static_cast<bool*>(field) = value.get<bool>();
        return true;
    case FieldKind::Int:
    case FieldKind::Int64:
    {
        // The library parses 1.0 and 1e3 as floating point, so they fail here although their
        // values are whole.
        if (!value.is_number_integer())
            return fail(Expected("an integer", value));
        // The library holds non-negative integers as unsigned. They are compared as unsigned
        // before any cast: 18446744073709551615 cast to a signed 64-bit integer would be -1 and
        // pass for a field that allows it.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(type.intMax)
                              : value.get<std::int64_t>() >= type.intMin && value.get<std::int64_t>() <= type.intMax;
        if (!fits)
            return fail("the integer is out of range (" + std::to_string(type.intMin) + " to " +
                        std::to_string(type.intMax) + ")");
        type.setInt(field, value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                                      : value.get<std::int64_t>());
        return true;
    }
    case FieldKind::Float:
    case FieldKind::Double:
    {
        if (!value.is_number())
            return fail(Expected("a number", value));
        const double d = value.get<double>();
        // A float takes what rounds to a finite float: the shortest text of the largest float reads as a
        // double a little above it. 2^128 - 2^103 itself rounds up to infinity.
        constexpr double floatBound = 0x1.ffffffp+127;
        if (!std::isfinite(d) || (type.kind == FieldKind::Float && std::abs(d) >= floatBound))
            return fail("the number is out of range");
        if (type.kind == FieldKind::Float)
            *static_cast<float*>(field) = static_cast<float>(d);
        else
            *static_cast<double*>(field) = d;
        return true;
    }
    case FieldKind::String:
        if (!value.is_string())
            return fail(Expected("a text", value));
        *static_cast<std::string*>(field) = value.get<std::string>();
        return true;
    case FieldKind::Enum:
    {
        if (!value.is_string())
            return fail(Expected("the name of a value", value));
        const auto& name = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < type.enumCount; ++i)
            if (name == type.enumValues[i].name || (reading.names == JsonRecordReader::Names::IgnoreCase &&
                                                    SameIgnoringCase(name, type.enumValues[i].name)))
            {
                type.setEnum(field, type.enumValues[i].value);
                return true;
            }
        return fail("not a value of the enum");
    }
    case FieldKind::List:
    {
        if (!value.is_array())
            return fail(Expected("an array", value));
        // A list of fixed size can't drop elements, so a wrong count leaves it all as it was,
        // while an element that fails keeps its old value and the list still counts as read.
        if (type.fixedSize)
        {
            if (value.size() != type.fixedSize)
                return fail("expected " + std::to_string(type.fixedSize) + " elements, got " +
                            std::to_string(value.size()));
            for (std::size_t i = 0; i < value.size(); ++i)
                ReadValue(*type.element, type.at(field, i), value[i], path + "[" + std::to_string(i) + "]", reading);
            return true;
        }
        // The data replaces the list as a whole. An element that fails is left out; it failed before writing
        // into its fresh slot, so the next element takes that slot.
        type.resize(field, 0);
        // Going through size 0 gives fresh slots; otherwise a struct element that lacks a member
        // would keep that of an old element. With [1, "x", 3] for a list of integers, 1 goes to
        // slot 0, "x" fails, 3 goes to slot 1, and the last resize cuts the list to 2. The log
        // names "x" by its place in the document, [1].
        type.resize(field, value.size());
        std::size_t kept = 0;
        for (std::size_t i = 0; i < value.size(); ++i)
            if (ReadValue(*type.element, type.at(field, kept), value[i], path + "[" + std::to_string(i) + "]", reading))
                ++kept;
        type.resize(field, kept);
        return true;
    }
    case FieldKind::Map:
    {
        if (!value.is_object())
            return fail(Expected("an object", value));
        type.resize(field, 0);
        type.resize(field, value.size());
        std::size_t kept = 0;
        for (const auto& [name, item] : value.items())
        {
            // JSON keys are texts, so the key is read as a text value through ReadValue: text and
            // enum keys work, while for a map with integer keys each pair fails and is logged. A
            // key that fails also skips its value.
            const std::string at = path + "['" + KeyText(name) + "']";
            // A pair that fails leaves its slot's value untouched for the next pair (its key is written over).
            if (ReadValue(*type.key, type.keyAt(field, kept), Json(name), at, reading) &&
                ReadValue(*type.element, type.at(field, kept), item, at, reading))
                ++kept;
        }
        type.resize(field, kept);
        return true;
    }
    case FieldKind::Optional:
    {
        // null is none, here and as a list element or map value, where other kinds fail on it.
        if (value.is_null())
        {
            type.resize(field, 0);
            return true;
        }
        // Remembers whether there was a value, because the resize below makes one to read into.
        // After a failed read an optional that was none must be none again, not hold a default;
        // one that had a value keeps it.
        const bool had = type.size(field) == 1;
        type.resize(field, 1);
        if (ReadValue(*type.element, type.at(field, 0), value, path, reading))
            return true;
        if (!had)
            type.resize(field, 0);
        return false;
    }
    case FieldKind::Struct:
    {
        if (!value.is_object())
            return fail(Expected("an object", value));
        // Members the object lacks keep the struct's values. Members that fail are logged one by
        // one and don't fail the struct, so a list element with one bad member stays in the list.
        FieldCollector fields;
        type.reflect(field, fields);
        ReadObjectFields(value, fields, path, reading);
        return true;
    }
    default: return fail("this kind of field isn't read from outside data");
    }
}

void ReadObjectFields(const Json& object, const FieldCollector& fields, const std::string& path, const Reading& reading)
{
    for (const auto& [name, value] : object.items())
    {
        const FieldCollector::Entry* entry = FindField(fields, name, reading.names);
        if (!entry)
            continue;
        // Handled before ReadValue, which would log null as a wrong kind: here it quietly keeps
        // the field's value, and only an optional is emptied.
        if (value.is_null())
        {
            if (entry->type->kind == FieldKind::Optional)
                entry->type->resize(entry->field, 0);
            continue;
        }
        // The path takes the record's spelling of the name, not the document's. With IgnoreCase,
        // "Id" and "id" can both reach one field; they are read in document order, so the later
        // number or text that can be read stands.
        ReadValue(*entry->type, entry->field, value, Join(path, entry->name), reading);
    }
}
} // namespace

bool JsonRecordReader::Parse(std::string_view text, Json& document)
{
    // Counts the objects and arrays now open: the 128th passes, the 129th throws. This also bounds
    // how deep ReadValue can recurse for a record type that contains itself through a list or an
    // optional.
    int depth = 0;
    auto callback = [&depth](int, Json::parse_event_t event, Json&)
    {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
        {
            if (++depth > MaxDepth)
                throw TooDeep{};
        }
        else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end)
            --depth;
        return true;
    };
    try
    {
        document = Json::parse(text.begin(), text.end(), callback);
    }
    catch (const TooDeep&)
    {
        return false;
    }
    catch (const Json::exception&)
    {
        return false;
    }
    // Valid JSON of another kind, such as [] or 5, is refused too, but `document` then holds it.
    // After a parse that threw, `document` keeps what it had.
    return document.is_object();
}

void JsonRecordReader::ReadFields(const Json& object, const FieldCollector& fields, std::string_view what, Names names,
                                  LogLevel problems)
{
    // The empty path marks the top of the document for Join.
    ReadObjectFields(object, fields, "", Reading{what, names, problems});
}

} // namespace engine
