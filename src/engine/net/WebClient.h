#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/net/WebRequest.h"

namespace engine {

/// The reply to a request, filled in when the request ends. A routine can await it. Dropping it cancels nothing.
using WebCall = std::shared_ptr<const WebReply>;

/// Starts a request. It ends at the start of a later frame, and then `onDone` runs if its owner still lives.
///
///     const WebCall call = SendWebRequest(WebRequest::Get(url));
///     AWAIT(call);
///     if (call->Succeeded()) Use(call->body);
WebCall SendWebRequest(const WebRequest& request, Callback<const WebReply&> onDone = {});

}  // namespace engine
