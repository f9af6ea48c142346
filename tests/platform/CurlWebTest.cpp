/*
 * Runs the curl web client against a real HTTP server on the loopback interface and checks what
 * arrives on both sides. The fixture sets up the routes, starts the server and provides the client
 * as the application's Web port, which SendWebRequest then uses. Replies come in while frames run,
 * so a test sends first, lets Settle turn the frames until the port is idle, and only then looks
 * at the result.
 */
#include "platform/desktop/CurlWeb.h"

#include "engine/EngineTest.h"
#include "engine/net/WebClient.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Request = httplib::Request;
using Response = httplib::Response;

// Writes down the request as the server understood it: method, fields, file parts, and the body
// only for raw/bytes. A form field "a b" sent by PATCH comes back as "PATCH a b=...".
void Echo(const Request& request, Response& response) {
    std::string text = request.method;
    for (const auto& [name, value] : request.params) text += fmt::format(" {}={}", name, value);
    for (const auto& [name, part] : request.files) text += fmt::format(" {}({})={}", name, part.filename, part.content);
    if (request.get_header_value("Content-Type") == "raw/bytes") text += " " + request.body;
    response.set_content(text, "text/plain");
}

// Takes the url by value because the caller's string is a temporary, while the routine goes on
// over later frames. What body points to must outlive the routine.
Routine FetchInto(std::string url, std::string* body) {
    const WebCall call = SendWebRequest(WebRequest::Get(url));
    AWAIT(call);
    *body = call->body;
}

class CurlWeb : public EngineTest {
protected:
    CurlWeb() {
        server.Get("/echo", Echo).Post("/echo", Echo).Patch("/echo", Echo);
        server.Get("/redirect", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(500ms); });
        // "bytes" bytes, with their length declared or sent in chunks without one.
        server.Get("/large", [](const Request& in, Response& out) {
            // Shared with the provider below, which is still called after this handler has
            // returned.
            const auto body = std::make_shared<std::string>(std::stoul(in.get_param_value("bytes")), 'x');
            if (!in.has_param("chunked")) return out.set_content(*body, "text/plain");
            // Hands out at most 65,536 bytes a call, starting at the offset reached, and ends the
            // reply once that offset is the full size.
            out.set_chunked_content_provider("text/plain", [body](size_t at, httplib::DataSink& sink) {
                if (at < body->size())
                    return sink.write(body->data() + at, std::min<size_t>(body->size() - at, 1 << 16));
                sink.done();
                return true;
            });
        });
        base = server.Start();
        app.AllPorts().Provide<Web>(std::make_shared<platform::CurlWeb>());
    }

    // Gives up after 10,000 rounds of at least a millisecond each, so a request that hangs ends in
    // a failed expectation rather than a stuck test.
    void Settle() {
        for (int i = 0; i < 10'000 && app.Port<Web>().IsBusy(); ++i) {
            RunFrames();
            std::this_thread::sleep_for(1ms);
        }
    }

    // A call may not be done as soon as it is sent, not even one whose address is useless: the
    // outcome comes with a later frame.
    WebReply Fetch(const WebRequest& request) {
        const WebCall call = SendWebRequest(request);
        EXPECT_FALSE(call->IsDone());
        Settle();
        return *call;
    }

    LoopbackServer server;
    std::string base;
};

}  // namespace

TEST_F(CurlWeb, TheServerReceivesWhatWasSent) {
    // The length of 3 keeps the zero byte, at which a plain literal would end.
    const std::string url = base + "/echo", bytes("a\0b", 3);
    WebRequest patch = WebRequest::PostForm(url, {{"a b", "1&2=é+%"}});
    patch.method = "PATCH";
    // The last case sends a field that reads like the closing line of a multipart body; it has to
    // arrive as content, with the second part intact. The redirect case expects the reply of the
    // page it leads to.
    const std::pair<WebRequest, std::string> cases[] = {
        {WebRequest::Get(url + "?" + EncodeFields({{"q", "x y/#"}})), "GET q=x y/#"},
        {WebRequest::Get(base + "/redirect?to=/echo"), "GET"},
        {patch, "PATCH a b=1&2=é+%"},
        {WebRequest::PostForm(url, {}), "POST"},
        {WebRequest::Post(url, bytes, "raw/bytes"), "POST " + bytes},
        {WebRequest::PostMultipart(url, {{"a", "\r\n--form-boundary-00000000--"}, {"b", "2", "b.txt"}}),
         "POST a()=\r\n--form-boundary-00000000-- b(b.txt)=2"},
    };
    for (const auto& [request, expected] : cases) {
        const WebReply reply = Fetch(request);
        EXPECT_TRUE(reply.Succeeded()) << reply.error;
        EXPECT_EQ(reply.body, expected);
        EXPECT_EQ(reply.Header("content-type"), "text/plain");
    }
}

TEST_F(CurlWeb, TellsARefusalFromAFailureToConnect) {
    const WebReply missing = Fetch(WebRequest::Get(base + "/missing"));
    EXPECT_EQ(missing.result, WebResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);

    // The server takes 500 ms to answer and this request waits for 50. The other one's header
    // value holds a line break, which would start a second header, B.
    WebRequest slow = WebRequest::Get(base + "/slow"), forged = WebRequest::Get(base + "/echo");
    slow.timeoutSeconds = 0.05f;
    forged.headers = {{"A", "1\r\nB: 2"}};
    for (const WebRequest& request :
         {WebRequest::Get(""), WebRequest::Get("http://127.0.0.1:1/"), slow, forged,
          WebRequest::Get("file:///etc/hostname"), WebRequest::Get(base + "/redirect?to=file:///etc/hostname")}) {
        const WebReply reply = Fetch(request);
        EXPECT_EQ(reply.result, WebResult::ConnectionError) << request.url;
        EXPECT_NE(reply.error, "");
    }
}

TEST_F(CurlWeb, RepliesReachRoutinesAndLivingOwnersOnly) {
    const WebRequest request = WebRequest::Get(base + "/echo");
    std::string awaited;
    // The second request is sent from within the reply to the first, so Settle has to see both
    // through before awaited is filled.
    SendWebRequest(request, {app, [&](const WebReply&) { StartTask(app, FetchInto(base + "/echo", &awaited)); }});
    {
        // The owner is gone before any frame has run, so its reply must be dropped without a call.
        const Tracked shortLived;
        SendWebRequest(request, {shortLived, [](const WebReply&) { ADD_FAILURE(); }});
    }
    Settle();
    EXPECT_EQ(awaited, "GET");
    SendWebRequest(request);  // still under way when the application ends
}

TEST_F(CurlWeb, AReplyLongerThanItsLimitFailsAsAnUnreachableServerWould) {
    struct Case {
        size_t bytes, limit;
        bool isChunked, succeeds;
    };
    // A reply of exactly the limit passes and one byte more fails, whether the length is declared
    // up front or shows only as the chunks come in. A failed reply keeps none of the bytes already
    // received.
    constexpr size_t kMost = kMaxReplyBytes, kPicture = kMaxPictureReplyBytes;
    for (const auto [bytes, limit, isChunked, succeeds] :
         {Case{kMost, kMost, false, true}, Case{kMost, kMost, true, true}, Case{kMost + 1, kMost, false, false},
          Case{kMost + 1, kMost, true, false}, Case{kMost + 1, kPicture, false, true},
          Case{kPicture + 1, kPicture, true, false}}) {
        WebRequest request =
            WebRequest::Get(fmt::format("{}/large?bytes={}{}", base, bytes, isChunked ? "&chunked" : ""));
        request.maxReplyBytes = limit;
        const WebReply reply = Fetch(request);
        SCOPED_TRACE(fmt::format("{} bytes{} for a limit of {}", bytes, isChunked ? " in chunks" : "", limit));
        EXPECT_EQ(reply.result, succeeds ? WebResult::Success : WebResult::ConnectionError);
        EXPECT_EQ(reply.body.size(), succeeds ? bytes : 0);
        EXPECT_EQ(reply.error, succeeds ? "" : fmt::format("The reply is longer than {} bytes", limit));
    }
    EXPECT_EQ(WebRequest::Get(base).maxReplyBytes, kMaxReplyBytes) << "every request has the limit";
}
