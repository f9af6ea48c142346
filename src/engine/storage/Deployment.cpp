/*
 * Loads the settings file once, on construction, into a map of texts. Numbers and booleans are
 * parsed anew each time they are asked for, so a value set by Override is read in the same way. An
 * unknown key or a text that does not parse ends in Fail.
 */
#include "engine/storage/Deployment.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view key, std::string_view problem) {
    throw std::invalid_argument(fmt::format("data/settings.json: {}: {}", key, problem));
}

}  // namespace

DeploymentSettings& Deployment() { return App().Service<DeploymentSettings>(); }

DeploymentSettings::DeploymentSettings() {
    const Json settings = assets::LoadJson("settings");
    // Strings are kept without their quotes and other values as JSON text: the number 30 becomes
    // "30", which GetInt can parse.
    for (const auto& [key, value] : settings.Members())
        values_[key] = value.IsString() ? value.AsString() : value.Dump();
}

const std::string& DeploymentSettings::Get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) Fail(key, "there is no such setting");
    return found->second;
}

int DeploymentSettings::GetInt(std::string_view key) const {
    const auto value = ParseInt(Get(key));
    if (!value) Fail(key, "expected a whole number");
    return *value;
}

bool DeploymentSettings::GetBool(std::string_view key) const {
    const auto value = ParseBool(Get(key));
    if (!value) Fail(key, "expected true or false");
    return *value;
}

std::string DeploymentSettings::Address(std::string_view serverKey, std::string_view path) const {
    std::string base = Get(serverKey);
    // Drops one of two slashes: "host/" and "/scores" give "host/scores". If neither side has one,
    // none is added.
    if (base.ends_with('/') && path.starts_with('/')) path.remove_prefix(1);
    return base.empty() ? base : base.append(path);
}

}  // namespace engine
