#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace platform {

/// One thing that the game asked of an outside service.
struct ServiceCall {
    std::string service;  ///< ads offerwall analytics attribution consent store notifications haptics audio system
    std::string call;
    engine::Json args;

    engine::Json ToJson() const { return engine::Json::Object({{"service", service}, {"call", call}, {"args", args}}); }
};

/// The calls that the stand-ins have received. Nothing is kept until somebody asks for it with `Begin`.
class CallRecord {
public:
    void Begin() { isRecording_ = true; }
    void Add(ServiceCall call);
    /// The calls since the last time, oldest first.
    std::vector<ServiceCall> Take() { return std::exchange(calls_, {}); }

private:
    bool isRecording_ = false;
    std::vector<ServiceCall> calls_;
};

/// Adds to the running application's record: `RecordCall("ads", "show", {{"placement", name}})`.
void RecordCall(std::string service, std::string call, std::initializer_list<engine::Json::Member> args = {});

}  // namespace platform
