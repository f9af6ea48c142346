/*
 * Collects the tool managers, initialises them and survives scene changes.
 */
#include "framework/hub/VeloManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Velomark::CentrilizedManager {

void VeloManager::Awake() {
    for (VeloToolManager* manager : engine::FindComponents<VeloToolManager>()) {
        engine::log::Info("{} ({})", manager->GetObject().name, engine::TypeName(typeid(*manager)));
        _managers.emplace_back(manager);
    }
    // A second pass, so that an `Init` which calls `GetManager` can also find managers later in
    // the list.
    for (const auto& manager : _managers) manager->Init();
    GetObject().KeepAcrossScenes();
}

}  // namespace Velomark::CentrilizedManager
