// The scene reader takes any text: a problem is a ContentError, never a crash; what loads runs a frame and
// instantiates (copying every field kind and remapping references). The same text goes to the project reader.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/serialize/SceneReader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace engine;

enum class Kind
{
    A,
    B,
};

// A polymorphic value the text names as "Part". Through _next it can hold another part, so nested
// values get read and copied too.
struct Part : Serializable
{
    int _n = 0;
    // A reference to a scene object held inside a polymorphic value, so remapping on Instantiate
    // must reach below the component's own fields.
    Ref<GameObject> _target;
    Polymorphic<Part> _next;
    void Reflect(FieldVisitor& v) override
    {
        v("_n", _n);
        v("_target", _target);
        v("_next", _next);
    }
};

// A plain struct with no base class and a non-virtual Reflect, the other way a nested value can be
// built. It is used as a list element.
struct Record
{
    std::string _name;
    std::vector<float> _values;
    Ref<Component> _component;
    void Reflect(FieldVisitor& v)
    {
        v("_name", _name);
        v("_values", _values);
        v("_component", _component);
    }
};
} // namespace

// A specialisation must stand in a namespace that encloses its template, so the unnamed namespace
// closes before it and opens again after. It also has to come before the code that reflects a
// Kind. The numbers must match the enumerators: A is 0 and B is 1.
template <> struct engine::EnumNames<Kind>
{
    static constexpr std::array values{EnumValue{"A", 0}, EnumValue{"B", 1}};
};

namespace
{
// One component with a field for each kind of value under test. A new field kind needs a member
// here and a line in Reflect, or the fuzzer never reaches it.
class Everything final : public Component
{
public:
    bool _b = false;
    int _i = 0;
    std::int64_t _l = 0;
    std::uint16_t _u = 0;
    float _f = 0;
    double _d = 0;
    std::string _s;
    Kind _k = Kind::A;
    Vector2 _v2{0.0f};
    Vector3 _v3{0.0f};
    Vector4 _v4{0.0f};
    Vector2Int _v2i{0};
    Vector3Int _v3i{0};
    Quaternion _q{1.0f, 0.0f, 0.0f, 0.0f};
    Color _c;
    Rect _r;
    AnimationCurve _curve;
    std::vector<Record> _records;
    // A fixed length of two, while the lists in the text may have some other length.
    std::array<int, 2> _pair{};
    SerializableMap<std::string, int> _byName;
    SerializableMap<Kind, Ref<Transform>> _byKind;
    Ref<GameObject> _object;
    Ref<Everything> _self;
    Polymorphic<Part> _part;
    std::vector<Polymorphic<Part>> _parts;

    void Reflect(FieldVisitor& v) override
    {
        v("_b", _b);
        v("_i", _i);
        v("_l", _l);
        v("_u", _u);
        v("_f", _f);
        v("_d", _d);
        v("_s", _s);
        v("_k", _k);
        v("_v2", _v2);
        v("_v3", _v3);
        v("_v4", _v4);
        v("_v2i", _v2i);
        v("_v3i", _v3i);
        v("_q", _q);
        v("_c", _c);
        v("_r", _r);
        v("_curve", _curve);
        v("_records", _records);
        v("_pair", _pair);
        v("_byName", _byName);
        v("_byKind", _byKind);
        v("_object", _object);
        v("_self", _self);
        v("_part", _part);
        v("_parts", _parts);
    }

protected:
    void Update() override { _i += 1; }
};

class Silent final : public ILogSink
{
public:
    void Write(LogLevel, std::string_view, const Object*) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static because the log keeps its address as the fallback sink after this call returns.
    static Silent silent;
    Log::SetFallbackSink(&silent);
    // Declared before the engine and so destroyed after it: the scene loader below holds the text
    // by reference.
    const std::string text(reinterpret_cast<const char*>(data), size);

    Engine engine;
    engine.AddLogSink(silent);
    engine.Components().Register<Everything>("Everything");
    engine.Components().RegisterType<Part>("Part");
    engine.Project() = ProjectSettings::Parse(R"({"layers": ["Default", "Water"], "tags": ["Player"]})");
    engine.Scenes().RegisterScene("Fuzz", [&text](Scene& scene) { SceneReader::ReadScene(text, "fuzz.json", scene); });
    try
    {
        engine.Scenes().LoadScene("Fuzz");
        engine.Frame(1.0f / 60.0f);
        // The loop walks its own list, so copies that Instantiate adds to the scene are neither
        // visited nor able to disturb the iteration.
        std::vector<GameObject*> roots = engine.Scenes().ActiveScene()->RootGameObjects();
        for (GameObject* root : roots)
            Instantiate(*root);
        engine.Frame(1.0f / 60.0f);
    }
    catch (const ContentError&)
    {
    }
    // A try of its own, so the project reader gets the text even when the scene was refused. Only
    // ContentError is caught; another exception type escapes and counts as a finding.
    try
    {
        (void)ProjectSettings::Parse(text);
    }
    catch (const ContentError&)
    {
    }
    return 0;
}
