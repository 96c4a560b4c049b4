#pragma once

namespace engine
{

class FieldVisitor;

// What a camera sees through: a vertical field of view, or an orthographic size, and its clip planes.
struct CameraLens
{
    float _fieldOfView = 60.0f; // degrees, vertical
    bool _orthographic = false;
    float _orthographicSize = 5.0f; // half the view's height in world units
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;

    void Reflect(FieldVisitor& v);

    // Numbers interpolate; the orthographic flag switches halfway.
    static CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t);
    bool operator==(const CameraLens&) const = default;
};

} // namespace engine
