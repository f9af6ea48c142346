/*
 * Frees a life record once its last holder, target or handle, lets go.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace engine {

void detail::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

void detail::ThrowNullRef(const std::type_info& pointerType) {
    throw std::logic_error("Used a null " + QualifiedTypeName(pointerType));
}

Tracked::~Tracked() {
    // Handles that remain must read null before the target gives up its own hold.
    Expire();
    detail::Release(life_);
}

}  // namespace engine
