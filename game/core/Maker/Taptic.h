#pragma once

// The haptic presets of the maker's core, over the platform's haptics package. Every preset plays only while
// TapticOn is true (the settings screen keeps it in "vibration_on") and never inside the editor.
class Taptic
{
public:
    static bool TapticOn();
    static void SetTapticOn(bool on);

    static void Selection();
    static void Success();
    static void Warning();
    static void Failure();
    static void Light();
    static void Medium();
    static void Heavy();
    static void SoftImpact();
    static void RigidImpact();
    static void Default();
};
