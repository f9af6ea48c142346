/*
 * Answers the engine's questions about the computer through SDL and uname. The constructor gathers
 * the facts that stay the same for a run into info_, and that step may also write the identifier
 * file. Battery, screen size and clipboard are asked afresh at each call. Failures to copy, open
 * an address or save the identifier are only logged, while a missing data folder throws.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/storage/DurableFile.h"
#include "platform/desktop/window/ScreenRequests.h"

namespace platform {
namespace {

constexpr const char* kUniqueIdFile = "device-id.txt";

// SDL hands over memory that the caller must give back with SDL_free, so the result is freed on
// every way out, and null is left alone.
template <class T>
auto Owned(T* memory) {
    return std::unique_ptr<T, void (*)(void*)>(memory, SDL_free);
}

// SDL lists locales by preference, so the first one counts: "pt" with "BR" gives "pt-BR", and "pt"
// without a country stays "pt".
std::string PreferredLanguage() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

}  // namespace

DesktopDevice::DesktopDevice(engine::FileSystem& files) {
    utsname system{};
    uname(&system);
    info_ = {.languageTag = PreferredLanguage(),
             .model = std::string("Desktop ") + system.machine,
             .name = system.nodename,
             .operatingSystem = std::string(system.sysname) + ' ' + system.release,
             .uniqueId = KeptUniqueId(files),
             .memoryMb = SDL_GetSystemRAM()};
}

std::string DesktopDevice::UserDataFolder() {
    const auto folder = Owned(SDL_GetPrefPath("", "Pemble"));
    if (!folder) throw std::runtime_error(std::string("There is no folder to save in: ") + SDL_GetError());
    return folder.get();
}

std::string DesktopDevice::KeptUniqueId(engine::FileSystem& files) {
    std::string id;
    // A file that is missing, cut short or otherwise malformed leads to a new identifier, which
    // replaces it.
    if (!files.Read(kUniqueIdFile, id) && id.size() == 32 && engine::Guid::Parse(id)) return id;
    // Each half is padded to 16 digits, so 0x2a becomes 000000000000002a. Without the zeros a
    // small number would fail the length check at the next start.
    id = fmt::format("{:016x}{:016x}", DesktopDevice::Entropy(), DesktopDevice::Entropy());
    if (const auto error = engine::ReplaceFile(files, kUniqueIdFile, id))
        engine::log::Error("[Device] Could not write {}: {}", kUniqueIdFile, error.message());
    return id;
}

float DesktopDevice::BatteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative percentage when it cannot tell, which is passed on as -1; 37 becomes
    // 0.37.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

engine::Resolution DesktopDevice::CurrentResolution() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

void DesktopDevice::SetResolution(int width, int height, bool /*fullScreen*/) { RequestScreen({width, height}); }

std::string DesktopDevice::Clipboard() const {
    const auto text = Owned(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::log::Warning("[Device] Could not copy: {}", SDL_GetError());
}

void DesktopDevice::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log::Warning("[Device] Could not open {}: {}", url, SDL_GetError());
}

}  // namespace platform
