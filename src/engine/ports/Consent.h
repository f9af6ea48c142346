#pragma once

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The consent-management service.
class Consent {
public:
    virtual ~Consent() = default;

    virtual ConsentStatus Status() const = 0;
};

}  // namespace engine
