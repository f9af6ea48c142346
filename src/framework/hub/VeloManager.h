#pragma once

#include <vector>

#include "framework/hub/SceneSearch.h"
#include "framework/hub/VeloToolManager.h"

namespace Velomark::CentrilizedManager {

/// Initialises every tool manager of the loaded scenes as it wakes, and then lasts as long as the process.
class VeloManager : public engine::Component {
public:
    static engine::Ref<VeloManager> Instance() { return RegisteredOrFound(instance_); }

    /// The first manager that is a `T`, or null.
    template <class T>
    static T* GetManager() {
        if (!Instance()) return nullptr;
        for (const auto& manager : instance_->_managers)
            if (T* match = dynamic_cast<T*>(manager.Get())) return match;
        return nullptr;
    }

private:
    static inline engine::Ref<VeloManager> instance_;

    void Awake() override;

    std::vector<engine::Ref<VeloToolManager>> _managers;
};

}  // namespace Velomark::CentrilizedManager
