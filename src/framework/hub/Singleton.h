#pragma once

#include "framework/hub/SceneSearch.h"

namespace VeloFramework::VeloFirebase::Utils {

/// The base of a component `T` of which there is only one: the first stays, and later ones destroy their objects.
/// It ends with its scene unless `T` keeps it.
template <class T>
class Singleton : public engine::Component {
public:
    /// Made on a new object when the loaded scenes hold none.
    static engine::Ref<T> Instance() {
        if (!RegisteredOrFound(instance)) instance = engine::Object::Create("Controller").Add<T>();
        return instance;
    }

protected:
    static inline engine::Ref<T> instance;

    void Awake() override {
        T* const self = static_cast<T*>(this);
        if (!instance) instance = self;
        if (instance != self) GetObject().Destroy();
    }
};

}  // namespace VeloFramework::VeloFirebase::Utils
