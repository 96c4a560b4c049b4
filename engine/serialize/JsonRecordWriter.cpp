/*
 * Appends a record's collected fields to one string as JSON text, without building a document
 * first. WriteFields writes the braces and names and hands each value to WriteValue, which picks
 * the form by the field's kind, recurses for lists, maps and optionals, and returns to WriteFields
 * for a struct. A kind with no plain form logs and throws, which leaves the text written so far in
 * `out`, so a caller that catches the error must discard it.
 */
#include "engine/serialize/JsonRecordWriter.h"

#include "engine/core/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine
{

namespace
{
// `name` serves only the error message: list elements and map entries pass on the name of the
// member that holds them.
void WriteValue(const FieldType& type, void* field, std::string_view name, std::string& out);

void WriteText(std::string_view text, std::string& out)
{
    // The library's own escaping; texts from outside (a device name, a context) may hold any bytes.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A template so that a float stays a float: 0.1f gives 0.1, where widening it to double first
// would give 0.10000000149011612.
template <class N> void WriteNumber(N value, std::string& out)
{
    if constexpr (std::is_floating_point_v<N>)
    {
        if (!std::isfinite(value))
        {
            out += "null";
            return;
        }
        // "-0" would read back as the integer 0 anyway; a record's zero has no sign.
        if (value == 0)
        {
            out += '0';
            return;
        }
    }
    // 32 characters hold any value written here: a 64-bit integer takes at most 20, the shortest
    // form of a double at most 24. That is why the result's error code isn't looked at.
    std::array<char, 32> buffer{};
    // With no format asked, to_chars gives the shortest text that reads back to the same value.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void WriteEnum(const FieldType& type, void* field, std::string& out)
{
    const std::int64_t value = type.getEnum(field);
    // When two names share a value, the one listed first is written.
    for (std::size_t i = 0; i < type.enumCount; ++i)
        if (type.enumValues[i].value == value)
        {
            WriteText(type.enumValues[i].name, out);
            return;
        }
    // A value the enum doesn't name (cast from a number) is kept as that number.
    WriteNumber(value, out);
}

void WriteMap(const FieldType& type, void* field, std::string_view name, std::string& out)
{
    const std::size_t count = type.size(field);
    out += '{';
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i > 0)
            out += ',';
        WriteValue(*type.key, type.keyAt(field, i), name, out);
        out += ':';
        WriteValue(*type.element, type.at(field, i), name, out);
    }
    out += '}';
}

void WriteValue(const FieldType& type, void* field, std::string_view name, std::string& out)
{
    switch (type.kind)
    {
    case FieldKind::Bool: out += *static_cast<const bool*>(field) ? "true" : "false"; return;
    case FieldKind::Int:
    case FieldKind::Int64: WriteNumber(type.getInt(field), out); return;
    case FieldKind::Float: WriteNumber(*static_cast<const float*>(field), out); return;
    case FieldKind::Double: WriteNumber(*static_cast<const double*>(field), out); return;
    case FieldKind::String: WriteText(*static_cast<const std::string*>(field), out); return;
    case FieldKind::Enum: WriteEnum(type, field, out); return;
    case FieldKind::List:
    {
        const std::size_t count = type.size(field);
        out += '[';
        for (std::size_t i = 0; i < count; ++i)
        {
            if (i > 0)
                out += ',';
            WriteValue(*type.element, type.at(field, i), name, out);
        }
        out += ']';
        return;
    }
    case FieldKind::Map:
        // Checked before anything of the map is written, so even an empty map with other keys ends
        // in the error below.
        if (type.key->kind != FieldKind::String && type.key->kind != FieldKind::Enum)
            break;
        WriteMap(type, field, name, out);
        return;
    case FieldKind::Optional:
        // None is written as null, not left out, so the member is always present and
        // JsonRecordReader empties the optional on reading it.
        if (type.size(field) == 0)
            out += "null";
        else
            WriteValue(*type.element, type.at(field, 0), name, out);
        return;
    case FieldKind::Struct:
    {
        FieldCollector fields;
        type.reflect(field, fields);
        JsonRecordWriter::WriteFields(fields, out);
        return;
    }
    default: break;
    }
    const std::string message =
        "a plain record can't be written with the field '" + std::string(name) +
        "': references, polymorphic values, vectors, colours, curves and maps without text keys are content's";
    // Logged before the throw, so the field's name is in the log even if a caller swallows the
    // exception.
    Log::Error(message);
    throw std::logic_error(message);
}
} // namespace

// Appends without clearing `out`, which lets a nested struct write itself in the middle of its
// parent. Fields a=1 and b=true give {"a":1,"b":true}; no fields give {}.
void JsonRecordWriter::WriteFields(const FieldCollector& fields, std::string& out)
{
    out += '{';
    bool first = true;
    for (const FieldCollector::Entry& entry : fields.Entries())
    {
        if (!first)
            out += ',';
        first = false;
        WriteText(entry.name, out);
        out += ':';
        WriteValue(*entry.type, entry.field, entry.name, out);
    }
    out += '}';
}

} // namespace engine
