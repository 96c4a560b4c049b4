#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Characters
{

// Per-character speed factors, each 1 by default. The tree-cut and attack values become animator speed
// parameters, the job value scales world-job progress, the stun value scales stuns received.
class CharacterMultipliersStaticData final : public engine::Asset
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
