#pragma once

#include <memory>
#include <vector>

#include "engine/ports/Web.h"

namespace platform {

/// Web requests through libcurl: HTTP and HTTPS only, also after a redirect, with certificates checked.
class CurlWeb : public engine::Web {
public:
    CurlWeb();
    ~CurlWeb() override;

    void Start(const engine::WebRequest& request, std::function<void(engine::WebReply)> onDone) override;
    void Poll() override;
    bool IsBusy() const override { return !transfers_.empty(); }

private:
    class Transfer;

    void Advance();

    std::shared_ptr<void> multi_;  // made for the first request
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
