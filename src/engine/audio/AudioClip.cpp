/*
 * Finds a clip's length through the audio output and remembers it by name for the whole
 * application, so copies of a clip share one measurement.
 */
#include "engine/audio/AudioClip.h"

#include <unordered_map>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

struct KnownLengths : std::unordered_map<std::string, float> {};

float Measure(const std::string& name) {
    try {
        AudioOutput* output = Listener().Output();
        return output ? static_cast<float>(output->Length(name)) : 0;
    } catch (const std::exception& error) {
        log::Error(error.what());
        return 0;
    }
}

}  // namespace

float AudioClip::Length() const {
    if (name_.empty()) return 0;
    const auto [entry, isNew] = App().Service<KnownLengths>().try_emplace(name_);
    // A failure is remembered as 0 too, so a damaged file is neither read nor logged again.
    if (isNew) entry->second = Measure(name_);
    return entry->second;
}

}  // namespace engine
