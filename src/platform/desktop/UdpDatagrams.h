#pragma once

#include "engine/ports/Datagrams.h"

namespace platform {

/// Datagrams over the system's sockets. An empty host fails at once.
class UdpDatagrams : public engine::Datagrams {
public:
    Reply Exchange(const std::string& host, int port, std::span<const uint8_t> request,
                   engine::TimeSpan timeout) override;
};

}  // namespace platform
