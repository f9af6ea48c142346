#include "engine/net/WebClient.h"

#include "engine/ports/Web.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

/// The web port, polled once a frame from its first use on.
struct PolledWeb {
    PolledWeb() {
        App().On(Phase::Input).Add(App(), [this] { port.Poll(); });
    }

    Web& port = App().Port<Web>();
};

}  // namespace

WebCall SendWebRequest(const WebRequest& request, Callback<const WebReply&> onDone) {
    auto call = std::make_shared<WebReply>();
    App().Service<PolledWeb>().port.Start(request, [call, onDone = std::move(onDone)](WebReply reply) {
        *call = std::move(reply);
        onDone(*call);
    });
    return call;
}

}  // namespace engine
