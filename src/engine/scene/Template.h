#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A recipe for an object: `build` is given a new object called `name`, and adds its components and children.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return bool(build); }
};

/// Makes an object from a template, under `parent` or at the top of the active scene, and wakes it.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);

/// Runs builder code outside a scene or a template: the components that it adds wake once it has returned.
void Build(const std::function<void()>& builder);

}  // namespace engine
