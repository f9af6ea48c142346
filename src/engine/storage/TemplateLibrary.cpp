/*
 * Finds recipes by exact path; a pointer from Find survives the registering of other paths, since
 * map nodes stay put.
 */
#include "engine/storage/TemplateLibrary.h"

#include "engine/scene/Application.h"

namespace engine {

TemplateLibrary& Templates() { return App().Service<TemplateLibrary>(); }

const Template* TemplateLibrary::Find(const std::string& resourcePath) const {
    const auto found = recipes_.find(resourcePath);
    return found == recipes_.end() ? nullptr : &found->second;
}

}  // namespace engine
