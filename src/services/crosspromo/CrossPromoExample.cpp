/*
 * Scales an object and its x and y offset once, at Start: a longer side of 2048 against an
 * `originalSize.x` of 1024 doubles both.
 */
#include "services/crosspromo/CrossPromoExample.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace VelomarkCrossPromo {

void CrossPromoScaler::Start() {
    const float factor = float(std::max(engine::Screen().width, engine::Screen().height)) / originalSize.x;
    GetObject().SetLocalScale(factor);
    const engine::Vec3 position = GetObject().LocalPosition();
    GetObject().SetLocalPosition(engine::Vec3{engine::Vec2(position) * factor, position.z});
}

}  // namespace VelomarkCrossPromo
