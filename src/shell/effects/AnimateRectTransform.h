#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

/// Ready-made entrances and exits. Each first cancels the tweens of `object`, which is also what `show` switches on
/// and `hide` switches off. The plain slides take a fade's duration only so that they can stand in for the fading ones.
namespace AnimateRectTransform {

using engine::Action;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

void AnimateFadeSlideIn(Object& object, ui::RectTransform& rect, ui::CanvasGroup& group, Vec2 start, Vec2 target,
                        float moveDuration, float fadeDuration, bool show, Action onFinished = {});
void AnimateFadeSlideOut(Object& object, ui::RectTransform& rect, ui::CanvasGroup& group, Vec2 start, Vec2 target,
                         float moveDuration, float fadeDuration, bool hide, Action onFinished = {});
void AnimateSlideIn(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                    float fadeDuration, bool show, Action onFinished = {});
void AnimateSlideOut(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                     float fadeDuration, bool hide, Action onFinished = {});
/// Dips before it slides away, and leaves the object on.
void AnimateSlideOutBop(Object& object, ui::RectTransform& rect, Vec2 start, Vec2 target, float moveDuration,
                        float fadeDuration, bool hide);

void AnimateFadeInAlphaImage(ui::Image& image, float alpha, float fadeDuration);
void AnimateFadeOutAlphaImage(ui::Image& image, float alpha, float fadeDuration);

void AnimateWorldSlideIn(Object& object, Object& transform, Vec3 start, Vec3 target, float moveDuration, bool show,
                         Action onFinished = {});
void AnimateWorldSlideOut(Object& object, Object& transform, Vec3 start, Vec3 target, float moveDuration, bool hide,
                          Action onFinished = {});
void AnimateScale(Object& object, Object& transform, Vec2 startScale, Vec2 targetScale, float duration,
                  Action onFinished = {});

}  // namespace AnimateRectTransform
