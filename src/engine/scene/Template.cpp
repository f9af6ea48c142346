/*
 * Makes objects from recipes, running each recipe's builder through the application's components
 * so that they wake after it returns.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Object& Instantiate(const Template& recipe, Object* parent) {
    if (!recipe) throw std::logic_error("Instantiated a template that is not set");
    Object& object = parent ? parent->AddChild(recipe.name) : Object::Create(recipe.name);
    try {
        Build([&] { recipe.build(object); });
    } catch (...) {
        // The caller gets no reference, so the half-built object must go here.
        object.Destroy();
        throw;
    }
    return object;
}

void Build(const std::function<void()>& builder) { App().Components().Build(builder); }

}  // namespace engine
