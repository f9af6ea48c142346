#pragma once

#include <string>

#include "engine/core/Resettable.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/web/RewardResponse.h"

/// A redeem-code field: a code goes to the rewards service, and, when that has no rewards for it, to the cheat
/// server as a remote cheat. Results reach every live field through two process-wide events.
class HttpPasswordRequest : public engine::Component {
public:
    /// With the rewards reply, or null for a remote cheat.
    using SuccessCheatEvent = engine::Event<const Velomark::Http::RewardResponse*>;
    /// Always with null.
    using FailCheatEvent = engine::Event<const Velomark::Http::RewardResponse*>;

    engine::Ref<ui::Button> _acceptButton;
    engine::Ref<ui::InputField> _inputField;

    static inline engine::Resettable<SuccessCheatEvent> OnSuccessCheat;
    static inline engine::Resettable<FailCheatEvent> OnFailCheat;
    engine::Event<> OnRequestStart, OnRequestError;
    Velomark::Http::OnRewardResponse OnRequestSuccess;

    /// The rewards endpoint; empty when the deployment names no rewards host.
    static std::string RewardsURL();

    std::string inputText() const;
    void inputText(std::string_view text);

    /// Sends the field's code, when there is one and a web-request component to send it.
    void OnButtonClick();
    /// "code parameters": claims the code, lower-cased, with its parameters cleaned.
    static void RedeemCheat(const std::string& code);
    static void CallVeloCheat(const std::string& cheat, const std::string& parameters);

    /// A leading code of letters, digits, "ñ", "-", "_" or "@", then blanks and the parameters; else all is code.
    static void SplitCode(const std::string& text, std::string& code, std::string& parameter);

protected:
    void Awake() override { Created(); }
    /// The creation step, which the game's controller replaces.
    virtual void Created();

private:
    void OnSuccess(const Velomark::Http::RewardResponse* reply);
    void OnError(const Velomark::Http::RewardResponse* reply);
};
