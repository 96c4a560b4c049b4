#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Characters
{

// A character's speed factors, each 1 by default: the tree-cut, default-attack and leg-attack ones drive its
// animation speeds, the job one scales world-job progress, the stun one scales the stuns it receives.
class CharacterMultipliersStaticData : public engine::Asset
{
public:
    float TreeCutSpeedMultiplier() const { return _treeCutSpeedMultiplier; }
    float JobSpeedMultiplier() const { return _jobSpeedMultiplier; }
    float DefaultAttackSpeedMultiplier() const { return _defaultAttackSpeedMultiplier; }
    float LegAttackSpeedMultiplier() const { return _legAttackSpeedMultiplier; }
    float StunTimeMultiplier() const { return _stunTimeMultiplier; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _treeCutSpeedMultiplier = 1.0f;
    float _jobSpeedMultiplier = 1.0f;
    float _defaultAttackSpeedMultiplier = 1.0f;
    float _legAttackSpeedMultiplier = 1.0f;
    float _stunTimeMultiplier = 1.0f;
};

} // namespace Quorvane::Characters
