#pragma once

#include "engine/storage/Json.h"

namespace engine {

/// One step of the way to a parsed value: the source's name at the root, then ".member" or "[index]".
struct Json::Origin {
    std::shared_ptr<const Origin> parent;
    std::string step;
};

}  // namespace engine
