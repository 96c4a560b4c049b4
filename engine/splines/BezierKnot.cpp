/*
 * Hands a knot's four fields, under their content names, to whichever visitor is passed.
 */
#include "engine/splines/BezierKnot.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void BezierKnot::Reflect(FieldVisitor& v)
{
    v("position", position);
    v("tangentIn", tangentIn);
    v("tangentOut", tangentOut);
    v("rotation", rotation);
}

} // namespace engine
