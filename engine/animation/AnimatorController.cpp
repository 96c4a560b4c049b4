/*
 * Builds animator controllers from code or from JSON and compiles their names into indexes and
 * hashes. FromJson and ReadFields both go through ReadJson, which has ControllerReader read clips,
 * parameters and layers in that order and then compiles at once, so errors surface while reading.
 * The editing methods, Reflect and ReadJson drop the compiled form, and the next GetCompiled,
 * FindParameter or FindState builds it again. Definitions refer to each other by name and may be
 * added in any order, since Compile alone resolves and checks those names. Compiled states and
 * transitions point back into _layers, so the compiled form must not outlive a change to the
 * definitions.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationJsonReader.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/JsonFieldReader.h"
#include "engine/serialize/TypeName.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine
{

// ReadJson does not use these Reflect methods: it spells the same member names out by hand. A
// field added here also needs its name in the matching CheckMembers list and a read of its own
// there.
void AnimatorParameter::Reflect(FieldVisitor& v)
{
    v("_name", _name);
    v("_type", _type);
    v("_defaultFloat", _defaultFloat);
    v("_defaultInt", _defaultInt);
    v("_defaultBool", _defaultBool);
}

// _clip and _blendTree are alternatives. Compile goes by the tree when its type is not None and
// does not ask for _clip then.
void AnimatorState::Reflect(FieldVisitor& v)
{
    v("_name", _name);
    v("_clip", _clip);
    v("_blendTree", _blendTree);
    v("_speed", _speed);
    v("_speedParameter", _speedParameter);
    v("_loop", _loop);
}

void AnimatorCondition::Reflect(FieldVisitor& v)
{
    v("_parameter", _parameter);
    v("_mode", _mode);
    v("_threshold", _threshold);
}

// States are named, not indexed, so reordering a layer's states leaves its transitions intact. An
// empty _from stands for any state.
void AnimatorTransition::Reflect(FieldVisitor& v)
{
    v("_from", _from);
    v("_to", _to);
    v("_duration", _duration);
    v("_fixedDuration", _fixedDuration);
    v("_offset", _offset);
    v("_hasExitTime", _hasExitTime);
    v("_exitTime", _exitTime);
    v("_conditions", _conditions);
}

// _defaultState may be empty, in which case Compile takes the first state in _states.
void AnimatorLayer::Reflect(FieldVisitor& v)
{
    v("_name", _name);
    v("_defaultWeight", _defaultWeight);
    v("_mask", _mask);
    v("_states", _states);
    v("_defaultState", _defaultState);
    v("_transitions", _transitions);
}

AnimatorController::AnimatorController() = default;
AnimatorController::AnimatorController(std::string name) : RuntimeAnimatorController(std::move(name)) {}
// Destroying _ownedClips deletes clips through unique_ptr, which needs AnimationClip to be a
// complete type, as it is here.
AnimatorController::~AnimatorController() = default;

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue)
{
    _compiled.reset();
    AnimatorParameter p;
    p._name = std::move(name);
    p._type = type;
    p._defaultFloat = defaultValue;
    p._defaultInt = static_cast<int>(defaultValue);
    p._defaultBool = defaultValue != 0.0f;
    _parameters.push_back(std::move(p));
}

// The returned index is what the other methods take as `layer`. Names are not compared here, so
// callers should keep the index rather than look for the layer by name.
int AnimatorController::AddLayer(std::string name, float defaultWeight)
{
    _compiled.reset();
    AnimatorLayer layer;
    layer._name = std::move(name);
    layer._defaultWeight = defaultWeight;
    _layers.push_back(std::move(layer));
    return static_cast<int>(_layers.size()) - 1;
}

// The reference points into the layer's state vector, so the next state added to that layer may
// leave it dangling. Editing through it does not drop the compiled form, so finish the edits
// before anything asks for GetCompiled.
AnimatorState& AnimatorController::AddState(int layer, std::string name, Ref<AnimationClip> clip, float speed)
{
    _compiled.reset();
    AnimatorState s;
    s._name = std::move(name);
    s._clip = std::move(clip);
    s._speed = speed;
    // at() throws std::out_of_range for a layer that does not exist. A negative index becomes a
    // huge size_t in the cast and throws as well.
    auto& states = _layers.at(static_cast<std::size_t>(layer))._states;
    states.push_back(std::move(s));
    return states.back();
}

// Leaves the state's _clip empty, as the clips come from the tree's children. The returned
// reference has the same short life as AddState's.
AnimatorState& AnimatorController::AddBlendState(int layer, std::string name, BlendTree tree, float speed)
{
    _compiled.reset();
    AnimatorState s;
    s._name = std::move(name);
    s._blendTree = std::move(tree);
    s._speed = speed;
    auto& states = _layers.at(static_cast<std::size_t>(layer))._states;
    states.push_back(std::move(s));
    return states.back();
}

// The states it names need not exist yet; a wrong name shows up only when the controller is
// compiled.
void AnimatorController::AddTransition(int layer, AnimatorTransition transition)
{
    _compiled.reset();
    _layers.at(static_cast<std::size_t>(layer))._transitions.push_back(std::move(transition));
}

// The name is looked up within this layer alone, and not before compiling.
void AnimatorController::SetDefaultState(int layer, std::string name)
{
    _compiled.reset();
    _layers.at(static_cast<std::size_t>(layer))._defaultState = std::move(name);
}

void AnimatorController::SetLayerMask(int layer, std::vector<std::string> bonePaths)
{
    _compiled.reset();
    _layers.at(static_cast<std::size_t>(layer))._mask = std::move(bonePaths);
}

// Const, yet it builds the compiled form on first use, and so it can throw when the definitions
// are wrong. The reference holds until the next edit, Reflect or ReadJson; whoever keeps a pointer
// to it must fetch it again after those.
const AnimatorController::Compiled& AnimatorController::GetCompiled() const
{
    if (!_compiled)
        Compile();
    return *_compiled;
}

int AnimatorController::FindParameter(int hash) const
{
    const auto& byHash = GetCompiled().parameterByHash;
    // Entries are sorted by hash and then index. Indexes start at 0, so the pair (hash, -1) sorts
    // just before the real entry: with entries (5, 1) and (9, 0), searching for 9 lands on (9, 0)
    // and returns 0. A missing hash lands on a larger entry or on the end, hence both tests below.
    auto it = std::lower_bound(byHash.begin(), byHash.end(), std::make_pair(hash, -1));
    return it != byHash.end() && it->first == hash ? it->second : -1;
}

// Returns an index into Compiled::states, which runs through all layers, not a position within the
// layer. If layer 0 has three states, the second state of layer 1 is 4. An unknown layer or state
// gives -1.
int AnimatorController::FindState(int layer, int shortNameHash) const
{
    const Compiled& c = GetCompiled();
    if (layer < 0 || layer >= static_cast<int>(c.layers.size()))
        return -1;
    for (int s : c.layers[static_cast<std::size_t>(layer)].states)
        if (c.states[static_cast<std::size_t>(s)].shortNameHash == shortNameHash)
            return s;
    return -1;
}

void AnimatorController::Compile() const
{
    // Does not return on either path. The checks below count on that, since they go on to use an
    // index right after testing it for -1.
    auto fail = [this](const std::string& what)
    {
        if (!Path().empty())
            ContentError::Throw(AssetDatabase::AssetFile(Path()), Path(), "", what);
        std::string message = "Animator controller '" + Name() + "': " + what;
        Log::Error(message);
        throw std::runtime_error(message);
    };

    // Built aside and stored only at the end, so a failed check leaves _compiled empty and the
    // next use compiles, and fails, again instead of seeing half a result.
    auto compiled = std::make_unique<Compiled>();
    for (std::size_t i = 0; i < _parameters.size(); ++i)
    {
        const auto& p = _parameters[i];
        if (p._name.empty())
            fail("parameter " + std::to_string(i) + " has no name");
        const int hash = AnimatorHash(p._name);
        // A plain scan, since the list is not sorted until the loop is done. It compares hashes,
        // not names, so two different names with one hash are refused too; lookups by hash could
        // not tell them apart.
        for (const auto& [h, index] : compiled->parameterByHash)
            if (h == hash)
                fail("parameter '" + p._name + "' is declared twice");
        compiled->parameterByHash.emplace_back(hash, static_cast<int>(i));
        // Stays in declaration order, so parameter i has its hash at i, while parameterByHash gets
        // sorted for searching.
        compiled->parameterHashes.push_back(hash);
    }
    std::sort(compiled->parameterByHash.begin(), compiled->parameterByHash.end());
    auto parameterIndex = [&](const std::string& name)
    {
        const int hash = AnimatorHash(name);
        for (const auto& [h, index] : compiled->parameterByHash)
            if (h == hash)
                return index;
        return -1;
    };
    // Speed and blend parameters are used as numbers on a continuous scale, so anything but a
    // Float parameter is an error. `where` opens the message with the layer and state that asked.
    auto floatParameter = [&](const std::string& name, const std::string& where)
    {
        const int index = parameterIndex(name);
        if (index < 0)
            fail(where + " names unknown parameter '" + name + "'");
        if (_parameters[static_cast<std::size_t>(index)]._type != AnimatorParameterType::Float)
            fail(where + " needs parameter '" + name + "' to be a float");
        return index;
    };

    if (_layers.empty())
        fail("it has no layers");
    for (std::size_t li = 0; li < _layers.size(); ++li)
    {
        const AnimatorLayer& layer = _layers[li];
        const std::string layerName = "layer '" + layer._name + "'";
        CompiledLayer cl;
        for (const AnimatorState& state : layer._states)
        {
            const std::string where = layerName + " state '" + state._name + "'";
            if (state._name.empty())
                fail(layerName + " has a state without a name");
            CompiledState cs;
            // Points at the element inside _layers. Adding a state can move those elements, which
            // is why the Add methods drop the compiled form.
            cs.definition = &state;
            cs.layer = static_cast<int>(li);
            cs.shortNameHash = AnimatorHash(state._name);
            // For layer "Base" and state "Run" this hashes "Base.Run", which tells apart states of
            // one name in different layers.
            cs.fullPathHash = AnimatorHash(layer._name + "." + state._name);
            // Names need to be unique within a layer only. As with parameters the hashes are
            // compared, so a collision counts as a duplicate.
            for (int other : cl.states)
                if (compiled->states[static_cast<std::size_t>(other)].shortNameHash == cs.shortNameHash)
                    fail(layerName + " has two states named '" + state._name + "'");
            if (!state._speedParameter.empty())
                cs.speedParameter = floatParameter(state._speedParameter, where);
            const BlendTree& tree = state._blendTree;
            if (tree._type != BlendTreeType::None)
            {
                if (tree._children.empty())
                    fail(where + " has a blend tree without children");
                cs.blendParameterX = floatParameter(tree._parameter, where);
                // Other tree types leave _parameterY unread, so a wrong name there raises no
                // error.
                if (tree._type == BlendTreeType::Freeform2D)
                    cs.blendParameterY = floatParameter(tree._parameterY, where);
                for (std::size_t c = 0; c < tree._children.size(); ++c)
                {
                    if (!tree._children[c]._clip)
                        fail(where + " blend child " + std::to_string(c) + " has no clip");
                    // Thresholds must not fall, but equal neighbours pass: 0, 0.5, 0.5, 1 is
                    // accepted, while 0, 1, 0.5 fails at child 2.
                    if (tree._type == BlendTreeType::Simple1D && c > 0 &&
                        tree._children[c]._threshold < tree._children[c - 1]._threshold)
                        fail(where + " blend thresholds must ascend");
                }
            }
            else if (!state._clip)
                fail(where + " has no clip");
            // The size before the push is the index the state is about to get, so these two lines
            // must keep their order.
            cl.states.push_back(static_cast<int>(compiled->states.size()));
            compiled->states.push_back(cs);
        }
        // Searches this layer's states only, so a transition cannot lead into another layer.
        auto stateIndex = [&](const std::string& name)
        {
            const int hash = AnimatorHash(name);
            for (int s : cl.states)
                if (compiled->states[static_cast<std::size_t>(s)].shortNameHash == hash)
                    return s;
            return -1;
        };
        // A layer without states is allowed and gets no default state. Any transition in it still
        // fails below, as its target cannot be found.
        if (!layer._states.empty())
        {
            cl.defaultState = layer._defaultState.empty() ? cl.states.front() : stateIndex(layer._defaultState);
            if (cl.defaultState < 0)
                fail(layerName + " default state '" + layer._defaultState + "' does not exist");
        }
        for (const AnimatorTransition& t : layer._transitions)
        {
            const std::string where =
                layerName + " transition '" + (t._from.empty() ? "any state" : t._from) + "' to '" + t._to + "'";
            CompiledTransition ct;
            ct.definition = &t;
            // -1 stands for any state here but for an unknown name in stateIndex, so the test
            // below looks at _from again to tell the two apart.
            ct.from = t._from.empty() ? -1 : stateIndex(t._from);
            if (!t._from.empty() && ct.from < 0)
                fail(where + ": no state '" + t._from + "'");
            ct.to = stateIndex(t._to);
            if (ct.to < 0)
                fail(where + ": no state '" + t._to + "'");
            // With neither, nothing would say when the transition is to start.
            if (!t._hasExitTime && t._conditions.empty())
                fail(where + " needs an exit time or conditions");
            if (t._duration < 0.0f)
                fail(where + " has a negative duration");
            for (const AnimatorCondition& c : t._conditions)
            {
                const int p = parameterIndex(c._parameter);
                if (p < 0)
                    fail(where + " names unknown parameter '" + c._parameter + "'");
                const auto type = _parameters[static_cast<std::size_t>(p)]._type;
                // Bool and Trigger parameters take If and IfNot and nothing else; the numeric
                // types take the other modes. Float also refuses Equals and NotEqual, since exact
                // comparison of computed floats is unreliable. So a Bool tested with NotEqual
                // fails on the first half of the condition, and a Float tested with Equals on the
                // second.
                const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                const bool flagMode = c._mode == AnimatorConditionMode::If || c._mode == AnimatorConditionMode::IfNot;
                if (flag != flagMode ||
                    (type == AnimatorParameterType::Float &&
                     (c._mode == AnimatorConditionMode::Equals || c._mode == AnimatorConditionMode::NotEqual)))
                    fail(where + " cannot test parameter '" + c._parameter + "' that way");
                ct.conditions.push_back({p, c._mode, c._threshold});
            }
            cl.transitions.push_back(std::move(ct));
        }
        compiled->layers.push_back(std::move(cl));
    }
    _compiled = std::move(compiled);
}

void AnimatorController::Reflect(FieldVisitor& v)
{
    RuntimeAnimatorController::Reflect(v);
    // The visitor gets the fields by reference and may write them, so the compiled form goes
    // before the visit.
    _compiled.reset();
    v("_parameters", _parameters);
    v("_layers", _layers);
}

namespace
{
using Json = nlohmann::json;

// {"asset": "animation/clips/Walk"}: a clip in a file of its own.
bool IsAssetReference(const Json& value)
{
    // The size test comes first because an empty object has no first member to ask for its key. An
    // object with "asset" and a second member is not a reference and is read as an inline clip.
    return value.is_object() && value.size() == 1 && value.begin().key() == "asset";
}

// Holds references only, so it must not outlive the ReadJson call that makes it. New clips go into
// `owned`, the controller's own list, and the Refs given to states point at the clips themselves,
// which stay put when that vector grows.
struct ControllerReader
{
    const AnimationJsonReader& reader;
    AnimatorController& controller;
    std::vector<std::unique_ptr<AnimationClip>>& owned;
    const AnimatorController::ClipResolver& resolver;
    std::vector<Ref<AnimationClip>> listed{}; // "_clips", which states name by their names

    // Expects a value that passed IsAssetReference, since it takes the first member unasked. `key`
    // only extends the error's place, as in "layer 0 state 1 _clip"; a listed clip passes none.
    Ref<AnimationClip> ClipAsset(const Json& value, const std::string& where, std::string_view key) const
    {
        const std::string at = key.empty() ? where : where + " " + std::string(key);
        if (!value.begin()->is_string())
            reader.Fail(at, "an asset reference names the asset's path: {\"asset\": \"path\"}");
        const std::string path = value.begin()->get<std::string>();
        Engine* engine = Engine::CurrentOrNull();
        AssetDatabase* database = engine ? engine->FindModule<AssetDatabase>() : nullptr;
        // Needs a running engine with a mounted content folder, so JSON with asset references
        // cannot be read without one. The lines after each check rely on Fail not returning; here
        // `database` may be null.
        if (!database || database->ContentRoot().empty())
            reader.Fail(at, "no content folder is mounted to load the clip asset '" + path + "'");
        if (!AssetDatabase::IsContentPath(path))
            reader.Fail(at, "the asset path '" + path + "' must be relative, without '..'");
        if (const std::string unreadable = database->UnreadableReference("asset", path); !unreadable.empty())
            reader.Fail(at, unreadable);
        Asset& asset = database->LoadAsset(path);
        // A path can name an asset of any type, so the type is checked after loading and the
        // message tells what was found.
        auto* clip = dynamic_cast<AnimationClip*>(&asset);
        if (!clip)
            reader.Fail(at, "the asset '" + path + "' is a " + ReadableTypeName(typeid(asset).name()) + ", not a " +
                                ReadableTypeName(typeid(AnimationClip).name()));
        return Ref<AnimationClip>(clip);
    }

    // Makes a clip available to the states by name. A clip from an asset is listed under its own
    // Name(), not its path.
    void ListClip(const Json& value, const std::string& where)
    {
        Ref<AnimationClip> clip;
        if (IsAssetReference(value))
            clip = ClipAsset(value, where, "");
        else
        {
            owned.push_back(AnimationClip::FromJson(value, reader, where));
            clip = Ref<AnimationClip>(owned.back().get());
        }
        // A second clip of one name could never be named by a state.
        for (const Ref<AnimationClip>& other : listed)
            if (other->Name() == clip->Name())
                reader.Fail(where, "a second clip named '" + clip->Name() + "'");
        listed.push_back(std::move(clip));
    }

    // Tries an asset reference, then an inline clip, then a name, first among the listed clips and
    // then through the resolver, so a listed clip hides a resolver's clip of the same name. A
    // missing key gives an empty Ref, which Compile later reports where a clip is required.
    Ref<AnimationClip> Clip(const Json& object, std::string_view key, const std::string& where) const
    {
        const Json* value = reader.Find(object, key);
        if (!value)
            return {};
        if (IsAssetReference(*value))
            return ClipAsset(*value, where, key);
        if (value->is_object())
        {
            // Const does not stop this, as `owned` is a reference member. The clip is not added to
            // `listed`, so no other state can reach it by name.
            owned.push_back(AnimationClip::FromJson(*value, reader, where));
            return Ref<AnimationClip>(owned.back().get());
        }
        if (!value->is_string())
            reader.Fail(where, "'" + std::string(key) + "' must name a clip");
        const std::string name = value->get<std::string>();
        for (const auto& c : listed)
            if (c->Name() == name)
                return c;
        if (resolver)
            if (Ref<AnimationClip> found = resolver(name))
                return found;
        reader.Fail(where, "unknown clip '" + name + "'");
    }

    BlendTree Tree(const Json& json, const std::string& where) const
    {
        reader.CheckMembers(json, {"_type", "_parameter", "_parameterY", "_children"}, where);
        BlendTree tree;
        // A tree that gives no type is Simple1D. Its parameter names, thresholds and number of
        // children are left for Compile to check.
        tree._type = reader.Enum(json, "_type", BlendTreeType::Simple1D, where);
        tree._parameter = reader.String(json, "_parameter", "", where);
        tree._parameterY = reader.String(json, "_parameterY", "", where);
        if (const Json* children = reader.Find(json, "_children"))
        {
            reader.ExpectArray(*children, where + " _children");
            for (std::size_t i = 0; i < children->size(); ++i)
            {
                const Json& c = (*children)[i];
                const std::string cw = where + " child " + std::to_string(i);
                reader.CheckMembers(c, {"_clip", "_threshold", "_position", "_timeScale"}, cw);
                BlendTreeChild child;
                child._clip = Clip(c, "_clip", cw);
                child._threshold = reader.Float(c, "_threshold", 0.0f, cw);
                child._position = reader.Vec2(c, "_position", Vector2{0.0f}, cw);
                child._timeScale = reader.Float(c, "_timeScale", 1.0f, cw);
                // Compile does not look at the time scale, so this is the only check a child's
                // value gets.
                if (child._timeScale <= 0.0f)
                    reader.Fail(cw, "'_timeScale' must be above 0");
                tree._children.push_back(std::move(child));
            }
        }
        return tree;
    }

    void Layer(const Json& json, const std::string& where) const
    {
        reader.CheckMembers(json, {"_name", "_defaultWeight", "_mask", "_states", "_defaultState", "_transitions"},
                            where);
        // The layer is added first because its masks, states and transitions are attached by the
        // index this returns.
        const int layer = controller.AddLayer(reader.String(json, "_name", "", where),
                                              reader.Float(json, "_defaultWeight", 1.0f, where));
        if (const Json* mask = reader.Find(json, "_mask"))
        {
            reader.ExpectArray(*mask, where + " _mask");
            std::vector<std::string> paths;
            for (const Json& m : *mask)
            {
                if (!m.is_string())
                    reader.Fail(where, "'_mask' must list bone paths");
                paths.push_back(m.get<std::string>());
            }
            controller.SetLayerMask(layer, std::move(paths));
        }
        if (const Json* states = reader.Find(json, "_states"))
        {
            reader.ExpectArray(*states, where + " _states");
            for (std::size_t i = 0; i < states->size(); ++i)
            {
                const Json& s = (*states)[i];
                const std::string sw = where + " state " + std::to_string(i);
                reader.CheckMembers(s, {"_name", "_clip", "_blendTree", "_speed", "_speedParameter", "_loop"}, sw);
                std::string name = reader.String(s, "_name", "", sw);
                const float speed = reader.Float(s, "_speed", 1.0f, sw);
                AnimatorState* state = nullptr;
                // A state with a "_blendTree" member never has its "_clip" read, even when both
                // are given.
                if (const Json* tree = reader.Find(s, "_blendTree"))
                    state = &controller.AddBlendState(layer, std::move(name), Tree(*tree, sw + " blend tree"), speed);
                else
                    state = &controller.AddState(layer, std::move(name), Clip(s, "_clip", sw), speed);
                // Uses the pointer before the next turn of the loop adds a state, which could move
                // this one.
                state->_speedParameter = reader.String(s, "_speedParameter", "", sw);
                state->_loop = reader.Enum(s, "_loop", AnimatorLoopMode::Clip, sw);
            }
        }
        controller.SetDefaultState(layer, reader.String(json, "_defaultState", "", where));
        if (const Json* transitions = reader.Find(json, "_transitions"))
        {
            reader.ExpectArray(*transitions, where + " _transitions");
            for (std::size_t i = 0; i < transitions->size(); ++i)
            {
                const Json& t = (*transitions)[i];
                const std::string tw = where + " transition " + std::to_string(i);
                reader.CheckMembers(t,
                                    {"_from", "_to", "_duration", "_fixedDuration", "_offset", "_hasExitTime",
                                     "_exitTime", "_conditions"},
                                    tw);
                AnimatorTransition transition;
                // A transition with just "_to" and conditions starts from any state, with a fixed
                // duration of 0.25, no offset and no exit time. If the conditions are left out
                // too, Compile refuses it.
                transition._from = reader.String(t, "_from", "", tw);
                transition._to = reader.String(t, "_to", "", tw);
                transition._duration = reader.Float(t, "_duration", 0.25f, tw);
                transition._fixedDuration = reader.Bool(t, "_fixedDuration", true, tw);
                transition._offset = reader.Float(t, "_offset", 0.0f, tw);
                transition._hasExitTime = reader.Bool(t, "_hasExitTime", false, tw);
                transition._exitTime = reader.Float(t, "_exitTime", 1.0f, tw);
                if (const Json* conditions = reader.Find(t, "_conditions"))
                {
                    reader.ExpectArray(*conditions, tw + " _conditions");
                    for (const Json& c : *conditions)
                    {
                        reader.CheckMembers(c, {"_parameter", "_mode", "_threshold"}, tw + " condition");
                        // The braces fill the condition by position, so the order must follow
                        // AnimatorCondition's members.
                        transition._conditions.push_back({reader.String(c, "_parameter", "", tw),
                                                          reader.Enum(c, "_mode", AnimatorConditionMode::If, tw),
                                                          reader.Float(c, "_threshold", 0.0f, tw)});
                    }
                }
                controller.AddTransition(layer, std::move(transition));
            }
        }
    }
};
} // namespace

// A "_name" string in the JSON wins over `name`: called with "Hero" and {"_name": "Guard"}, it
// makes "Guard". The name is picked out before the reader exists because the reader's error
// messages carry it.
std::unique_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view name,
                                                                 const ClipResolver& resolver)
{
    std::string controllerName(name);
    if (json.is_object())
        if (auto it = json.find("_name"); it != json.end() && it->is_string())
            controllerName = it->get<std::string>();
    auto controller = std::make_unique<AnimatorController>(controllerName);
    controller->ReadJson(json, AnimationJsonReader("Animator controller '" + controllerName + "'"), resolver, true);
    return controller;
}

// Passes no resolver, so a clip given by name must be in the file's own "_clips". The fields are
// copied into a plain json value, the type the reading code works on.
void AnimatorController::ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader)
{
    // The controller's name is its file's name, so a "_name" member is unknown here.
    ReadJson(nlohmann::json(fields), AnimationJsonReader("Animator controller '" + Name() + "'", reader.File(), Path()),
             {}, false);
}

// Appends to the lists the controller already has and clears none of them, so it expects a fresh
// controller: reading the same parameters twice would fail as declared twice. `named` tells
// whether a "_name" member is accepted.
void AnimatorController::ReadJson(const nlohmann::json& json, const AnimationJsonReader& reader,
                                  const ClipResolver& resolver, bool named)
{
    if (named)
        reader.CheckMembers(json, {"_name", "_parameters", "_layers", "_clips"}, "");
    else
        reader.CheckMembers(json, {"_parameters", "_layers", "_clips"}, "");

    _compiled.reset();
    ControllerReader layers{reader, *this, _ownedClips, resolver};
    // Clips come first because the states below look them up by name.
    if (const nlohmann::json* clips = reader.Find(json, "_clips"))
    {
        reader.ExpectArray(*clips, "_clips");
        for (std::size_t i = 0; i < clips->size(); ++i)
            layers.ListClip((*clips)[i], "clip " + std::to_string(i));
    }
    if (const nlohmann::json* parameters = reader.Find(json, "_parameters"))
    {
        reader.ExpectArray(*parameters, "_parameters");
        for (std::size_t i = 0; i < parameters->size(); ++i)
        {
            const nlohmann::json& p = (*parameters)[i];
            const std::string where = "parameter " + std::to_string(i);
            reader.CheckMembers(p, {"_name", "_type", "_defaultFloat", "_defaultInt", "_defaultBool"}, where);
            // Filled by hand and not through AddParameter, since a file gives each of the three
            // defaults separately. With only "_defaultInt": 3, the float stays 0 and the bool
            // false.
            AnimatorParameter parameter;
            parameter._name = reader.String(p, "_name", "", where);
            parameter._type = reader.Enum(p, "_type", AnimatorParameterType::Float, where);
            parameter._defaultFloat = reader.Float(p, "_defaultFloat", 0.0f, where);
            parameter._defaultInt = reader.Int(p, "_defaultInt", 0, where);
            parameter._defaultBool = reader.Bool(p, "_defaultBool", false, where);
            _parameters.push_back(std::move(parameter));
        }
    }
    if (const nlohmann::json* list = reader.Find(json, "_layers"))
    {
        reader.ExpectArray(*list, "_layers");
        for (std::size_t i = 0; i < list->size(); ++i)
            layers.Layer((*list)[i], "layer " + std::to_string(i));
    }
    // Names and values are checked now, so that a bad file fails where it is read.
    GetCompiled();
}

} // namespace engine
