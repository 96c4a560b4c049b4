#pragma once

#include "engine/serialize/FieldType.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;
class Object;

// Content files keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// Answers {"ref": "id"} inside one file: the object or component with that id, or null.
class ILocalReferences
{
public:
    virtual ~ILocalReferences() = default;
    virtual Object* FindLocal(std::string_view id) const = 0;
};

// The fields a Reflect function lists, by name.
class FieldCollector final : public FieldVisitor
{
public:
    struct Entry
    {
        std::string name;
        const FieldType* type;
        void* field;
    };
    void Visit(std::string_view name, const FieldType& type, void* field) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

// Reads JSON values into designer-set fields, as FieldType describes them. Every problem (a value of the
// wrong kind, an unknown field, enum value, type or reference) fails with one ContentError naming the
// file, the object path and the field; a field the data doesn't name keeps its default.
class JsonFieldReader
{
public:
    // Deeper nesting of values than this fails the load (hostile or broken data, not designer data).
    static constexpr int MaxDepth = 64;

    // `locals` is null for files without objects (assets, project settings). `engine` is the one whose content
    // folder and registered types the references and "$type"s name; null: the current engine.
    JsonFieldReader(std::string file, const ILocalReferences* locals, Engine* engine = nullptr);

    // Objects and lists nested deeper than this in one file fail its parse, naming the place (far above what the
    // readers below accept, so that only broken or hostile files reach it).
    static constexpr int MaxFileDepth = 512;

    // Parses a content file's text; a syntax error, a member named twice in one object or nesting past
    // MaxFileDepth fails the load.
    static Json Parse(std::string_view text, std::string_view file);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    void SetObjectPath(std::string objectPath) { _objectPath = std::move(objectPath); }

    // Reads each member of `object` (a JSON object) into the field of that name that target.Reflect lists.
    // `path` prefixes the field names in messages; members named in `skip` are left to the caller.
    template <class T> void ReadObject(const Json& object, T& target, std::string_view path, std::string_view skip = {})
    {
        FieldCollector fields;
        target.Reflect(fields);
        ReadFields(object, fields, path, skip);
    }
    void ReadFields(const Json& object, const FieldCollector& fields, std::string_view path,
                    std::string_view skip = {});

    void ReadField(const FieldType& type, void* field, const Json& value, const std::string& path);

    [[noreturn]] void Fail(const std::string& path, std::string problem) const;

    // "a string", "an array", ... for messages.
    static std::string_view KindOf(const Json& value);

private:
    void ReadInt(const FieldType& type, void* field, const Json& value, const std::string& path);
    float ReadFloat(const Json& value, const std::string& path);
    template <class V, int N> V ReadVector(const Json& value, const std::string& path, bool integers);
    void ReadEnum(const FieldType& type, void* field, const Json& value, const std::string& path);
    void ReadColor(void* field, const Json& value, const std::string& path);
    void ReadCurve(void* field, const Json& value, const std::string& path);
    void ReadList(const FieldType& type, void* field, const Json& value, const std::string& path);
    void ReadMap(const FieldType& type, void* field, const Json& value, const std::string& path);
    void ReadRef(const FieldType& type, void* field, const Json& value, const std::string& path);
    void ReadPolymorphic(const FieldType& type, void* field, const Json& value, const std::string& path);
    void ReadStruct(const FieldType& type, void* field, const Json& value, const std::string& path);
    void AssignRef(const FieldType& type, void* field, Object& target, std::string_view what, const std::string& path);

    std::string _file;
    std::string _objectPath;
    const ILocalReferences* _locals;
    Engine* _engine;
    int _depth = 0;
};

} // namespace engine
