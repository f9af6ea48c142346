#pragma once

#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "framework/hub/SceneSearch.h"

namespace Velomark::Http {

/// Sends one web request for each call, and hands the reply, good or bad, to `action`. Without an action nothing is
/// sent; once this component is gone no action runs.
class HttpRequestCore : public engine::Component {
public:
    using OnReply = engine::Callback<const engine::WebReply&>;
    using Sections = std::vector<engine::FormSection>;

    /// Null when the loaded scenes hold none.
    static engine::Ref<HttpRequestCore> Instance() { return RegisteredOrFound(instance); }
    /// "?a=1&b=x%20y", or nothing for no parameters.
    static std::string ProcessParameters(const engine::WebFields& parameters);

    void HTTPGET(const std::string& url, OnReply action) { HTTPGET(url, {}, std::move(action)); }
    void HTTPGET(const std::string& url, const engine::WebFields& parameters, OnReply action);
    void HTTPPOST(const std::string& url, const Sections& sections, OnReply action);
    void HTTPPOST(const std::string& url, const engine::WebFields& form, OnReply action);
    void HTTPPATCH(const std::string& url, const Sections& sections, OnReply action);
    void HTTPPATCH(const std::string& url, const engine::WebFields& form, OnReply action);

private:
    static inline engine::Ref<HttpRequestCore> instance;

    void Send(const engine::WebRequest& request, OnReply action);
};

}  // namespace Velomark::Http
