/*
 * Hands each call to the running application's record, which drops it unless recording has begun.
 */
#include "platform/standins/CallRecord.h"

#include "engine/scene/Application.h"

namespace platform {

void CallRecord::Add(ServiceCall call) {
    if (isRecording_) calls_.push_back(std::move(call));
}

void RecordCall(std::string service, std::string call, std::initializer_list<engine::Json::Member> args) {
    engine::App().Service<CallRecord>().Add({std::move(service), std::move(call), engine::Json::Object(args)});
}

}  // namespace platform
