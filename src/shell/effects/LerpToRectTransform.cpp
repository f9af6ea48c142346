/*
 * Every frame closes part of the gap to the target's world position, then deactivates the object
 * once less than 100 units remain.
 */
#include "shell/effects/LerpToRectTransform.h"

#include "engine/scene/Time.h"

void LerpToRectTransform::Update() {
    constexpr float kArrivedWithin = 100;
    if (!targetRectTransform) return;

    engine::Object& object = GetObject();
    const engine::Vec3 target = targetRectTransform->GetObject().Position();
    object.SetPosition(engine::Lerp(object.Position(), target, engine::Clamp01(lerpSpeed * engine::Time().deltaTime)));
    if (glm::distance(object.Position(), target) < kArrivedWithin) object.SetActive(false);
}
