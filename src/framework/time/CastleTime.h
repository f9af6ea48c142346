#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Resettable.h"

/// The source of the framework's clock: the device's local time, unless it is simulated or set from a time server.
/// The game does neither.
class CastleTime {
public:
    static constexpr double kNoAnswer = -1;

    static engine::DateTime Now() { return simulatedTime ? *simulatedCastleTime : CurrentTime(); }
    /// Never the simulated time.
    static engine::DateTime CurrentTime();
    /// Day numbers since 1899-12-30. `Day` follows the simulated time, and its days begin at 08:00.
    static int Today();
    static int Day();
    static void SetSimulatedTime(engine::DateTime simTime);

    /// Milliseconds since 1900-01-01 UTC by one SNTP exchange, or `kNoAnswer`. Blocks for up to a second.
    static double NetTime(const std::string& server);
    static double NtpTime();
    static double GoogleTime();
    /// Asks one server; each failure switches to the other for the next time.
    static void Init();
    /// For its owner to call once a frame: moves the set time on, and tries the servers once a second until one
    /// answers.
    static void UpdateCache();

private:
    static inline engine::Resettable<bool> simulatedTime, isInitialized;
    static inline engine::Resettable<engine::DateTime> simulatedCastleTime, cachedTime;
    static inline engine::Resettable<float> tryInitTimer;
    static inline engine::Resettable<int> failNum;
};
