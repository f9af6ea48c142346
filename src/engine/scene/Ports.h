#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Which implementation stands behind each interface of engine/ports.
class Ports {
public:
    /// `ports.Provide<Clock>(std::make_shared<DesktopClock>())`
    template <class Interface>
    void Provide(std::type_identity_t<std::shared_ptr<Interface>> implementation) {
        implementations_[typeid(Interface)] = std::move(implementation);
    }

    /// Null when none was provided.
    template <class Interface>
    Interface* Find() const {
        const auto found = implementations_.find(typeid(Interface));
        return found == implementations_.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> implementations_;
};

}  // namespace engine
