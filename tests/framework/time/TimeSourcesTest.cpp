/*
 * Tests where the time comes from and how a day is divided. The network tests send real UDP
 * requests to a small server on the loopback address, which a deployment override puts in place of
 * the public time servers. The day-cycle tests need no application: they lay out blocks by period
 * and work out which block a moment falls in.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/storage/Deployment.h"
#include "framework/FrameworkTest.h"
#include "framework/time/CastleTime.h"
#include "framework/time/TimeConfiguration.h"
#include "platform/desktop/UdpDatagrams.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Velomark::TimeManager::TimeConfiguration;
using Velomark::TimeManager::TimeManagementUI;

/// A time server on a free loopback port that answers each request with the bytes it is given, or not at all.
class LoopbackTimeServer {
public:
    // Port 0 lets the system pick a free port, and getsockname then tells which one. The socket is
    // bound before the thread starts, so a request that arrives early waits in the socket.
    explicit LoopbackTimeServer(std::vector<uint8_t> reply) : reply_(std::move(reply)) {
        socket_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) < 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) < 0)
            throw std::runtime_error("Could not open a loopback port");
        port_ = ntohs(address.sin_port);
        // Started last, since Serve reads the socket and the reply as soon as it runs.
        thread_ = std::thread([this] { Serve(); });
    }
    // Shutting the socket down comes before the join, which would otherwise wait on a thread still
    // blocked in recvfrom when no request ever came. The thread has to be joined, as destroying a
    // joinable std::thread ends the program.
    ~LoopbackTimeServer() {
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
        thread_.join();
    }

    int Port() const { return port_; }
    /// The first request's bytes, once it has come.
    std::vector<uint8_t> request;

private:
    void Serve() {
        std::vector<uint8_t> bytes(1500);
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const ssize_t length =
            recvfrom(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        // Also the way out when the socket is shut down without a request.
        if (length <= 0) return;
        bytes.resize(size_t(length));
        // Stored before the reply goes out, so a test that has received its answer finds the
        // request complete.
        request = bytes;
        if (!reply_.empty()) sendto(socket_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
    }

    std::vector<uint8_t> reply_;
    int socket_ = -1, port_ = 0;
    std::thread thread_;
};

// An SNTP reply carries its transmit time in bytes 40 to 47; the rest stays zero. A size of 47
// takes only seven of the eight bytes. The test for more than 40 keeps the unsigned subtraction
// from wrapping for short replies.
std::vector<uint8_t> ReplyWith(std::array<uint8_t, 8> transmitTime, size_t size = 48) {
    std::vector<uint8_t> reply(size);
    std::copy_n(transmitTime.begin(), std::min<size_t>(8, size > 40 ? size - 40 : 0), reply.begin() + 40);
    return reply;
}

class TimeSources : public FrameworkTest {
protected:
    TimeSources() { app.AllPorts().Provide<engine::Datagrams>(std::make_shared<platform::UdpDatagrams>()); }

    // Call this before asking for the time. Both server settings point to the loopback address, so
    // whichever one is tried reaches the test's server.
    static void UseServer(const LoopbackTimeServer& server) {
        engine::Deployment().Override("timeServerPort", std::to_string(server.Port()));
        engine::Deployment().Override("googleTimeServer", "127.0.0.1");
        engine::Deployment().Override("ntpTimeServer", "127.0.0.1");
    }
};

TEST_F(TimeSources, ReadsTheTransmitTimeOfAnSntpReplyOverUdp) {
    LoopbackTimeServer server(ReplyWith({0xE8, 0, 0, 0, 0x80, 0, 0, 0}));
    UseServer(server);
    // The first four bytes are whole seconds, 0xE8000000 = 3,892,314,112, and the last four a
    // fraction of 2^32, where 0x80000000 is half a second. The result is in milliseconds.
    EXPECT_EQ(CastleTime::NetTime("127.0.0.1"), 3'892'314'112'500.0);
    ASSERT_EQ(server.request.size(), 48U);
    EXPECT_EQ(server.request[0], 0x1B);
    EXPECT_TRUE(std::all_of(server.request.begin() + 1, server.request.end(), [](uint8_t byte) { return byte == 0; }));
    EXPECT_TRUE(Logged("Time pulled from 127.0.0.1"));
}

TEST_F(TimeSources, CountsAShortReplyOrNoneAsAFailedExchange) {
    // 47 bytes is one short of a full reply. Size 0 makes the server stay silent, so the call has
    // to give up waiting by itself.
    for (const size_t size : {size_t(47), size_t(0)}) {
        LoopbackTimeServer server(ReplyWith({0xE8, 0, 0, 0, 0x80, 0, 0, 0}, size));
        UseServer(server);
        // Cleared so that the failure logged for the first size cannot satisfy the check for the
        // second.
        lines.clear();
        EXPECT_EQ(CastleTime::NetTime("127.0.0.1"), CastleTime::kNoAnswer) << size;
        EXPECT_TRUE(Logged("Could not get 127.0.0.1 time")) << size;
    }
}

TEST_F(TimeSources, TakesTheServersTimeAsLocalTimeOnceOneAnswers) {
    // 2030-01-01 17:00:00 UTC is 4,102,506,000 s after 1900.
    LoopbackTimeServer server(ReplyWith({0xF4, 0x87, 0x46, 0x10, 0, 0, 0, 0}));
    UseServer(server);
    CastleTime::Init();
    EXPECT_TRUE(Logged("Time pulled from the internet!"));
    // 17:00 UTC is expected as 12:00, so local time in these tests is five hours behind UTC.
    EXPECT_EQ(CastleTime::CurrentTime(), DateTime(2030, 1, 1, 12));
}

// 07:59 still belongs to the day before, and 08:00 begins the new one. Today is compared with the
// engine's own calendar date, without that shift.
TEST_F(TimeSources, StartsTheDayAtEightForDayButNotForToday) {
    for (const auto& [hour, minute, dayShift] : {std::tuple{7, 59, -1}, {8, 0, 0}}) {
        const DateTime at(2030, 1, 2, hour, minute);
        CastleTime::SetSimulatedTime(at);
        EXPECT_EQ(CastleTime::Day(), int(at.Date().ToOADate()) + dayShift) << hour << ":" << minute;
    }
    EXPECT_EQ(CastleTime::Today(), int(engine::Now().Date().ToOADate()));
}

// Blocks are counted through the periods in the order they are stored: Day holds 0 to 9 and Night
// 10 to 23. Indexes outside that range give `none`, and a period that is not in the list has 0
// blocks.
TEST(DayCycle, FindsThePeriodOfABlockInStoredOrder) {
    TimeConfiguration config;
    config.colorByPeriod = {{eDayPeriods::Day, TimeManagementUI{.blocksOnDay = 10}},
                            {eDayPeriods::Night, TimeManagementUI{.blocksOnDay = 14}}};
    for (const auto& [index, expected] : {std::pair{0, eDayPeriods::Day},
                                          {9, eDayPeriods::Day},
                                          {10, eDayPeriods::Night},
                                          {23, eDayPeriods::Night},
                                          {24, eDayPeriods::none},
                                          {-1, eDayPeriods::none}})
        EXPECT_EQ(config.GetPeriobByBlockIndex(index), expected) << index;
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Night), 14);
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Dusk), 0);
}

// A day is filled up to 24 blocks but never cut: 20 blocks get 4 fillers, 30 get none. The fillers
// follow the last real block, which is why index blocks - 1 is still Night.
TEST(DayCycle, FillsAShortDayWithGreyBlocks) {
    TimeConfiguration config;
    for (const auto& [blocks, expectedFillers] : {std::pair{20, 4}, {30, 0}}) {
        config.colorByPeriod = {{eDayPeriods::Day, TimeManagementUI{.blocksOnDay = blocks / 2}},
                                {eDayPeriods::Night, TimeManagementUI{.blocksOnDay = blocks - blocks / 2}}};
        const auto day = config.GetArrangedTimeDay();
        ASSERT_EQ(day.size(), size_t(blocks + expectedFillers)) << blocks;
        EXPECT_EQ(day.front().ownerPeriod, eDayPeriods::Day);
        EXPECT_EQ(day[size_t(blocks - 1)].ownerPeriod, eDayPeriods::Night);
        const auto fillers = std::count_if(day.begin(), day.end(), [](const TimeManagementUI& block) {
            return block.ownerPeriod == eDayPeriods::none && block.textColor.r == 0.5f;
        });
        EXPECT_EQ(fillers, expectedFillers) << blocks;
    }
}

TEST(DayCycle, CountsBlocksFromTheTurnOfTheMillennium) {
    TimeConfiguration config;
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2030, 5, 6, 17, 59)), 17);
    // This is an hour and a half before 2000 began. The part hour is dropped towards zero, giving
    // -1, and the sign is kept instead of wrapping to the end of a day.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 22, 30)), -1);
    // With no day length the count is not wrapped into a day: 01:00 on the second day is 24 + 1 =
    // 25.
    config.dayDuration = 0;
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 1)), 25);
}

// The arranged size equals dayDuration only if the asset's periods do not add up to more than one
// day, as surplus blocks are kept.
TEST(DayCycle, ReadsTheGamesAssetInTheOrderOfTheDay) {
    TimeConfiguration config = TimeConfiguration::Load("TimeConfig/TimeConfig");
    ASSERT_FALSE(config.colorByPeriod.empty());
    EXPECT_EQ(config.GetArrangedTimeDay().size(), size_t(config.dayDuration));
    EXPECT_EQ(config.GetPeriobByBlockIndex(12), eDayPeriods::Day);
}

}  // namespace
