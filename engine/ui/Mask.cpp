#include "engine/ui/Mask.h"

#include "engine/serialize/FieldType.h"

namespace engine
{

void Mask::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_showMaskGraphic", _showMaskGraphic);
}

} // namespace engine
