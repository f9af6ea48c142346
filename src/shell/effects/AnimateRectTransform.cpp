/*
 * Builds entrances and exits from a few helpers. `Slide` and `WorldSlide` cancel what runs on
 * `object`, jump to the start and return the new tween, to which the public functions attach the
 * ending. `Fade` adds a second tween beside a slide, and `EndWith` handles switching off and
 * reporting. Because the slides cancel, they have to be started before anything that should run
 * along with them.
 */
#include "shell/effects/AnimateRectTransform.h"

namespace AnimateRectTransform {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Tweener;

// The tween is tied to `object`, not just to `rect`, so that the next effect on the same object
// can cancel it.
Tween& Slide(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float seconds) {
    engine::CancelTweens(object);
    rect.SetAnchoredPosition(start);
    return Tweener(rect, object).MoveAnchored(rect, target, seconds).SetEase(Ease::OutSine);
}

// `object` owns the tween while `transform` is what moves; the two may differ. `transform` is held
// by reference and must outlive the tween.
Tween& WorldSlide(Object& object, Object& transform, Vec3 start, Vec3 target, float seconds) {
    engine::CancelTweens(object);
    transform.SetPosition(start);
    return Tweener(transform, object)
        .Value(start, target, seconds, [&transform](Vec3 position) { transform.SetPosition(position); })
        .SetEase(Ease::OutSine);
}

// Cancels nothing, since that would stop the slide just started on the same object.
Tween& Fade(Object& object, ui::CanvasGroup& group, float alpha, float seconds) {
    return Tweener(group, object).Fade(group, alpha, seconds).SetEase(Ease::OutSine);
}

void EndWith(Tween& tween, Object& object, bool hide, Action onFinished) {
    tween.OnComplete([&object, hide, onFinished] {
        // Switched off before the callback, so a callback that shows the object again has the last
        // word.
        if (hide) object.SetActive(false);
        onFinished();
    });
}

}  // namespace

void AnimateFadeSlideIn(Object& object, ui::RectTransform& rect, ui::CanvasGroup& group, Vec2 start, Vec2 target,
                        float moveDuration, float fadeDuration, bool show, Action onFinished) {
    // No callback is passed on, so `onFinished` runs once, at the end of the fade. With a move of
    // 0.5 and a fade of 0.3 it runs at 0.3, while the object is still moving.
    AnimateSlideIn(object, rect, start, target, moveDuration, fadeDuration, show);
    group.alpha = 0;
    Fade(object, group, 1, fadeDuration).OnComplete(std::move(onFinished));
}

void AnimateFadeSlideOut(Object& object, ui::RectTransform& rect, ui::CanvasGroup& group, Vec2 start, Vec2 target,
                         float moveDuration, float fadeDuration, bool hide, Action onFinished) {
    Slide(object, rect, start, target, moveDuration);
    // Hiding also follows the fade, not the slide: at alpha 0 the rest of the move cannot be seen.
    EndWith(Fade(object, group, 0, fadeDuration), object, hide, std::move(onFinished));
}

void AnimateSlideIn(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                    float /*fadeDuration*/, bool show, Action onFinished) {
    Slide(object, rect, start, target, moveDuration).OnComplete(std::move(onFinished));
    // The start position is already set, so the object does not flash up at its old place.
    if (show) object.SetActive(true);
}

void AnimateSlideOut(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                     float /*fadeDuration*/, bool hide, Action onFinished) {
    EndWith(Slide(object, rect, start, target, moveDuration), object, hide, std::move(onFinished));
}

void AnimateSlideOutBop(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                        float /*fadeDuration*/, bool /*hide*/) {
    constexpr Vec2 kDip{0, -30};
    constexpr float kDipSeconds = 0.1f;
    Slide(object, rect, start, start + kDip, kDipSeconds);
    // Built without `Slide`, which would cancel the dip. The delay equals the dip's length, so the
    // two moves follow one another.
    Tweener(rect, object).MoveAnchored(rect, target, moveDuration).SetDelay(kDipSeconds).SetEase(Ease::OutSine);
}

void AnimateFadeInAlphaImage(ui::Image& image, float alpha, float fadeDuration) {
    image.SetAlpha(0);
    AnimateFadeOutAlphaImage(image, alpha, fadeDuration);
}

// Fades from the present alpha to `alpha` in either direction, which is why the fade-in can reuse
// it after setting 0. Other tweens on the image's object are cancelled too.
void AnimateFadeOutAlphaImage(ui::Image& image, float alpha, float fadeDuration) {
    engine::CancelTweens(image.GetObject());
    image.Animate().Fade(image, alpha, fadeDuration).SetEase(Ease::InOutSine);
}

void AnimateWorldSlideIn(Object& object, Object& transform, Vec3 start, Vec3 target, float moveDuration, bool show,
                         Action onFinished) {
    WorldSlide(object, transform, start, target, moveDuration).OnComplete(std::move(onFinished));
    if (show) object.SetActive(true);
}

void AnimateWorldSlideOut(Object& object, Object& transform, Vec3 start, Vec3 target, float moveDuration, bool hide,
                          Action onFinished) {
    EndWith(WorldSlide(object, transform, start, target, moveDuration), object, hide, std::move(onFinished));
}

void AnimateScale(Object& object, Object& transform, Vec2 startScale, Vec2 targetScale, float duration,
                  Action onFinished) {
    // Cancels by `object`, though the scale is applied to `transform`.
    engine::CancelTweens(object);
    transform.SetLocalScale(startScale);
    Tweener(transform, object)
        .Value(startScale, targetScale, duration, [&transform](Vec2 scale) { transform.SetLocalScale(scale); })
        .SetEase(Ease::OutSine)
        .OnComplete(std::move(onFinished));
}

}  // namespace AnimateRectTransform
