/*
 * Holds what a mesh built along a spline needs: an optional rebuild at start, checked access to
 * the spline container and mesh filter, a minimum check for settings, and ApplyMesh to install the
 * result. The componentType arguments put the caller's name into the configuration error.
 */
#include "game/level/Splines/Contracts/SplineMesh.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Splines
{

void SplineMesh::Start()
{
    if (_generateOnStart)
        Rebuild();
}

engine::SplineContainer& SplineMesh::RequireContainer(std::string_view componentType) const
{
    return SplineSampler::RequireContainer(*this, m_splineContainer, componentType);
}

engine::MeshFilter& SplineMesh::RequireMeshFilter(std::string_view componentType) const
{
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    if (!filter)
        Helpers::ThrowMisconfigured(*this, componentType, "has no MeshFilter on its object");
    return *filter;
}

void SplineMesh::RequireAtLeast(std::string_view componentType, std::string_view field, float value,
                                float minimum) const
{
    // The minimum itself is allowed: with a minimum of 2, a value of 2 passes and 1.5 throws.
    if (value < minimum)
        Helpers::ThrowMisconfigured(*this, componentType,
                                    fmt::format("has {} {} under its minimum {}", field, value, minimum));
}

void SplineMesh::ApplyMesh(std::unique_ptr<engine::Mesh> mesh)
{
    // The filter gets a bare pointer while ownership ends up in _mesh, so the mesh lives as long
    // as this component keeps it. A missing filter throws before anything has changed.
    RequireMeshFilter("SplineMesh").SetSharedMesh(mesh.get());
    // The collider is optional, but with one present the mesh must not be null, as its vertices
    // and triangles are read here.
    if (auto* collider = GetComponent<engine::MeshCollider>())
        collider->SetMesh(mesh->Vertices(), mesh->Triangles());
    // The old mesh goes only now that nothing draws it.
    _mesh = std::move(mesh);
}

void SplineMesh::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_generateOnStart", _generateOnStart);
    visitor("m_splineContainer", m_splineContainer);
}

} // namespace Quorvane::Splines
