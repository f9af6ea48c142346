/*
 * Keeps a material's properties by name. Two fades and the outline colour live in public fields,
 * and the rest of the floats in a map; the setters and getters share the same name tests, so a
 * named access and a direct one see the same value.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

constexpr std::string_view kOutlineFade = "_OuterOutlineFade";
constexpr std::string_view kOutlineColor = "_OuterOutlineColor";
constexpr std::string_view kShadowFade = "_ShadowFade";

}  // namespace

void Material::SetFloat(std::string_view property, float value) {
    if (property == kOutlineFade) {
        outlineFade = value;
    } else if (property == kShadowFade) {
        shadowFade = value;
    } else {
        floats_[std::string(property)] = value;
    }
}

float Material::GetFloat(std::string_view property) const {
    if (property == kOutlineFade) return outlineFade;
    if (property == kShadowFade) return shadowFade;
    const auto found = floats_.find(property);
    return found == floats_.end() ? 0 : found->second;
}

// A colour under any other name is dropped, and GetColor answers kClear for it.
void Material::SetColor(std::string_view property, Color value) {
    if (property == kOutlineColor) outlineColor = value;
}

Color Material::GetColor(std::string_view property) const { return property == kOutlineColor ? outlineColor : kClear; }

}  // namespace engine
