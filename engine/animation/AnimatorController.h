#pragma once

#include "engine/animation/BlendTree.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class AnimationClip;
class AnimationJsonReader;

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

template <> struct EnumNames<AnimatorParameterType>
{
    static constexpr std::array values{EnumValue{"Float", 0}, EnumValue{"Int", 1}, EnumValue{"Bool", 2},
                                       EnumValue{"Trigger", 3}};
};

struct AnimatorParameter
{
    std::string _name;
    AnimatorParameterType _type = AnimatorParameterType::Float;
    float _defaultFloat = 0.0f;
    int _defaultInt = 0;
    bool _defaultBool = false;
    void Reflect(FieldVisitor& v);
};

// Whether a state loops: as its clip says, or always, or never.
enum class AnimatorLoopMode
{
    Clip,
    Loop,
    Once,
};

template <> struct EnumNames<AnimatorLoopMode>
{
    static constexpr std::array values{EnumValue{"Clip", 0}, EnumValue{"Loop", 1}, EnumValue{"Once", 2}};
};

struct AnimatorState
{
    std::string _name;
    Ref<AnimationClip> _clip; // unless _blendTree has a type
    BlendTree _blendTree;
    float _speed = 1.0f;
    std::string _speedParameter; // a float parameter multiplying the speed, or empty
    AnimatorLoopMode _loop = AnimatorLoopMode::Clip;
    void Reflect(FieldVisitor& v);
};

enum class AnimatorConditionMode
{
    If,      // bool or trigger set
    IfNot,   // bool clear
    Greater, // float or int above the threshold
    Less,
    Equals, // int
    NotEqual,
};

template <> struct EnumNames<AnimatorConditionMode>
{
    static constexpr std::array values{EnumValue{"If", 0},   EnumValue{"IfNot", 1},  EnumValue{"Greater", 2},
                                       EnumValue{"Less", 3}, EnumValue{"Equals", 4}, EnumValue{"NotEqual", 5}};
};

struct AnimatorCondition
{
    std::string _parameter;
    AnimatorConditionMode _mode = AnimatorConditionMode::If;
    float _threshold = 0.0f;
    void Reflect(FieldVisitor& v);
};

// An authored transition. `_from` empty means from any state. It needs an exit time or conditions.
struct AnimatorTransition
{
    std::string _from;
    std::string _to;
    float _duration = 0.25f;
    bool _fixedDuration = true; // seconds, else a fraction of the source state's length
    float _offset = 0.0f;       // normalised start time of the destination
    bool _hasExitTime = false;
    float _exitTime = 1.0f; // normalised time of the source
    std::vector<AnimatorCondition> _conditions;
    void Reflect(FieldVisitor& v);
};

struct AnimatorLayer
{
    std::string _name;
    float _defaultWeight = 1.0f;    // the first layer always weighs 1
    std::vector<std::string> _mask; // bone paths (with everything below them); empty: every bone
    std::vector<AnimatorState> _states;
    std::string _defaultState; // empty: the first state
    std::vector<AnimatorTransition> _transitions;
    void Reflect(FieldVisitor& v);
};

// An animator controller asset: parameters and layers of states. Read from JSON (FromJson) or built in code;
// checked once before first use, when a bad name or value is a configuration error that is logged and thrown.
class AnimatorController final : public RuntimeAnimatorController
{
public:
    // Finds clips named by the JSON that are not in its own "_clips" list.
    using ClipResolver = std::function<Ref<AnimationClip>(std::string_view name)>;

    AnimatorController();
    explicit AnimatorController(std::string name);
    ~AnimatorController() override;

    const AnimatorController* Controller() const override { return this; }

    // Building in code.
    void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    AnimatorState& AddState(int layer, std::string name, Ref<AnimationClip> clip, float speed = 1.0f);
    AnimatorState& AddBlendState(int layer, std::string name, BlendTree tree, float speed = 1.0f);
    void AddTransition(int layer, AnimatorTransition transition);
    void SetDefaultState(int layer, std::string name);
    void SetLayerMask(int layer, std::vector<std::string> bonePaths);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }

    // The checked, hashed form that animators read.
    struct CompiledCondition
    {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct CompiledTransition
    {
        int from; // state index, -1 for any state
        int to;
        const AnimatorTransition* definition;
        std::vector<CompiledCondition> conditions;
    };
    struct CompiledState
    {
        const AnimatorState* definition;
        int layer;
        int shortNameHash;
        int fullPathHash; // of "Layer.State"
        int speedParameter = -1;
        int blendParameterX = -1;
        int blendParameterY = -1;
    };
    struct CompiledLayer
    {
        std::vector<int> states; // indices into States()
        int defaultState = -1;
        std::vector<CompiledTransition> transitions;
    };
    struct Compiled
    {
        std::vector<CompiledState> states;
        std::vector<CompiledLayer> layers;
        std::vector<std::pair<int, int>> parameterByHash; // (hash, index), sorted by hash
        std::vector<int> parameterHashes;
    };
    // Checks and compiles on first use after a change; throws on bad content.
    const Compiled& GetCompiled() const;
    int FindParameter(int hash) const;
    // The state index for a hash on a layer, or -1.
    int FindState(int layer, int shortNameHash) const;

    void Reflect(FieldVisitor& v) override;

    // Reads a controller from JSON with the field names of Reflect, plus "_name" and "_clips": the clips that
    // states name by "_clip": "Name" (names not found there go to `resolver`). A clip, in "_clips" or in a
    // state's or blend child's "_clip", is written inline as a clip object or is a clip asset of its own,
    // {"asset": "animation/clips/Walk"}, named by its file's name. Bad data is logged and thrown.
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string_view name = {},
                                                        const ClipResolver& resolver = {});
    // As an asset file ("type": "AnimatorController"): its fields in the JSON form above, without "_name" (the
    // controller is named by its file). Every problem is a ContentError naming the file and the place.
    void ReadFields(const nlohmann::ordered_json& fields, JsonFieldReader& reader) override;

private:
    void ReadJson(const nlohmann::json& json, const AnimationJsonReader& reader, const ClipResolver& resolver,
                  bool named);
    void Compile() const;

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
    std::vector<std::unique_ptr<AnimationClip>> _ownedClips; // clips read with the controller from JSON

    mutable std::unique_ptr<Compiled> _compiled;
};

} // namespace engine
