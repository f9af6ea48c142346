/*
 * Answers the game's cheat and reward requests from a table of set replies and records each
 * request for the test to look at. The constructor starts the loopback server and points both
 * service addresses at it, so a test sets its replies and then starts the hub. Handlers run on the
 * server's threads, so replies_ and seen_ are touched only under mutex_.
 */
#include "support/CheatServer.h"

#include "engine/core/Strings.h"

namespace {

// Keeps the order and any duplicates, which a map would lose. "a=1&b" gives ("a", "1") and ("b",
// "").
std::vector<std::pair<std::string, std::string>> DecodeFields(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (text.empty()) return fields;
    for (const std::string& pair : engine::Split(text, '&')) {
        const size_t equals = pair.find('=');
        fields.emplace_back(
            httplib::detail::decode_url(pair.substr(0, equals), true),
            equals == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(equals + 1), true));
    }
    return fields;
}

}  // namespace

std::vector<std::string> SeenRequest::Names() const {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

// The first of several equal names wins. "(absent)" tells a missing field from one sent empty.
std::string SeenRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return "(absent)";
}

CheatServerTest::CheatServerTest() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    // The handlers are in place before Start, which begins to listen at once.
    server.Get(".*", handle).Post(".*", handle);
    const std::string address = server.Start();
    options.settings["cheatServer"] = address;
    options.settings["rewardsServer"] = address;
}

void CheatServerTest::Handle(const httplib::Request& request, httplib::Response& response) {
    const size_t query = request.target.find('?');
    SeenRequest seen{request.method, request.target.substr(0, query), {}};
    seen.fields = DecodeFields(
        request.method == "GET" ? (query == std::string::npos ? "" : request.target.substr(query + 1)) : request.body);
    std::lock_guard lock(mutex_);
    seen_.push_back(seen);
    // Replies under kBase are stored without it, as "/game/devices"; other paths, such as
    // "/api/claimV2/", are looked up whole. The recorded path keeps its base.
    const std::string path =
        request.path.starts_with(kBase) ? request.path.substr(std::string_view(kBase).size()) : request.path;
    const Reply reply = replies_.contains(path) ? replies_[path] : Reply{};
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

void CheatServerTest::Answer(const std::string& path, std::string body, int status) {
    std::lock_guard lock(mutex_);
    replies_[path] = {std::move(body), status};
}

void CheatServerTest::AnswerRewards(std::string body, int status) { Answer("/api/claimV2/", std::move(body), status); }

void CheatServerTest::StartHub() {
    StartWith([](engine::Object& root) { scenes::AddFrameworkHub(root); });
}

size_t CheatServerTest::RequestCount() {
    std::lock_guard lock(mutex_);
    return seen_.size();
}

// `count` runs from the first request of the test, not from the last wait, and must be at least 1.
SeenRequest CheatServerTest::WaitForRequest(size_t count) {
    WaitUntil([&] { return RequestCount() >= count; }, "a request", 5);
    Wait(0.2);  // for the reply to come back and be handled
    // Locked only after the waits: RequestCount and the handlers need the same mutex, which is not
    // recursive.
    std::lock_guard lock(mutex_);
    return seen_[count - 1];
}
