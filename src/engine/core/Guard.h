#pragma once

#include <exception>

namespace engine {

namespace detail {
void ReportFailure(const std::exception& failure);
}

/// Runs game code for the engine: an exception is logged as an error and goes no further. True when none was thrown.
template <class Function>
bool Guard(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& failure) {
        detail::ReportFailure(failure);
        return false;
    }
}

}  // namespace engine
