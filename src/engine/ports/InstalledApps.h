#pragma once

#include <string>

namespace engine {

/// Answers whether another application is installed on the device. Optional: without it, none is.
class InstalledApps {
public:
    virtual ~InstalledApps() = default;

    /// Hands the checker the running activity it asks the system through; called once, before the first question.
    virtual void setContext() {}
    /// By the application's package name. May throw when the system cannot tell.
    virtual bool appInstalledOrNot(const std::string& packageName) = 0;
};

}  // namespace engine
