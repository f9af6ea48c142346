#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"

namespace engine {

/// UDP over IPv4.
class Datagrams {
public:
    struct Reply {
        std::vector<uint8_t> bytes;
        /// The system's number for what went wrong; 0 when a reply came.
        int errorCode = 0;
    };

    virtual ~Datagrams() = default;

    /// Sends one datagram to the host's first address and blocks until one comes back or the time is up.
    virtual Reply Exchange(const std::string& host, int port, std::span<const uint8_t> request, TimeSpan timeout) = 0;
};

}  // namespace engine
