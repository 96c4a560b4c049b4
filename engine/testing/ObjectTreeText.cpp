/*
 * Turns an object tree into text in two passes. The TreeWriter's constructor first gives each
 * object and component a name in _names; Write then walks the tree again, printing an object's own
 * line, its components and then its children. Components print their fields by reflecting into
 * Visit, which recurses through containers, structs and nested objects while _prefix holds the
 * place of the current field. Naming comes first because a reference may point at something
 * printed later, and RefText needs the names complete.
 */
#include "engine/testing/ObjectTreeText.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/TypeName.h"

#include <cstdio>
#include <map>
#include <string_view>
#include <typeinfo>

namespace engine::testing
{

namespace
{
// typeid on a reference to a polymorphic class gives the actual object's type, so a component held
// through a base pointer still prints as its own class.
std::string TypeOf(const Object& object)
{
    return ReadableTypeName(typeid(object).name());
}

// Enough digits that two floats print alike only when they are equal.
std::string Number(double value)
{
    // The longest results, such as -1.2345678901234567e-308, take 24 characters and the
    // terminator, so 32 are enough.
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Numbers(std::initializer_list<double> values)
{
    std::string text = "(";
    // The text is longer than the opening parenthesis from the second value on, so 1 and 2.5 give
    // (1, 2.5) with no leading comma.
    for (double value : values)
        text += (text.size() > 1 ? ", " : "") + Number(value);
    return text + ")";
}

class TreeWriter final : public FieldVisitor
{
public:
    explicit TreeWriter(const GameObject& root) { Name(root, ""); }

    void Write(const GameObject& object, const std::string& path)
    {
        const Transform& t = object.GetTransform();
        const Vector3& p = t.LocalPosition();
        const Quaternion& r = t.LocalRotation();
        const Vector3& s = t.LocalScale();
        _text += path + " '" + object.Name() + "' active " + (object.ActiveSelf() ? "yes" : "no") + ", layer " +
                 std::to_string(object.Layer()) + ", tag '" + object.Tag() + "', position " + Numbers({p.x, p.y, p.z}) +
                 ", rotation " + Numbers({r.w, r.x, r.y, r.z}) + ", scale " + Numbers({s.x, s.y, s.z}) + "\n";
        for (const auto& component : object.Components())
        {
            // The transform is a component too, but its local values already stand in the object's
            // line.
            if (component.get() == &t)
                continue;
            _text += "  " + _names.at(component.get()) + (component->Enabled() ? "" : " disabled") + "\n";
            // Visit puts the prefix back after each field, so setting it once serves the whole
            // component.
            _prefix = "    ";
            component->Reflect(*this);
        }
        for (int i = 0; i < t.ChildCount(); ++i)
        {
            const GameObject& child = t.GetChild(i)->GetGameObject();
            Write(child, _names.at(&child));
        }
    }

    // Prints one field, or a line for each part of it. The name is added to _prefix on entry and
    // the old prefix restored on exit, so nested fields and the next sibling both start from the
    // right place. A list _points of two structs prints _points = [2], then lines starting with
    // _points[0]. and _points[1]. for their fields.
    void Visit(std::string_view name, const FieldType& type, void* field) override
    {
        const std::string outer = _prefix;
        _prefix += std::string(name);
        switch (type.kind)
        {
        case FieldKind::List:
        case FieldKind::Map:
        {
            const std::size_t count = type.size(field);
            // Appended piece by piece: GCC 12 warns falsely of the same text built with operator+.
            std::string counted = "[";
            counted += std::to_string(count);
            counted += ']';
            Line(counted);
            for (std::size_t i = 0; i < count; ++i)
            {
                const std::string item = outer + std::string(name) + "[" + std::to_string(i) + "]";
                if (type.kind == FieldKind::Map)
                {
                    _prefix = item;
                    Visit(".key", *type.key, type.keyAt(field, i));
                }
                _prefix = item;
                Visit("", *type.element, type.at(field, i));
            }
            break;
        }
        case FieldKind::Struct:
            _prefix += ".";
            type.reflect(field, *this);
            break;
        case FieldKind::Optional:
            if (type.size(field) == 0)
                Line("none");
            else
            {
                // The nested Visit adds the name again, so the prefix goes back first; otherwise a
                // set optional would print its name twice.
                _prefix = outer;
                Visit(name, *type.element, type.at(field, 0));
            }
            break;
        case FieldKind::Polymorphic:
            if (Serializable* object = type.getObject(field))
            {
                // The concrete type is printed before the fields, so objects of different classes
                // read differently even when their fields are equal.
                Line(ReadableTypeName(typeid(*object).name()));
                _prefix += ".";
                object->Reflect(*this);
            }
            else
                Line("none");
            break;
        default: Line(Value(type, field)); break;
        }
        _prefix = outer;
    }

    const std::string& Text() const { return _text; }

private:
    // Places in the tree by path below the root; components by type and their index among those of their type.
    void Name(const GameObject& object, const std::string& path)
    {
        // An empty path marks the root, which is named "." but left out of its children's paths.
        // If the root's first child is Arm and Arm's second child is Hand, Hand becomes
        // Arm#0/Hand#1 and its first SphereCollider Arm#0/Hand#1:SphereCollider[0]. The child
        // index keeps siblings of the same name apart.
        _names[&object] = path.empty() ? "." : path;
        std::map<std::string, int> counts;
        for (const auto& component : object.Components())
        {
            const std::string type = TypeOf(*component);
            _names[component.get()] = _names[&object] + ":" + type + "[" + std::to_string(counts[type]++) + "]";
        }
        const Transform& t = object.GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i)
        {
            const GameObject& child = t.GetChild(i)->GetGameObject();
            Name(child, (path.empty() ? "" : path + "/") + child.Name() + "#" + std::to_string(i));
        }
    }

    void Line(const std::string& value) { _text += _prefix + " = " + value + "\n"; }

    std::string Value(const FieldType& type, void* field) const
    {
        switch (type.kind)
        {
        case FieldKind::Bool: return *static_cast<const bool*>(field) ? "true" : "false";
        case FieldKind::Int:
        case FieldKind::Int64: return std::to_string(type.getInt(field));
        case FieldKind::Enum: return std::to_string(type.getEnum(field));
        case FieldKind::Float: return Number(*static_cast<const float*>(field));
        case FieldKind::Double: return Number(*static_cast<const double*>(field));
        case FieldKind::String: return "'" + *static_cast<const std::string*>(field) + "'";
        case FieldKind::Vector2:
        {
            const auto& v = *static_cast<const Vector2*>(field);
            return Numbers({v.x, v.y});
        }
        case FieldKind::Vector3:
        {
            const auto& v = *static_cast<const Vector3*>(field);
            return Numbers({v.x, v.y, v.z});
        }
        case FieldKind::Vector4:
        {
            const auto& v = *static_cast<const Vector4*>(field);
            return Numbers({v.x, v.y, v.z, v.w});
        }
        case FieldKind::Vector2Int:
        {
            const auto& v = *static_cast<const Vector2Int*>(field);
            return Numbers({double(v.x), double(v.y)});
        }
        case FieldKind::Vector3Int:
        {
            const auto& v = *static_cast<const Vector3Int*>(field);
            return Numbers({double(v.x), double(v.y), double(v.z)});
        }
        case FieldKind::Quaternion:
        {
            const auto& q = *static_cast<const Quaternion*>(field);
            return Numbers({q.w, q.x, q.y, q.z});
        }
        case FieldKind::Color:
        {
            const auto& c = *static_cast<const Color*>(field);
            return Numbers({c.r, c.g, c.b, c.a});
        }
        case FieldKind::Rect:
        {
            const auto& r = *static_cast<const Rect*>(field);
            return Numbers({r.x, r.y, r.width, r.height});
        }
        case FieldKind::Curve:
        {
            // Keys follow one another without a separator, each as (time, value, inTangent,
            // outTangent).
            std::string keys;
            for (const Keyframe& k : static_cast<const AnimationCurve*>(field)->Keys())
                keys += Numbers({k.time, k.value, k.inTangent, k.outTangent});
            return "curve " + keys;
        }
        case FieldKind::Ref: return RefText(type.getRef(field));
        default: return "?";
        }
    }

    // A place in the tree is tried first, so that trees built apart agree; an asset goes by its
    // path. Other targets also show their address, which tells apart outside objects of the same
    // type and name.
    std::string RefText(const Object* target) const
    {
        if (!target)
            return "none";
        if (auto it = _names.find(target); it != _names.end())
            return it->second;
        if (const auto* asset = dynamic_cast<const Asset*>(target))
            return "asset '" + asset->Path() + "'";
        char address[32];
        std::snprintf(address, sizeof address, "%p", static_cast<const void*>(target));
        return "outside " + TypeOf(*target) + " '" + target->Name() + "' at " + address;
    }

    // Keyed by address, so the tree must not gain objects or components between naming and
    // writing: at() would throw for them.
    std::map<const Object*, std::string> _names;
    std::string _prefix;
    std::string _text;
};
} // namespace

std::string ObjectTreeText::Of(const GameObject& root)
{
    TreeWriter writer(root);
    writer.Write(root, ".");
    return writer.Text();
}

} // namespace engine::testing
