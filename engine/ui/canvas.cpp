#include "engine/ui/canvas.h"

#include "engine/ui/ui_system.h"

namespace veld {

void Canvas::onCreate() { ui(); }

}  // namespace veld
