#include "platform/desktop/CurlWeb.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace platform {
namespace {

using engine::WebReply;
using engine::WebRequest;
using engine::WebResult;

constexpr size_t kMaxBodyBytes = size_t{64} << 20;
constexpr long kMaxRedirects = 10;
constexpr const char* kProtocols = "http,https";

bool BreaksLine(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) != std::string_view::npos; }

/// Why a request cannot be sent, or null.
const char* Objection(const WebRequest& request) {
    const std::string url = engine::ToLower(request.url);
    if (url.empty()) return "No address is set";
    if ((!url.starts_with("http://") && !url.starts_with("https://")) || BreaksLine(url)) return "Not a web address";
    if (!std::all_of(request.method.begin(), request.method.end(), engine::IsLetter)) return "Malformed method";
    for (const auto& [name, value] : request.headers)
        if (BreaksLine(name) || BreaksLine(value)) return "Malformed header";
    return nullptr;
}

}  // namespace

/// One request, from its start until its reply is handed over.
class CurlWeb::Transfer {
public:
    Transfer(CURLM* multi, const WebRequest& request, std::function<void(WebReply)> onDone)
        : multi_(multi), onDone_(std::move(onDone)) {
        const char* objection = easy_ ? Objection(request) : "Out of memory";
        if (objection) {
            Fail(objection);
            return;
        }
        SetConnection(request);
        SetContent(request);
        if (const CURLMcode code = curl_multi_add_handle(multi_, easy_)) Fail(curl_multi_strerror(code));
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool IsDone() const { return reply_.IsDone(); }
    void HandOver() { onDone_(std::move(reply_)); }

    void Finish(CURLcode code) {
        if (code != CURLE_OK) return Fail(curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        reply_.result = status < 400 ? WebResult::Success : WebResult::ProtocolError;
        if (!reply_.Succeeded()) reply_.error = fmt::format("HTTP {}", status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));)
            reply_.headers.emplace_back(header->name, header->value);
    }

private:
    void Fail(std::string error) { reply_ = {.result = WebResult::ConnectionError, .error = std::move(error)}; }

    void SetConnection(const WebRequest& request) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_.body);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    }

    void SetContent(const WebRequest& request) {
        headers_ =
            curl_slist_append(headers_, "Expect:");  // or a large body waits for a go-ahead that few servers send
        for (const auto& [name, value] : request.headers)
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        if (request.method == "GET") return;
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
        auto& body = *static_cast<std::string*>(destination);
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    WebReply reply_;
    std::function<void(WebReply)> onDone_;
};

CurlWeb::CurlWeb() = default;
CurlWeb::~CurlWeb() = default;

void CurlWeb::Start(const WebRequest& request, std::function<void(WebReply)> onDone) {
    [[maybe_unused]] static const CURLcode kLibrary = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_) multi_ = {curl_multi_init(), curl_multi_cleanup};
    transfers_.push_back(std::make_unique<Transfer>(multi_.get(), request, std::move(onDone)));
}

void CurlWeb::Poll() {
    if (!IsBusy()) return;
    Advance();
    // The finished ones leave the list first, because a callback may start the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_)
        if (transfer->IsDone()) finished.push_back(std::move(transfer));
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->HandOver();
}

void CurlWeb::Advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace platform
