/*
 * Supplies the data shapes that reader tests fill from content: an enum, inline structs, assets
 * and components. Each Reflect hands fields to the FieldVisitor under string names, and a field
 * that is not handed over cannot be reached by the reader. Derived types call their base's Reflect
 * first, so inherited fields are visited before their own. RegisterTestTypes binds type names to
 * these C++ types and has to run on an engine before content that uses those names is read.
 */
#pragma once

// Components, assets and inline types with every field kind, for the reader's tests.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Polymorphic.h"
#include "engine/serialize/Serializable.h"
#include "engine/serialize/SerializableMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace SerializeTests
{

using namespace engine;

// The gap is deliberate test data: Angry is the second entry but has the value 5, so treating a
// position in the list as the value would give 1, which no enumerator has.
enum class Mood
{
    Calm,
    Angry = 5,
};

} // namespace SerializeTests

// Repeats the enumerators' names and numbers by hand, so a change to Mood has to be made here too.
// It stands outside SerializeTests because a template can only be specialized in a namespace that
// encloses it.
template <> struct engine::EnumNames<SerializeTests::Mood>
{
    static constexpr std::array values{EnumValue{"Calm", 0}, EnumValue{"Angry", 5}};
};

namespace SerializeTests
{

// Has no base class and a non-virtual Reflect, so it is held by value, alone or as a vector
// element, and its type is fixed at compile time.
struct Inner
{
    int _count = 1;
    std::string _label = "inner";
    Ref<GameObject> _target;
    void Reflect(FieldVisitor& v)
    {
        v("_count", _count);
        v("_label", _label);
        v("_target", _target);
    }
};

// Reflect is virtual here so that a visitor holding only a Condition still reaches the fields of
// the derived type behind it.
struct Condition : Serializable
{
    float _weight = 1.0f;
    void Reflect(FieldVisitor& v) override { v("_weight", _weight); }
};

struct NeedsItem : Condition
{
    std::string _item = "none";
    void Reflect(FieldVisitor& v) override
    {
        // Without this call _weight would never reach the visitor and would stay at 1.
        Condition::Reflect(v);
        v("_item", _item);
    }
};

struct NeedsTarget : Condition
{
    Ref<Transform> _target;
    void Reflect(FieldVisitor& v) override
    {
        Condition::Reflect(v);
        v("_target", _target);
    }
};

// Nests conditions as deep as the data says.
struct NestedCondition : Condition
{
    // Can hold another NestedCondition, which makes the type recursive; a chain ends at a holder
    // that is empty or has a different kind of condition.
    Polymorphic<Condition> _inner;
    void Reflect(FieldVisitor& v) override
    {
        Condition::Reflect(v);
        v("_inner", _inner);
    }
};

// Registered, but not a Condition.
struct Unrelated : Serializable
{
};

// Does not derive from Component, so a Ref to it names an interface that some component happens to
// implement.
class IGreeter
{
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// Component and IGreeter are unrelated bases, so getting from one to the other takes a
// dynamic_cast through the whole object; a static_cast between them does not compile.
class Greeter : public Component, public IGreeter
{
public:
    std::string _greeting = "hello";
    std::string Greet() const override { return _greeting; }
    void Reflect(FieldVisitor& v) override
    {
        Component::Reflect(v);
        v("_greeting", _greeting);
    }
};

class TestItem : public Asset
{
public:
    int _damage = 0;
    // Refers to its own type, so items can form chains and even loops.
    Ref<TestItem> _next;
    Ref<GameObject> _prefab;
    void Reflect(FieldVisitor& v) override
    {
        Asset::Reflect(v);
        v("_damage", _damage);
        v("_next", _next);
        v("_prefab", _prefab);
    }
};

// An asset that is not a TestItem, which makes it a wrong target for a Ref<TestItem>.
class OtherAsset : public Asset
{
};

// Several defaults are neither zero nor empty, such as 5, 1.5, "default" and {1, 2, 3}, so a field
// that content left out can be told from one set to zero or cleared.
class AllKinds : public Component
{
public:
    bool _flag = false;
    int _count = 5;
    std::int64_t _big = 0;
    // Holds 0 to 255, so a number such as 256 fits _count but not this field.
    std::uint8_t _small = 0;
    float _speed = 1.5f;
    double _precise = 0.0;
    std::string _title = "default";
    Mood _mood = Mood::Calm;
    Vector2 _v2{0.0f};
    Vector3 _v3{0.0f};
    Vector4 _v4{0.0f};
    Vector2Int _v2i{0};
    Vector3Int _v3i{0};
    Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color _color;
    Rect _rect;
    AnimationCurve _curve;
    std::vector<int> _numbers{1, 2, 3};
    // The length is part of the type: unlike _numbers, it cannot grow or shrink to match the data.
    std::array<float, 3> _weights{};
    Inner _inner;
    std::vector<Inner> _inners;
    SerializableMap<std::string, int> _prices;
    SerializableMap<Mood, float> _moodFactors;
    SerializableMap<int, Ref<GameObject>> _slots;
    Ref<GameObject> _object;
    Ref<Transform> _transform;
    Ref<Greeter> _greeter;
    Ref<IGreeter> _anyGreeter;
    Ref<AllKinds> _self;
    Polymorphic<Condition> _condition;
    std::vector<Polymorphic<Condition>> _conditions;
    Ref<TestItem> _item;
    Ref<GameObject> _prefab;
    Ref<Greeter> _prefabGreeter;

    // A field added above also needs a line here, or it keeps its default whatever the content
    // says.
    void Reflect(FieldVisitor& v) override
    {
        Component::Reflect(v);
        v("_flag", _flag);
        v("_count", _count);
        v("_big", _big);
        v("_small", _small);
        v("_speed", _speed);
        v("_precise", _precise);
        v("_title", _title);
        v("_mood", _mood);
        v("_v2", _v2);
        v("_v3", _v3);
        v("_v4", _v4);
        v("_v2i", _v2i);
        v("_v3i", _v3i);
        v("_rotation", _rotation);
        v("_color", _color);
        v("_rect", _rect);
        v("_curve", _curve);
        v("_numbers", _numbers);
        v("_weights", _weights);
        v("_inner", _inner);
        v("_inners", _inners);
        v("_prices", _prices);
        v("_moodFactors", _moodFactors);
        v("_slots", _slots);
        v("_object", _object);
        v("_transform", _transform);
        v("_greeter", _greeter);
        v("_anyGreeter", _anyGreeter);
        v("_self", _self);
        v("_condition", _condition);
        v("_conditions", _conditions);
        v("_item", _item);
        v("_prefab", _prefab);
        v("_prefabGreeter", _prefabGreeter);
    }
};

// Holds references across its prefab's tree.
class Linker : public Component
{
public:
    Ref<GameObject> _lid;
    Ref<Greeter> _greeter;
    Ref<Linker> _self;
    Polymorphic<Condition> _condition;
    SerializableMap<std::string, Ref<Transform>> _points;
    Ref<GameObject> _spawn;
    // Counts this instance's Awake calls, while totalAwakes counts those of all instances. Neither
    // is reflected, so content cannot set them.
    int _awakes = 0;
    // Lives as long as the process and is not reset here, so a test should set it to zero or
    // compare with an earlier reading.
    static inline int totalAwakes = 0;
    void Reflect(FieldVisitor& v) override
    {
        Component::Reflect(v);
        v("_lid", _lid);
        v("_greeter", _greeter);
        v("_self", _self);
        v("_condition", _condition);
        v("_points", _points);
        v("_spawn", _spawn);
    }

protected:
    void Awake() override
    {
        ++_awakes;
        ++totalAwakes;
    }
};

// Unrelated is registered on purpose: its name resolves, yet the type does not fit a
// Polymorphic<Condition>, which is a different case from an unknown name.
inline void RegisterTestTypes(Engine& engine)
{
    ComponentRegistry& r = engine.Components();
    r.Register<AllKinds>("AllKinds");
    r.Register<Greeter>("Greeter");
    r.Register<Linker>("Linker");
    r.RegisterAsset<TestItem>("TestItem");
    r.RegisterAsset<OtherAsset>("OtherAsset");
    r.RegisterType<Condition>("Condition");
    r.RegisterType<NeedsItem>("NeedsItem");
    r.RegisterType<NeedsTarget>("NeedsTarget");
    r.RegisterType<NestedCondition>("NestedCondition");
    r.RegisterType<Unrelated>("Unrelated");
}

// The macro must expand to a string literal, because the two parts are joined as adjacent literals
// at compile time.
inline const std::string FixtureContent = QUORVANE_FIXTURES_DIR "/content";

} // namespace SerializeTests
