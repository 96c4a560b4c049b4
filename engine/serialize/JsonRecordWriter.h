#pragma once

#include "engine/serialize/JsonFieldReader.h"

#include <string>

namespace engine
{

// Writes a plain record (a type with Reflect) as compact JSON, the form of the records that files and
// native calls carry byte for byte: the members in the order Reflect lists them, no white space, texts as
// JSON strings (bytes that aren't UTF-8 become U+FFFD), numbers in the shortest form that reads back to the
// same value (0, 5, 0.0125, 1e+30), booleans as true or false, enums by name, lists as arrays, maps with
// text or enum keys as objects in their order, an empty optional and a number that isn't finite as null
// (a negative zero as 0).
// JsonRecordReader reads all of it back. A record holding anything else (a reference, a polymorphic value, a
// vector, a map with other keys) is a programming error (std::logic_error, after a log): those are content's.
class JsonRecordWriter
{
public:
    // The writer only reads the record; Reflect takes it by non-const reference for the readers' sake.
    template <class T> static std::string Write(const T& record)
    {
        FieldCollector fields;
        const_cast<T&>(record).Reflect(fields);
        std::string out;
        WriteFields(fields, out);
        return out;
    }

    // The members of one record, appended to `out` as one JSON object.
    static void WriteFields(const FieldCollector& fields, std::string& out);
};

} // namespace engine
