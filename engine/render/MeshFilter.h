#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine
{

// The mesh that the object's MeshRenderer draws.
class MeshFilter final : public Component
{
public:
    Mesh* SharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh.Reset(mesh); }

    void Reflect(FieldVisitor& v) override;

private:
    Ref<Mesh> _mesh;
};

} // namespace engine
