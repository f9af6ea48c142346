/*
 * Looks up the running application's NativeUi port on each call.
 */
#include "engine/ports/NativeUi.h"

#include "engine/scene/Application.h"

namespace engine {

NativeUi& Native() { return App().Port<NativeUi>(); }

}  // namespace engine
