/*
 * Builds GET, POST and PATCH requests and passes them all through Send, which binds the reply to
 * this component. GET carries its parameters in the address, while the other two carry form
 * sections or fields.
 */
#include "framework/web/HttpRequestCore.h"

#include "engine/net/WebClient.h"

namespace Velomark::Http {
namespace {

using engine::WebFields;
using engine::WebRequest;

// A PATCH is built as a POST and only its method changed, so both encode their forms in the same
// way.
WebRequest AsPatch(WebRequest post) {
    post.method = "PATCH";
    return post;
}

}  // namespace

std::string HttpRequestCore::ProcessParameters(const WebFields& parameters) {
    return parameters.empty() ? "" : "?" + engine::EncodeFields(parameters);
}

// The question mark is added without looking for one in `url`, so an address with a query of its
// own must come without parameters.
void HttpRequestCore::HTTPGET(const std::string& url, const WebFields& parameters, OnReply action) {
    // An empty address must stay empty, so that the request fails at once.
    Send(WebRequest::Get(url.empty() ? url : url + ProcessParameters(parameters)), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const Sections& sections, OnReply action) {
    Send(WebRequest::PostMultipart(url, sections), std::move(action));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const WebFields& form, OnReply action) {
    Send(WebRequest::PostForm(url, form), std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const Sections& sections, OnReply action) {
    Send(AsPatch(WebRequest::PostMultipart(url, sections)), std::move(action));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const WebFields& form, OnReply action) {
    Send(AsPatch(WebRequest::PostForm(url, form)), std::move(action));
}

void HttpRequestCore::Send(const WebRequest& request, OnReply action) {
    // A caller that does not care about the reply must still pass an action, or even a POST is
    // dropped silently.
    if (action) engine::SendWebRequest(request, {this, std::move(action)});
}

}  // namespace Velomark::Http
