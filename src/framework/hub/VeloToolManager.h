#pragma once

#include "engine/scene/Component.h"

namespace Velomark::CentrilizedManager {

/// A component that the registry, `VeloManager`, finds and initialises.
class VeloToolManager : public engine::Component {
public:
    /// May come before the component's own `Awake`, and more than once.
    virtual void Init() = 0;
};

}  // namespace Velomark::CentrilizedManager
