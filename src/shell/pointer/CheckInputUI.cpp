/*
 * Tells world input whether the interface lies under a point, by marked elements or by any element
 * at all.
 */
#include "shell/pointer/CheckInputUI.h"

#include "engine/core/Strings.h"
#include "engine/scene/Input.h"
#include "engine/ui/Raycast.h"

namespace {

const RaycastDetector* TopmostMarker(engine::Vec2 position) {
    // Static, so that its storage is reused from call to call.
    static ui::RaycastHits hits;
    ui::Raycast(position, hits);
    // Unmarked elements are passed over. The first marked hit decides, even if one further down
    // has the id that is asked for.
    for (const engine::Object* hit : hits)
        if (const auto* marker = hit->Get<RaycastDetector>()) return marker;
    return nullptr;
}

}  // namespace

bool CheckInputUI::IsMouseOverUIWithIgnore(engine::Vec2 position) { return TopmostMarker(position) != nullptr; }

bool CheckInputUI::IsMouseOverUserInterfaceWithIgnore(std::string_view id) {
    const RaycastDetector* marker = TopmostMarker(engine::Input().PointerPosition());
    return marker && (engine::IsBlank(id) || marker->id == id);
}

bool Detection::IsPointerOverUIObject() { return ui::TopmostAt(engine::Input().PointerPosition()) != nullptr; }
