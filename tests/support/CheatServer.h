#pragma once

#include <mutex>

#include "scenes/framework/FrameworkHub.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

/// One request as the loopback server saw it: the fields of its form or query in the order sent.
struct SeenRequest {
    std::string method, path;
    std::vector<std::pair<std::string, std::string>> fields;

    std::vector<std::string> Names() const;
    std::string Field(std::string_view name) const;
};

/// The framework hub alone, with the cheat server and the rewards service on loopback. Each path answers with what
/// `Answer` last set for it, or with an empty reply.
class CheatServerTest : public Journey {
protected:
    struct Reply {
        std::string body;
        int status = 200;
    };

    CheatServerTest();

    /// For a path under the cheat server's base, as "/game/devices".
    void Answer(const std::string& path, std::string body, int status = 200);
    void AnswerRewards(std::string body, int status = 200);
    void StartHub();
    /// Waits until the server has seen that many requests in all, and gives the last.
    SeenRequest WaitForRequest(size_t count = 1);
    size_t RequestCount();

    static constexpr const char* kBase = "/api/v2/cheats";
    LoopbackServer server;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<SeenRequest> seen_;
};
