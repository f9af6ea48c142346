#pragma once

#include <map>

#include "engine/scene/Template.h"

namespace engine {

/// The templates that game code loads by resource path, such as "Popups/AppExitPopup".
class TemplateLibrary {
public:
    void Register(const std::string& resourcePath, Template recipe) { recipes_[resourcePath] = std::move(recipe); }
    /// Null when there is none at that path.
    const Template* Find(const std::string& resourcePath) const;

private:
    std::map<std::string, Template> recipes_;
};

/// The running application's templates.
TemplateLibrary& Templates();

}  // namespace engine
