/*
 * Builds a mailto link from the deployment settings and the device facts, and passes it to the
 * device to open. Subject and body are escaped separately, so that an "&" inside either isn't read
 * as the start of another mail field.
 */
#include "shell/settings/EmailHelp.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/net/WebRequest.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/storage/Deployment.h"
#include "framework/consent/CCPA.h"

namespace {

constexpr int kBatteryDigits = 7;

std::string Body() {
    const engine::Device& device = engine::ThisDevice();
    // Read once, so that year, month and day belong to the same moment even around midnight.
    const engine::DateTime today = engine::Now();
    return fmt::format(
        "The next information will help us understand your issue. You can delete any information that you don't feel "
        "comfortable sharing.\r\n\r\n"
        "Please make sure to check your Spam folder in case you don't hear from us soon.\r\n\r\n"
        "System: {} - {}\r\nBattery Level: {} +\r\nMemory: {}\r\n{} / {} / {}\r\n",
        device.Info().model, device.Info().operatingSystem,
        engine::GeneralText(device.BatteryLevel() * 100, kBatteryDigits), device.Info().memoryMb, today.Year(),
        today.Month(), today.Day());
}

}  // namespace

void EmailHelp::SendEmail() const {
    if (CCPA::isMinor()) return;
    const engine::DeploymentSettings& settings = engine::Deployment();
    const std::string subject = settings.Get("gameTitle") + " - " + settings.Get("applicationVersion");
    engine::ThisDevice().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", settings.Get("supportEmail"),
                                             MyEscapeURL(subject), MyEscapeURL(Body())));
}

std::string EmailHelp::MyEscapeURL(std::string_view url) {
    // The replacement has to follow the encoding: a "%20" put in earlier would have its own
    // percent sign encoded and become "%2520".
    return engine::ReplaceAll(engine::PercentEncode(url), "+", "%20");
}
