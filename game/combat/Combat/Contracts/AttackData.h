#pragma once

namespace Quorvane::Combat
{

// What one attack does to its target.
class AttackData
{
public:
    int Damage() const { return _damage; }
    // Knock-back strength. [Limit: >= 0]
    float BumpPower() const { return _bumpPower; }
    float PushPower() const { return _pushPower; }
    // [Units: s]
    float StunTime() const { return _stunTime; }
    // Width of the hit cone. [Units: degrees]
    float ConeSpread() const { return _coneSpread; }

    // The shared plain attack (10 damage, bump and push 5, 1 s stun, a 180 degree cone), used by a kill.
    static const AttackData& Default();

private:
    int _damage = 10;
    float _bumpPower = 5.0f;
    float _pushPower = 5.0f;
    float _stunTime = 1.0f;
    float _coneSpread = 180.0f;
};

inline const AttackData& AttackData::Default()
{
    static const AttackData data;
    return data;
}

} // namespace Quorvane::Combat
