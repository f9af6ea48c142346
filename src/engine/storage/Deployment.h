#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What differs from one deployment of the game to another (addresses, keys, identifiers): data/settings.json.
/// Asking for a setting that does not exist, or as a kind that it is not, throws std::invalid_argument.
class DeploymentSettings {
public:
    DeploymentSettings();

    const std::string& Get(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    /// A server's base address followed by `path`; empty when the setting is, which makes a request fail at once.
    std::string Address(std::string_view serverKey, std::string_view path) const;

    void Override(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// The running application's settings.
DeploymentSettings& Deployment();

}  // namespace engine
