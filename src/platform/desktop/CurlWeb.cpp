/*
 * Sends web requests through libcurl, loaded at run time, and hands each reply to its callback
 * from Poll. Start wraps a request in a Transfer, which owns one easy handle and joins the shared
 * multi handle. A request that fails at once waits in the same list, so its callback also comes
 * from Poll and not from inside Start. Each Poll lets curl do what work is ready, turns its
 * completion messages into replies and then calls out. Nothing here is locked, so Start and Poll
 * belong on one thread.
 */
#include "platform/desktop/CurlWeb.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"

namespace platform {
namespace {

using engine::WebReply;
using engine::WebRequest;
using engine::WebResult;

constexpr long kMaxRedirects = 10;
// Set for the first address and for redirects alike, so a server cannot send the transfer on to
// another scheme such as file.
constexpr const char* kProtocols = "http,https";

/// libcurl's functions. The library, with the dozens of libraries that it needs, is opened at the first request that
/// goes out rather than with the game, whose start it would slow down.
struct Curl {
    // decltype does not evaluate its operand, so the header supplies the signatures without the
    // program linking against the library.
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    // Variadic: each argument must have exactly the type that its option reads, hence 1L and the
    // casts to curl_off_t below.
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

/// Null when the library is missing or cannot start.
const Curl* OpenCurl() {
    // Runs once; a failure is remembered as well and not tried again. The library stays open after
    // success, since the pointers lead into it.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        bool isComplete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            // One missing function makes the whole library count as missing, so callers need not
            // test single pointers.
            isComplete = isComplete && function;
        };
        Curl found{};
        find(found.easy_init, "curl_easy_init");
        find(found.easy_cleanup, "curl_easy_cleanup");
        find(found.easy_setopt, "curl_easy_setopt");
        find(found.easy_getinfo, "curl_easy_getinfo");
        find(found.easy_nextheader, "curl_easy_nextheader");
        find(found.easy_strerror, "curl_easy_strerror");
        find(found.multi_init, "curl_multi_init");
        find(found.multi_cleanup, "curl_multi_cleanup");
        find(found.multi_add_handle, "curl_multi_add_handle");
        find(found.multi_remove_handle, "curl_multi_remove_handle");
        find(found.multi_perform, "curl_multi_perform");
        find(found.multi_info_read, "curl_multi_info_read");
        find(found.multi_strerror, "curl_multi_strerror");
        find(found.slist_append, "curl_slist_append");
        find(found.slist_free_all, "curl_slist_free_all");
        const auto globalInit = reinterpret_cast<decltype(&curl_global_init)>(dlsym(library, "curl_global_init"));
        // The global start comes last, and only with a complete set of functions.
        if (!isComplete || !globalInit || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return found;
    }();
    return curl ? &*curl : nullptr;
}

// The length 3 is given because the set itself contains a NUL, which would otherwise end it. A NUL
// counts as a break since curl reads these texts as C strings and would stop there.
bool BreaksLine(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) != std::string_view::npos; }

/// Why a request cannot be sent, or null.
const char* Objection(const WebRequest& request) {
    const std::string url = engine::ToLower(request.url);
    if (url.empty()) return "No address is set";
    if ((!url.starts_with("http://") && !url.starts_with("https://")) || BreaksLine(url)) return "Not a web address";
    if (!std::all_of(request.method.begin(), request.method.end(), engine::IsLetter)) return "Malformed method";
    // Each header is sent as a line of its own, so a break inside a value would begin another
    // header.
    for (const auto& [name, value] : request.headers)
        if (BreaksLine(name) || BreaksLine(value)) return "Malformed header";
    return nullptr;
}

}  // namespace

/// One request, from its start until its reply is handed over.
class CurlWeb::Transfer {
public:
    /// Without the library, or with an objection to the request, it fails at once.
    Transfer(const Curl* curl, CURLM* multi, const WebRequest& request, std::function<void(WebReply)> onDone)
        : curl_(curl), multi_(multi), maxBodyBytes_(request.maxReplyBytes), onDone_(std::move(onDone)) {
        // The first objection wins. The request is checked before the library, because Start
        // passes a null curl for a bad request and the reply should name the real reason.
        const char* objection = Objection(request);
        if (!objection && !curl_) objection = "The web library cannot be loaded";
        if (!objection) easy_ = curl_->easy_init();
        if (!objection && !easy_) objection = "Out of memory";
        if (objection) {
            Fail(objection);
            return;
        }
        SetConnection(request);
        SetContent(request);
        // After a refusal the handle is still owned here and is freed by the destructor; the
        // failed reply goes out with the next Poll.
        if (const CURLMcode code = curl_->multi_add_handle(multi_, easy_)) Fail(curl_->multi_strerror(code));
    }

    // Curl holds this object's address for Receive and for CURLINFO_PRIVATE, so a transfer must
    // stay where it was made; the list therefore keeps pointers.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The easy handle leaves the multi handle before it is freed, so the multi handle must still
    // exist. Curl does not copy the header list, which is why that goes last. Destroying an
    // unfinished transfer ends it without calling onDone.
    ~Transfer() {
        if (!easy_) return;
        curl_->multi_remove_handle(multi_, easy_);
        curl_->easy_cleanup(easy_);
        curl_->slist_free_all(headers_);
    }

    bool IsDone() const { return reply_.IsDone(); }
    // Moves the reply out, so it can be called only once.
    void HandOver() { onDone_(std::move(reply_)); }

    void Finish(CURLcode code) {
        // Tested before the code, because a stop by Receive reaches curl as a mere write error.
        if (isTooLong_ || code == CURLE_FILESIZE_EXCEEDED)
            return Fail(fmt::format("The reply is longer than {} bytes", maxBodyBytes_));
        if (code != CURLE_OK) return Fail(curl_->easy_strerror(code));
        long status = 0;
        curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        reply_.status = static_cast<int>(status);
        // Redirects have been followed by now. A 404 becomes a ProtocolError with the text "HTTP
        // 404" and keeps its body, while 204 is a success.
        reply_.result = status < 400 ? WebResult::Success : WebResult::ProtocolError;
        if (!reply_.Succeeded()) reply_.error = fmt::format("HTTP {}", status);
        // The -1 selects the last response, so after a redirect only the final answer's headers
        // are kept. A repeated name gives one entry for each occurrence.
        for (curl_header* header = nullptr; (header = curl_->easy_nextheader(easy_, CURLH_HEADER, -1, header));)
            reply_.headers.emplace_back(header->name, header->value);
    }

private:
    // Replaces the whole reply, so a partly received body is dropped.
    void Fail(std::string error) { reply_ = {.result = WebResult::ConnectionError, .error = std::move(error)}; }

    void SetConnection(const WebRequest& request) {
        curl_->easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_->easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_->easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_->easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_->easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl_->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Rounded up, because curl takes 0 as no limit: 0.0004 seconds becomes 1 ms and not 0.
        curl_->easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request.timeoutSeconds * 1000)));
        curl_->easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        // A declared length over the limit ends the transfer before its body; the body is counted as it comes too.
        curl_->easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
        curl_->easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Receive);
        curl_->easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_->easy_setopt(easy_, CURLOPT_PRIVATE, this);
    }

    void SetContent(const WebRequest& request) {
        headers_ =
            curl_->slist_append(headers_, "Expect:");  // or a large body waits for a go-ahead that few servers send
        for (const auto& [name, value] : request.headers)
            headers_ = curl_->slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        curl_->easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // A GET goes out without a body, even if the request holds one.
        if (request.method == "GET") return;
        // The size has to be set before the copy, or curl would measure the body as a C string and
        // cut it at the first NUL. The copy is needed because the request belongs to the caller
        // and may be gone after Start.
        curl_->easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_->easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Setting post fields makes the request a POST; for PUT and others only the verb is
        // replaced.
        if (request.method != "POST") curl_->easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* destination) {
        auto& transfer = *static_cast<Transfer*>(destination);
        std::string& body = transfer.reply_.body;
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken, while 20 are refused. Returning 0 for a non-empty
        // block makes curl end the transfer.
        if (count > transfer.maxBodyBytes_ - body.size()) {
            transfer.isTooLong_ = true;
            body.clear();
            body.shrink_to_fit();
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    const Curl* curl_;
    CURLM* multi_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    size_t maxBodyBytes_;
    bool isTooLong_ = false;
    WebReply reply_;
    std::function<void(WebReply)> onDone_;
};

CurlWeb::CurlWeb() = default;
CurlWeb::~CurlWeb() = default;

void CurlWeb::Start(const WebRequest& request, std::function<void(WebReply)> onDone) {
    // A bad request does not cause the library to be loaded.
    const Curl* curl = Objection(request) ? nullptr : OpenCurl();
    if (curl && !multi_) multi_ = {curl->multi_init(), curl->multi_cleanup};
    transfers_.push_back(std::make_unique<Transfer>(curl, multi_.get(), request, std::move(onDone)));
}

void CurlWeb::Poll() {
    if (!IsBusy()) return;
    Advance();
    // The finished ones leave the list first, because a callback may start the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Moving a transfer out leaves a null pointer behind, which the erase below removes. The
    // finished ones live until all the callbacks have returned.
    for (auto& transfer : transfers_)
        if (transfer->IsDone()) finished.push_back(std::move(transfer));
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->HandOver();
}

// Does not wait for the network, so transfers move on only as often as Poll is called.
void CurlWeb::Advance() {
    if (!multi_) return;  // only the requests that failed at once
    // Not null here, since the multi handle is made only after the library has opened.
    const Curl* curl = OpenCurl();
    int count = 0;
    curl->multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl->multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        // Leads from curl's handle back to the Transfer that set itself as CURLOPT_PRIVATE.
        curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace platform
