#include "platform/standins/StandInSheets.h"

namespace platform {

engine::Object& NewSystemLayer(std::string name) {
    engine::Object& layer = engine::Object::Create(std::move(name));
    layer.KeepAcrossScenes();
    return layer;
}

}  // namespace platform
