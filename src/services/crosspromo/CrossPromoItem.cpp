/*
 * Takes one view through preparing, showing and hiding. SetData has to succeed before ShowItem
 * does anything; ShowItem then activates the object, reports the impression and triggers the entry
 * animation. HideItem closes at once or hands over to a routine that waits for the exit animation.
 * `_isShowing` stays true until the closing is complete, and `_showDirection` carries the way in
 * over to the way out.
 */
#include "services/crosspromo/CrossPromoItem.h"

#include "engine/core/Log.h"
#include "engine/ports/Device.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PersistentFiles.h"
#include "framework/web/HttpRequestCore.h"
#include "services/crosspromo/CrossPromoMediaCache.h"

namespace VelomarkCrossPromo {

bool CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    _adApp = app;
    _adMedia = media;
    const std::string path = MediaCache::PathOf(app.id, media.filename);
    const std::optional<std::string> bytes = engine::files::Read(path);
    // A missing file and bytes that can't be decoded both end as an empty sprite, so one check
    // covers them. On failure `promoImage` keeps its earlier picture, but ShowItem refuses to show
    // it.
    engine::Sprite sprite = bytes ? engine::DecodeSprite(*bytes) : engine::Sprite();
    _isLoaded = bool(sprite);
    if (!_isLoaded)
        engine::log::Warning("[CrossPromo] failed to load texture from {}/{}", engine::files::Root(),
                             engine::log::Excerpt(path));
    else if (promoImage)
        promoImage->SetSprite(std::move(sprite));
    return _isLoaded;
}

void CrossPromoItem::ShowItem(AdDirection direction, engine::Object* newParent) {
    if (!_isLoaded) return;
    GetObject().SetActive(true);
    if (newParent)
        GetObject().SetParent(newParent, true);
    else
        GetObject().SetAsLastSibling();
    _isShowing = true;
    ReportImpression();
    // Stays None unless an animator is found below. A plain HideItem() then closes at once instead
    // of waiting for the end of an animation that never began.
    _showDirection = AdDirection::None;
    if (direction == AdDirection::None) return;
    if (engine::Animator* animator = FindAnimator()) {
        _showDirection = direction;
        // Top has a trigger of its own; every other direction that gets here uses "Pop".
        animator->SetTrigger(direction == AdDirection::Top ? "Top" : "Pop");
    }
}

engine::Animator* CrossPromoItem::FindAnimator() {
    // Searched for on first need and then kept. A search without result is repeated at the next
    // call.
    if (!animatorController) animatorController = GetObject().GetInChildren<engine::Animator>();
    return animatorController.Get();
}

void CrossPromoItem::ReportImpression() {
    if (_adApp && !_adApp->impressionUrl.empty()) StartTask(this, TrackImpression(_adApp->name, _adApp->impressionUrl));
}

// The texts are taken by value because the routine goes on after its caller has returned, and
// SetData may replace `_adApp` while the request is under way.
engine::Routine CrossPromoItem::TrackImpression(std::string appName, std::string uri) {
    if (!IsWebAddress(uri)) {
        engine::log::Warning("[CrossPromo] Impression tracking Error: {} is no web address for app: {}",
                             engine::log::Excerpt(uri), engine::log::Excerpt(appName));
        co_return;
    }
    const auto core = Velomark::Http::HttpRequestCore::Instance();
    if (!core) co_return;
    engine::WebReply reply;
    bool done = false;
    core->HTTPGET(uri, {this, [&reply, &done](const engine::WebReply& answer) {
                            // The callback writes to locals of the routine, which live on in its
                            // frame while it waits. `done` is set last, so the wait ends only once
                            // `reply` is filled.
                            reply = answer;
                            done = true;
                        }});
    AWAIT(engine::WaitUntil([&done] { return done; }));
    if (reply.Succeeded())
        engine::log::Info("[CrossPromo] Impression tracking Received: {} for app: {}", engine::log::Excerpt(reply.body),
                          engine::log::Excerpt(appName));
    else if (reply.result == engine::WebResult::ProtocolError)
        engine::log::Error("[CrossPromo] Impression tracking HTTP Error: {} for app: {}", reply.error,
                           engine::log::Excerpt(appName));
    else
        engine::log::Error("[CrossPromo] Impression tracking Error: {} for app: {}", reply.error,
                           engine::log::Excerpt(appName));
}

void CrossPromoItem::HideItem(AdDirection direction) {
    // A view that isn't showing is only switched off, with no event and no exit animation.
    if (!_isShowing) return GetObject().SetActive(false);
    if (direction == AdDirection::None) {
        // Raised before the object is switched off and the flag cleared, so handlers still find
        // IsShowing() true.
        OnCloseCrossPromo.Invoke();
        GetObject().SetActive(false);
        _isShowing = false;
        return;
    }
    // Without an animator the exit wait ends at its first check.
    if (engine::Animator* animator = FindAnimator()) animator->SetTrigger(Exit);
    StartTask(this, WaitForExit());
}

engine::Routine CrossPromoItem::WaitForExit() {
    // Gives the exit animation time to begin. Asked straight after the trigger, the animator might
    // not be playing yet, and the view would vanish without its exit.
    AWAIT(engine::WaitSeconds(kExitWaitSeconds));
    AWAIT(engine::WaitUntil([this] { return !AnimatorIsPlaying(); }));
    AWAIT(engine::NextFrame());
    FinishedHidingAnimation();
}

bool CrossPromoItem::AnimatorIsPlaying() const { return animatorController && animatorController->IsPlaying(); }

void CrossPromoItem::FinishedHidingAnimation() {
    GetObject().SetActive(false);
    _isShowing = false;
}

void CrossPromoItem::GoToGame() {
    // There is no app to open until SetData has been called.
    if (!_adApp) return;
    const std::string address = _adApp->GetStoreURL();
    engine::log::Info("[CrossPromo] open url: {}", engine::log::Excerpt(address));
    engine::ThisDevice().OpenUrl(address);
}

}  // namespace VelomarkCrossPromo
