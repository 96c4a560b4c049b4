#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

// A box of `_size` around the collider's centre.
class BoxCollider : public Collider
{
public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    void Reflect(FieldVisitor& visitor) override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    Vector3 _size{1.0f};
};

} // namespace engine
