#include "engine/ports/Device.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"

namespace engine {

// Some addresses come from servers, and the system would as readily open a local file or start a program.
void Device::OpenUrl(const std::string& url) {
    const std::string lowerCase = ToLower(url);
    for (const char* scheme : {"https://", "http://", "mailto:", "market://", "itms-apps://"})
        if (lowerCase.starts_with(scheme)) return Launch(url);
    log::Warning("[Device] Not opening \"{}\": it is no web, mail or store address", url);
}

Device& ThisDevice() { return App().Port<Device>(); }

Guid Guid::New() {
    const uint64_t high = ThisDevice().Entropy(), low = ThisDevice().Entropy();
    // The fixed bits mark it as a random identifier (version 4, variant 1).
    return {(high & ~uint64_t{0xf000}) | 0x4000, low >> 2 | uint64_t{1} << 63};
}

}  // namespace engine
