#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include "engine/serialize/FieldType.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

namespace Quorvane::UI
{

void MainCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_floatingWindows", _floatingWindows);
}

} // namespace Quorvane::UI
