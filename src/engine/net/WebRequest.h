#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values in order, repeats allowed: a form, a query or a set of headers.
using WebFields = std::vector<std::pair<std::string, std::string>>;

/// One part of a multipart form: a field, or a file when it has a file name.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName = {};
    std::string contentType = {};
};

/// The most bytes that a reply's body may hold: far more than any answer of the services, whose replies are read
/// whole, kept and logged. A longer one fails as a connection error, as if the server could not be reached.
inline constexpr size_t kMaxReplyBytes = size_t{4} << 20;
/// The same for the download of a picture, which may be larger.
inline constexpr size_t kMaxPictureReplyBytes = size_t{24} << 20;

/// What to send. For a PATCH, make a POST and change its `method`.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    WebFields headers;
    std::string body;
    float timeoutSeconds = 0;  ///< 0 sets no limit
    size_t maxReplyBytes = kMaxReplyBytes;

    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, std::string body, std::string contentType);
    static WebRequest PostForm(std::string url, const WebFields& form);
    static WebRequest PostMultipart(std::string url, const std::vector<FormSection>& sections);
};

/// `ProtocolError` is an answer with a status of 400 or more; `ConnectionError` is no complete answer at all, or one
/// longer than the request's `maxReplyBytes`.
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError };

/// How a request ended.
struct WebReply {
    WebResult result = WebResult::InProgress;
    int status = 0;
    std::string body;
    WebFields headers;
    std::string error;  ///< empty on success

    bool IsDone() const { return result != WebResult::InProgress; }
    bool Succeeded() const { return result == WebResult::Success; }
    /// The value of a header, named in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;
};

/// Writes every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncode(std::string_view text);
/// "a=1&b=x%20y", for a query or a form body.
std::string EncodeFields(const WebFields& fields);

}  // namespace engine
