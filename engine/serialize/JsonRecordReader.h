#pragma once

#include "engine/core/Log.h"
#include "engine/serialize/JsonFieldReader.h"

#include <string>
#include <string_view>

namespace engine
{

// Reads plain records (types with Reflect) from JSON that comes from outside: a file of the data folder, a
// downloaded document. Bad data never throws and never stops the reading:
// - members may come in any order; members the record doesn't list are ignored; missing ones keep the
//   record's values (its defaults when it is new), and so does null (an optional becomes none);
// - a member whose value can't be read (a text for a number, a number out of range) keeps its value, and
//   the problem is logged naming the member's path ("ad_config.after_start") but never its value; a list
//   element that can't be read is left out of the list;
// - maps with text or enum keys are read from objects in the document's order;
// - objects nested deeper than MaxDepth make the whole text unreadable.
// Read false means that the text is not a JSON object at all: nothing was read and nothing logged, the
// caller says what that means for it.
class JsonRecordReader
{
public:
    static constexpr int MaxDepth = 128;

    enum class Names
    {
        Exact,      // a member matches the field of the same name only
        IgnoreCase, // the same name first, else one that differs only in the case of ASCII letters
    };

    // A record the program wrote itself (a settings file): exact names, problems logged as warnings.
    // `what` names the text in log lines ("PexiloSettings.json").
    template <class T> static bool ReadRecord(std::string_view text, T& record, std::string_view what)
    {
        return Read(text, record, what, Names::Exact, LogLevel::Warning);
    }

    // A document a server sends: names matched without case, each member that fails logged as an error.
    template <class T> static bool ReadDocument(std::string_view text, T& record, std::string_view what)
    {
        return Read(text, record, what, Names::IgnoreCase, LogLevel::Error);
    }

    template <class T>
    static bool Read(std::string_view text, T& record, std::string_view what, Names names, LogLevel problems)
    {
        Json document;
        if (!Parse(text, document))
            return false;
        FieldCollector fields;
        record.Reflect(fields);
        ReadFields(document, fields, what, names, problems);
        return true;
    }

    // The text as a JSON object, false when it isn't one (broken, nested too deep or another kind of value).
    static bool Parse(std::string_view text, Json& document);

    // Reads an object's members into the fields, as above.
    static void ReadFields(const Json& object, const FieldCollector& fields, std::string_view what, Names names,
                           LogLevel problems);
};

} // namespace engine
