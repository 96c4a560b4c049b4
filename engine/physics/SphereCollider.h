#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A sphere of `_radius` around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider : public Collider
{
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Reflect(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
