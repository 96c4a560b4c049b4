#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A capsule of total `_height` (hemispheres included) and `_radius` along the local axis `_direction`
// (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider
{
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);

    void Reflect(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
