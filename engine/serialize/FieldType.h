/*
 * Builds, for each C++ type used as a field, a runtime table of its kind and of function pointers,
 * so that code holding only a void* can read, write, resize or walk the field. FieldTypeOf makes
 * the table on first use; MakeFieldType picks the kind at compile time and links to the tables of
 * element and key types by address. An object's Reflect hands its members to a FieldVisitor, whose
 * call operator pairs each member's address with the table of its declared type. Pointers that a
 * kind has no use for stay null, so callers look at the kind before they call one.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/serialize/Polymorphic.h"
#include "engine/serialize/SerializableMap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine
{

class FieldVisitor;

enum class FieldKind
{
    Bool,
    Int,
    Int64,
    Float,
    Double,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Vector2Int,
    Vector3Int,
    Quaternion,
    Color,
    Rect,
    Curve,
    List,        // std::vector<T> or std::array<T, N> (fixed size)
    Ref,         // Ref<T> to a game object, component, interface, asset or prefab
    Struct,      // a plain type with its own Reflect(FieldVisitor&)
    Map,         // SerializableMap<K, V>: key-value pairs in order
    Polymorphic, // Polymorphic<T>: one object of a registered type derived from T, or nothing
    Optional     // std::optional<T>: a value or none, as a list of at most one element (size, resize, at)
};

struct EnumValue
{
    // Matched exactly, case included, when content is read.
    const char* name;
    // The number that setEnum casts back to the enum type, so it has to equal the enumerator's
    // underlying value.
    std::int64_t value;
};

// Describes one C++ field type to the reader, the copier and the inspector.
struct FieldType
{
    FieldKind kind;
    void (*copy)(void* destination, const void* source) = nullptr;

    // Int, Int64: any integral type, read and written as 64-bit values within [intMin, intMax]; List: FieldLimits.h
    std::int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, std::int64_t) = nullptr;
    // For lists the JSON reader gives these a second meaning: intMax above 0 is the largest
    // element count of a growable list, and intMin equal to 1 forbids a list of references to name
    // one object twice. Both at 0, as MakeFieldType leaves them for lists, set no limit.
    std::int64_t intMin = 0;
    std::int64_t intMax = 0;

    // Enum
    const EnumValue* enumValues = nullptr;
    std::size_t enumCount = 0;
    std::int64_t (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, std::int64_t) = nullptr;

    // List; Map (element is the value type, with size, resize and at for its values); Optional (resize to 0
    // clears it, to 1 gives it a default value when it has none)
    const FieldType* element = nullptr;
    std::size_t fixedSize = 0; // 0 for growable lists
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    // Gives the element's address in place, with no bounds check. A later resize may move or drop
    // elements, so fetch the address again after one.
    void* (*at)(void*, std::size_t) = nullptr;

    // Map
    const FieldType* key = nullptr;
    void* (*keyAt)(void*, std::size_t) = nullptr;
    // Compares the keys at two indices rather than looking one up, because a map is filled pair by
    // pair and can hold equal keys until its reader has checked them.
    bool (*keysEqual)(const void*, std::size_t, std::size_t) = nullptr;

    // Ref; Polymorphic (refTypeName names the base type)
    Object* (*getRef)(const void*) = nullptr;
    // A null object is accepted and clears the field.
    bool (*setRef)(void*, Object*) = nullptr; // false when the object is not of the field's type
    const char* refTypeName = nullptr;

    // Polymorphic
    Serializable* (*getObject)(const void*) = nullptr;
    // Takes the object; false (keeping nothing) when it is not of the field's base type.
    bool (*adoptObject)(void*, std::unique_ptr<Serializable>, SerializableCloneFunction) = nullptr;

    // Struct
    void (*reflect)(void*, FieldVisitor&) = nullptr;
};

// Enums name their values for content: specialise with `static constexpr std::array values{EnumValue{...}}`.
template <class E> struct EnumNames;

// Declared ahead of the detail code because the two call each other: MakeFieldType asks for the
// tables of element and key types, and the definition further down calls MakeFieldType.
template <class T> const FieldType& FieldTypeOf();

namespace detail
{
// Uses T's own assignment, so a vector field copies its elements. Both pointers must point to a T,
// and T must be copy-assignable, since MakeFieldType instantiates this for each field type.
template <class T> void CopyAssign(void* d, const void* s)
{
    *static_cast<T*>(d) = *static_cast<const T*>(s);
}

template <class T> struct IsVector : std::false_type
{
};
// Matches a vector with any allocator and exposes the element type, which MakeFieldType needs to
// link to the element's table.
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
    using Element = T;
};
template <class T> struct IsStdArray : std::false_type
{
};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type
{
    using Element = T;
    static constexpr std::size_t Size = N;
};
template <class T> struct IsRef : std::false_type
{
};
template <class T> struct IsRef<Ref<T>> : std::true_type
{
    using Target = T;
};
template <class T> struct IsMap : std::false_type
{
};
template <class K, class V> struct IsMap<SerializableMap<K, V>> : std::true_type
{
    using Key = K;
    using Value = V;
};
template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
    using Value = T;
};
template <class T> struct IsPolymorphic : std::false_type
{
};
template <class T> struct IsPolymorphic<Polymorphic<T>> : std::true_type
{
    using Base = T;
};

template <class T> void SetIntRange(FieldType& t)
{
    t.getInt = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); };
    // The cast narrows silently: 300 stored in a std::uint8_t becomes 44. Callers must check v
    // against intMin and intMax first, as ReadInt in the JSON reader does.
    t.setInt = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    t.intMin = static_cast<std::int64_t>(std::numeric_limits<T>::min());
    // The maximum of a 64-bit unsigned type does not fit in int64; cast directly it would become
    // -1, below intMin, and every value would be refused. Such types are capped at the int64
    // maximum instead. A std::uint8_t takes the other branch and gets 0 to 255.
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t))
        t.intMax = std::numeric_limits<std::int64_t>::max();
    else
        t.intMax = static_cast<std::int64_t>(std::numeric_limits<T>::max());
}

// Tells whether T has a member Reflect that accepts a FieldVisitor&. The call is only named in an
// unevaluated expression, so the forward declaration of FieldVisitor is enough here.
template <class T, class = void> struct HasReflect : std::false_type
{
};
// Picked when the Reflect call is well formed; otherwise substitution fails without an error and
// the primary template's false stands.
template <class T>
struct HasReflect<T, std::void_t<decltype(std::declval<T&>().Reflect(std::declval<FieldVisitor&>()))>> : std::true_type
{
};

// The order of the branches matters: bool and std::int64_t are integral too, so both are tested
// before the general integral branch, and Struct comes last as the fallback. Tables nest by
// pointer: std::vector<std::optional<int>> gives a List whose element is an Optional whose element
// is an Int.
template <class T> FieldType MakeFieldType()
{
    FieldType t{FieldKind::Struct};
    t.copy = &CopyAssign<T>;
    if constexpr (std::is_same_v<T, bool>)
        t.kind = FieldKind::Bool;
    else if constexpr (std::is_enum_v<T>)
    {
        t.kind = FieldKind::Enum;
        // An enum without an EnumNames specialisation fails to compile here. The pointer refers to
        // a static array, so the table owns nothing.
        t.enumValues = EnumNames<T>::values.data();
        t.enumCount = EnumNames<T>::values.size();
        t.getEnum = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const T*>(p)); };
        // Casts any number without looking it up in enumValues; the JSON reader passes only values
        // found there.
        t.setEnum = [](void* p, std::int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    }
    else if constexpr (std::is_same_v<T, std::int64_t>)
    {
        t.kind = FieldKind::Int64;
        SetIntRange<T>(t);
    }
    else if constexpr (std::is_integral_v<T>)
    {
        // Covers the other integral types, 64-bit unsigned ones included; the kind does not tell
        // the width, only intMin and intMax do.
        t.kind = FieldKind::Int;
        SetIntRange<T>(t);
    }
    else if constexpr (std::is_same_v<T, float>)
        t.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<T, double>)
        t.kind = FieldKind::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        t.kind = FieldKind::String;
    else if constexpr (std::is_same_v<T, Vector2>)
        t.kind = FieldKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>)
        t.kind = FieldKind::Vector3;
    else if constexpr (std::is_same_v<T, Vector4>)
        t.kind = FieldKind::Vector4;
    else if constexpr (std::is_same_v<T, Vector2Int>)
        t.kind = FieldKind::Vector2Int;
    else if constexpr (std::is_same_v<T, Vector3Int>)
        t.kind = FieldKind::Vector3Int;
    else if constexpr (std::is_same_v<T, Quaternion>)
        t.kind = FieldKind::Quaternion;
    else if constexpr (std::is_same_v<T, Color>)
        t.kind = FieldKind::Color;
    else if constexpr (std::is_same_v<T, Rect>)
        t.kind = FieldKind::Rect;
    else if constexpr (std::is_same_v<T, AnimationCurve>)
        t.kind = FieldKind::Curve;
    else if constexpr (IsVector<T>::value)
    {
        using E = typename IsVector<T>::Element;
        t.kind = FieldKind::List;
        // A struct that holds a vector of itself causes no endless recursion: the struct's table
        // stores just its reflect pointer and asks for no tables of its members.
        t.element = &FieldTypeOf<E>();
        t.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        // New elements are value-initialised and shrinking drops the tail, so the element type
        // must be default-constructible.
        t.resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); };
        // Needs a real element to point at, which rules out std::vector<bool>, whose operator[]
        // returns a proxy.
        t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    }
    else if constexpr (IsStdArray<T>::value)
    {
        using E = typename IsStdArray<T>::Element;
        t.kind = FieldKind::List;
        t.element = &FieldTypeOf<E>();
        t.fixedSize = IsStdArray<T>::Size;
        t.size = [](const void*) { return IsStdArray<T>::Size; };
        // Does nothing, so code that resizes lists can run on arrays too, but a wrong element
        // count goes unnoticed here; callers compare it with fixedSize. Existing elements also
        // keep their values.
        t.resize = [](void*, std::size_t) {};
        t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    }
    else if constexpr (IsRef<T>::value)
    {
        using Target = typename IsRef<T>::Target;
        t.kind = FieldKind::Ref;
        // The text of typeid names depends on the compiler, so the JSON reader passes it through
        // ReadableTypeName before showing it.
        t.refTypeName = typeid(Target).name();
        t.getRef = [](const void* p) -> Object*
        {
            Target* target = static_cast<const T*>(p)->Get();
            if (!target)
                return nullptr;
            // A target derived from Object converts directly. An interface outside that hierarchy
            // needs dynamic_cast to reach the Object side of the same instance, which requires the
            // interface to have a virtual function.
            if constexpr (std::is_base_of_v<Object, Target>)
                return static_cast<Object*>(target);
            else
                return dynamic_cast<Object*>(target);
        };
        t.setRef = [](void* p, Object* o)
        {
            if (!o)
            {
                static_cast<T*>(p)->Reset();
                return true;
            }
            // The type is checked before the field is touched, so a refused object leaves the old
            // reference in place. AssignRef in the JSON reader relies on this when it tries
            // several candidates in turn.
            auto* target = dynamic_cast<Target*>(o);
            if (!target)
                return false;
            static_cast<T*>(p)->Reset(target);
            return true;
        };
    }
    else if constexpr (IsMap<T>::value)
    {
        using K = typename IsMap<T>::Key;
        using V = typename IsMap<T>::Value;
        t.kind = FieldKind::Map;
        t.key = &FieldTypeOf<K>();
        t.element = &FieldTypeOf<V>();
        t.size = [](const void* p) { return static_cast<const T*>(p)->Count(); };
        // Resizes the pairs as a plain list. New pairs start with default keys, several of which
        // may be equal, so keeping keys unique is left to the caller.
        t.resize = [](void* p, std::size_t n) { static_cast<T*>(p)->Items().resize(n); };
        t.at = [](void* p, std::size_t i) -> void* { return &static_cast<T*>(p)->Items()[i].value; };
        t.keyAt = [](void* p, std::size_t i) -> void* { return &static_cast<T*>(p)->Items()[i].key; };
        t.keysEqual = [](const void* p, std::size_t a, std::size_t b)
        {
            const auto& items = static_cast<const T*>(p)->Items();
            return items[a].key == items[b].key;
        };
    }
    else if constexpr (IsOptional<T>::value)
    {
        using V = typename IsOptional<T>::Value;
        t.kind = FieldKind::Optional;
        t.element = &FieldTypeOf<V>();
        t.size = [](const void* p) -> std::size_t { return static_cast<const T*>(p)->has_value() ? 1 : 0; };
        // Any n above 0 counts as 1. A value that is already there is kept and then overwritten in
        // place, so struct members that the content leaves out keep what they had.
        t.resize = [](void* p, std::size_t n)
        {
            auto& o = *static_cast<T*>(p);
            if (n == 0)
                o.reset();
            else if (!o)
                o.emplace();
        };
        // Ignores the index and dereferences the optional, which is undefined when it is empty;
        // resize to 1 first.
        t.at = [](void* p, std::size_t) -> void* { return &**static_cast<T*>(p); };
    }
    else if constexpr (IsPolymorphic<T>::value)
    {
        using Base = typename IsPolymorphic<T>::Base;
        t.kind = FieldKind::Polymorphic;
        t.refTypeName = typeid(Base).name();
        t.getObject = [](const void* p) -> Serializable* { return static_cast<const T*>(p)->Get(); };
        t.adoptObject = [](void* p, std::unique_ptr<Serializable> o, SerializableCloneFunction clone)
        { return static_cast<T*>(p)->Adopt(std::move(o), clone); };
    }
    else
    {
        // The condition depends on T, so it fires only for a type that matched none of the
        // branches above.
        static_assert(HasReflect<T>::value, "a field type needs a Reflect(FieldVisitor&) function");
        t.kind = FieldKind::Struct;
        t.reflect = [](void* p, FieldVisitor& v) { static_cast<T*>(p)->Reflect(v); };
    }
    return t;
}
} // namespace detail

template <class T> const FieldType& FieldTypeOf()
{
    // Built once, on first use, and thread-safe as a function-local static. Its address stays the
    // same from then on, which lets other tables keep pointers to it.
    static const FieldType type = detail::MakeFieldType<T>();
    return type;
}

// Receives each designer-set field of an object, in the order its Reflect function lists them.
class FieldVisitor
{
public:
    virtual ~FieldVisitor() = default;
    // The name is only a view, so a visitor that keeps it past the call should copy it, as
    // FieldCollector does. The field pointer refers to the live member.
    virtual void Visit(std::string_view name, const FieldType& type, void* field) = 0;

    // T is deduced from the member itself, so the address and the table cannot disagree; this is
    // what makes the casts from void* behind the table valid.
    template <class T> void operator()(std::string_view name, T& field) { Visit(name, FieldTypeOf<T>(), &field); }
};

} // namespace engine
