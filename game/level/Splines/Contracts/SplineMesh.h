#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "game/level/Splines/Contracts/SplineSampler.h"

#include <memory>
#include <string_view>

namespace engine
{
class MeshFilter;
}

namespace Quorvane::Splines
{

// A mesh built from a spline container (`m_splineContainer`, or the one on its object when empty) into the mesh
// filter of its object and, when the object has one, its mesh collider. The component owns the mesh it built;
// a rebuild replaces it in both.
class SplineMesh : public engine::Component
{
public:
    // Builds the mesh and applies it. A missing container or mesh filter, or a field under its minimum, is a
    // configuration error naming the component and the field.
    virtual void Rebuild() = 0;

    // The last mesh applied; null before the first.
    const engine::Mesh* BuiltMesh() const { return _mesh.get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

    // The container and the mesh filter a rebuild needs, checked; `componentType` names the component in errors.
    engine::SplineContainer& RequireContainer(std::string_view componentType) const;
    engine::MeshFilter& RequireMeshFilter(std::string_view componentType) const;
    // A configuration error naming the field when `value` is under the editor's `minimum`.
    void RequireAtLeast(std::string_view componentType, std::string_view field, float value, float minimum) const;
    void ApplyMesh(std::unique_ptr<engine::Mesh> mesh);

private:
    bool _generateOnStart = false;
    engine::Ref<engine::SplineContainer> m_splineContainer;
    std::unique_ptr<engine::Mesh> _mesh;
};

} // namespace Quorvane::Splines
