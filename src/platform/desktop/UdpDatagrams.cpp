/*
 * Sends one datagram over IPv4 and waits for one answer. Exchange resolves the host, tries the
 * first address found and owns the socket, while ExchangeOn does the talking. The timeout covers
 * the wait for the answer, not the name lookup.
 */
#include "platform/desktop/UdpDatagrams.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace platform {
namespace {

using Reply = engine::Datagrams::Reply;

Reply ExchangeOn(int socket, const addrinfo& address, std::span<const uint8_t> request, engine::TimeSpan timeout) {
    constexpr size_t kLargestReply = 1500;
    // Connecting a datagram socket sends nothing; it fixes the peer, so datagrams from other
    // addresses are not received.
    if (connect(socket, address.ai_addr, address.ai_addrlen) < 0 || send(socket, request.data(), request.size(), 0) < 0)
        return {.errorCode = errno};

    pollfd waiting{.fd = socket, .events = POLLIN};
    // Fractions of a millisecond are dropped, so 0.9 becomes 0 and does not wait at all.
    const int ready = poll(&waiting, 1, int(timeout.TotalMilliseconds()));
    if (ready <= 0) return {.errorCode = ready == 0 ? ETIMEDOUT : errno};

    std::vector<uint8_t> bytes(kLargestReply);
    // Poll may report a datagram that the system then discards; without this flag recv could block
    // beyond the timeout.
    const ssize_t size = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (size < 0) return {.errorCode = errno};
    bytes.resize(size);
    return {std::move(bytes)};
}

}  // namespace

Reply UdpDatagrams::Exchange(const std::string& host, int port, std::span<const uint8_t> request,
                             engine::TimeSpan timeout) {
    if (host.empty()) return {.errorCode = EDESTADDRREQ};
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found))
        return {.errorCode = failure};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);

    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (handle < 0) return {.errorCode = errno};
    Reply reply = ExchangeOn(handle, *addresses, request, timeout);
    close(handle);
    return reply;
}

}  // namespace platform
