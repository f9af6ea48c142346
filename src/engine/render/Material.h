#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// How one picture is dressed. It is a value: every renderer and image has its own copy.
/// Drawing reads "_OuterOutlineFade", "_OuterOutlineColor" and "_ShadowFade"; other floats are kept for their owner.
class Material {
public:
    std::string name;
    float outlineFade = 0;
    float shadowFade = 0;
    Color outlineColor{1, 1, 1, 1};

    void SetFloat(std::string_view property, float value);
    /// 0 for a property that was never set.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
