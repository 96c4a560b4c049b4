/*
 * Copies the reflected fields of one component to another and redirects object references through
 * a map. Both rest on Reflect, which hands a visitor the type descriptor and address of each
 * field. CopyFields lists the fields of both sides and copies them pair by pair, while RemapRefs
 * recurses through containers, structs and polymorphic objects to the references inside.
 */
#include "engine/serialize/FieldCopy.h"

#include "engine/core/Component.h"
#include "engine/serialize/FieldType.h"

#include <vector>

namespace engine
{

namespace
{
// Drops the field names, so pairs are matched by visiting order. The stored addresses are good
// only while the component stays in place.
struct FieldList final : FieldVisitor
{
    std::vector<std::pair<const FieldType*, void*>> fields;
    void Visit(std::string_view, const FieldType& type, void* field) override { fields.emplace_back(&type, field); }
};

// Declared early because Remap and RemapVisitor call each other.
void Remap(const FieldType& type, void* field, const std::unordered_map<const Object*, Object*>& map);

// Only these kinds can hold references.
bool MayHoldRefs(const FieldType& type)
{
    switch (type.kind)
    {
    case FieldKind::Ref:
    case FieldKind::List:
    case FieldKind::Struct:
    case FieldKind::Map:
    case FieldKind::Optional:
    case FieldKind::Polymorphic: return true;
    default: return false;
    }
}

struct RemapVisitor final : FieldVisitor
{
    const std::unordered_map<const Object*, Object*>& map;
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& m) : map(m) {}
    void Visit(std::string_view, const FieldType& type, void* field) override { Remap(type, field, map); }
};

void Remap(const FieldType& type, void* field, const std::unordered_map<const Object*, Object*>& map)
{
    switch (type.kind)
    {
    case FieldKind::Ref:
        // A null reference, or one to an object that is not a key of the map, stays as it is.
        if (Object* target = type.getRef(field))
            if (auto it = map.find(target); it != map.end())
                type.setRef(field, it->second);
        break;
    case FieldKind::List:
    // An optional is walked like a list, through the same size and at calls. Checking the element
    // kind first skips the whole loop for, say, a list of integers.
    case FieldKind::Optional:
        if (MayHoldRefs(*type.element))
        {
            const std::size_t n = type.size(field);
            for (std::size_t i = 0; i < n; ++i)
                Remap(*type.element, type.at(field, i), map);
        }
        break;
    case FieldKind::Map:
    {
        const std::size_t n = type.size(field);
        for (std::size_t i = 0; i < n; ++i)
        {
            if (MayHoldRefs(*type.key))
                Remap(*type.key, type.keyAt(field, i), map);
            if (MayHoldRefs(*type.element))
                Remap(*type.element, type.at(field, i), map);
        }
        break;
    }
    case FieldKind::Struct:
    {
        RemapVisitor inner(map);
        type.reflect(field, inner);
        break;
    }
    case FieldKind::Polymorphic:
        // The held object reflects itself, since its actual class may differ from one value to the
        // next; null is skipped.
        if (Serializable* object = type.getObject(field))
        {
            RemapVisitor inner(map);
            object->Reflect(inner);
        }
        break;
    default: break;
    }
}
} // namespace

void CopyFields(Component& from, Component& to)
{
    FieldList source, destination;
    from.Reflect(source);
    to.Reflect(destination);
    const std::size_t n = std::min(source.fields.size(), destination.fields.size());
    // Descriptors are compared by address, and a pair that differs is skipped. With three source
    // fields and two destination fields, only the first two pairs are looked at.
    for (std::size_t i = 0; i < n; ++i)
        if (source.fields[i].first == destination.fields[i].first)
            source.fields[i].first->copy(destination.fields[i].second, source.fields[i].second);
}

void RemapRefs(Component& component, const std::unordered_map<const Object*, Object*>& map)
{
    RemapVisitor visitor(map);
    component.Reflect(visitor);
}

} // namespace engine
