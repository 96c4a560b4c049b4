/*
 * Visits the base component's fields, then the reference to the mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void MeshFilter::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_mesh", _mesh);
}

} // namespace engine
