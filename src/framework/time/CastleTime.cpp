/*
 * Keeps a clock that follows the device until a time server answers, and from then on a cached
 * time moved forward by frame time. UpdateCache drives it: while isInitialized is false it calls
 * Init about once a second, which asks one server through NetTime. A simulated time overrides
 * both, but only for Now and Day.
 */
#include "framework/time/CastleTime.h"

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Datagrams.h"
#include "engine/scene/Application.h"
#include "engine/storage/Deployment.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr int kDayStartHour = 8;
constexpr size_t kPacketSize = 48, kSecondsOffset = 40, kFractionOffset = 44;
constexpr uint8_t kVersion3ClientRequest = 0x1B;

int DayNumber(DateTime time) { return int(std::floor(float(time.ToOADate()))); }

uint64_t ReadBigEndian32(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    // The most significant byte comes first: 00 00 01 02 gives 1 * 256 + 2 = 258. The span must
    // hold at least four bytes.
    for (const uint8_t byte : bytes.first(4)) value = value << 8 | byte;
    return value;
}

}  // namespace

DateTime CastleTime::CurrentTime() { return isInitialized ? *cachedTime : engine::Now(); }

int CastleTime::Today() { return DayNumber(CurrentTime()); }

int CastleTime::Day() {
    const DateTime now = Now();
    // At 07:59 on day 45000 this gives 44999, and at 08:00 it gives 45000.
    return DayNumber(now) - (now.Hour() < kDayStartHour ? 1 : 0);
}

void CastleTime::SetSimulatedTime(DateTime simTime) {
    // UpdateCache moves only cachedTime, so a simulated time stands still between calls.
    simulatedCastleTime = simTime;
    simulatedTime = true;
}

double CastleTime::NetTime(const std::string& server) {
    const std::array<uint8_t, kPacketSize> request{kVersion3ClientRequest};
    const auto reply = engine::App().Port<engine::Datagrams>().Exchange(
        server, engine::Deployment().GetInt("timeServerPort"), request, TimeSpan::FromSeconds(1));
    if (reply.errorCode != 0 || reply.bytes.size() < kPacketSize) {
        engine::log::Warning("Could not get {} time", server);
        engine::log::Warning("{}",
                             reply.errorCode != 0 ? reply.errorCode : EMSGSIZE);  // a reply too short to hold a time
        ++*failNum;
        return kNoAnswer;
    }
    const uint64_t seconds = ReadBigEndian32(std::span(reply.bytes).subspan(kSecondsOffset));
    const uint64_t fraction = ReadBigEndian32(std::span(reply.bytes).subspan(kFractionOffset));
    engine::log::Info("Time pulled from {}", server);
    // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500 ms. The
    // product needs more than 32 bits, hence the 64-bit values.
    return double(seconds * 1000 + (fraction * 1000 >> 32));
}

double CastleTime::NtpTime() { return NetTime(engine::Deployment().Get("ntpTimeServer")); }

double CastleTime::GoogleTime() { return NetTime(engine::Deployment().Get("googleTimeServer")); }

void CastleTime::Init() {
    // NetTime raises failNum on each failure, so its parity picks the server: 0 asks
    // googleTimeServer, 1 ntpTimeServer.
    const double milliseconds = failNum % 2 == 1 ? NtpTime() : GoogleTime();
    isInitialized = milliseconds != kNoAnswer;
    if (!isInitialized) {
        cachedTime = engine::Now();
        return;
    }
    engine::log::Info("Time pulled from the internet!");
    cachedTime = engine::DeviceClock().ToLocal(DateTime(1900, 1, 1).AddMilliseconds(milliseconds));
}

void CastleTime::UpdateCache() {
    constexpr float kRetrySeconds = 1;
    *cachedTime += TimeSpan::FromSeconds(engine::Time().deltaTime);
    if (isInitialized) return;
    *tryInitTimer += engine::Time().deltaTime;
    if (tryInitTimer <= kRetrySeconds) return;
    *tryInitTimer -= kRetrySeconds;
    Init();
}
