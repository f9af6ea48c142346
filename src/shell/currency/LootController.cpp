/*
 * Plays a reward from burst to counter. `SetType` picks the icons and takes the final value from
 * the save, then `SpawnParticle` makes a `LootPlan` from it, places the counter and starts the
 * particles. Landings advance `landed_`, from which the plan derives the number shown, and the
 * last one leads to `Hide`, which destroys the object. `ShowFurniture` runs the same path with a
 * count of one and its own ending.
 */
#include "shell/currency/LootController.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectClip.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticManager.h"
#include "shell/save/SaveManager.h"

namespace {

using engine::Ease;

// The delay between bursts; it also sets how long the large icon takes to shrink to normal size.
constexpr float kBurstInterval = 0.1f;
/// In canvas units: the room that the counter keeps around other words, the step of its search for a clear spot, the
/// space that it leaves above the prize, and the band at the top of the screen that system bars may cover.
constexpr float kWordsMargin = 24, kSearchStep = 6, kPrizeClearance = 150, kTopBand = 90;

/// Adds what a text on or under the object shows of itself, cut to the windows that clip it.
void CollectWords(const engine::Object& object, std::optional<engine::Rect> window, std::vector<engine::Rect>& words) {
    // Nested windows narrow each other, so a text counts only where it shows through all of them.
    // `window` is a copy, which keeps one branch's clipping away from its siblings.
    if (const auto* clip = object.Get<ui::RectClip>(); clip && clip->IsEnabled()) {
        const engine::Rect own = clip->Rectangle().ScreenRect();
        window = window ? window->Intersection(own) : own;
    }
    // Text that is empty or almost transparent takes up no room that the counter would have to
    // avoid.
    if (const auto* text = object.Get<ui::Text>();
        text && text->IsEnabled() && !text->GetText().empty() && text->EffectiveAlpha() > 0.05f) {
        const engine::Rect box = text->Rectangle().ScreenRect();
        const engine::Rect seen = window ? box.Intersection(*window) : box;
        if (!seen.IsEmpty()) words.push_back(seen);
    }
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) CollectWords(*child, window, words);
}

/// The words on the screen but those of the canvas given, down to the first screen that hides what lies below it.
std::vector<engine::Rect> WordsBesides(const ui::Canvas& own) {
    std::vector<engine::Rect> words;
    for (const ui::Canvas* canvas : ui::Canvas::TopmostFirst()) {
        // Nested canvases are skipped here because the walk through their root's children reaches
        // them.
        if (&canvas->Root() != canvas || canvas == &own) continue;
        CollectWords(canvas->GetObject(), std::nullopt, words);
        // Tested after collecting, because the words of the hiding screen itself are still
        // visible.
        if (canvas->HidesWhatLiesBelow()) break;
    }
    return words;
}

float LengthOf(const engine::AnimatorState* clip) { return clip ? clip->Length() : 0; }

const char* NameOf(LootController::Type type) {
    // Indexed by the enum's value, so the order must match `Type`.
    constexpr const char* kNames[] = {"None", "Energy", "Gold", "AdSkipTicket"};
    return kNames[int(type)];
}

}  // namespace

void LootController::Awake() {
    engine::log::Info("[LootController] showAnimDuration: {} | hideAnimDuration: {}", LengthOf(showAnimClip),
                      LengthOf(hideAnimClip));
}

// Must come before `SpawnParticle`, which counts up to the `_baseValue` stored here. `None`
// switches the counter off and detaches the particles from it.
void LootController::SetType(Type type) {
    _currentType = type;
    switch (type) {
        case Type::Energy: return ShowCounter(energySprite, SaveManager::data->energy);
        case Type::Gold: return ShowCounter(goldSprite, SaveManager::data->gold);
        case Type::AdSkipTicket: return ShowCounter(adSkipTicketSprite, SaveManager::data->adsTicket);
        case Type::None: break;
    }
    displayObject->SetActive(false);
    particleImage->sprite = {};
    particleImage->attractor = nullptr;
}

void LootController::ShowCounter(const engine::Sprite& icon, int finalValue) {
    _baseValue = finalValue;
    // An empty sprite leaves the icons as they were set before.
    if (icon) {
        particleImage->sprite = icon;
        outputImage->SetSprite(icon);
        displayIcon->SetSprite(icon);
    }
    displayObject->SetActive(true);
    particleImage->attractor = attractorTransform->GetObject();
}

void LootController::SpawnParticle(int amount) {
    // With the default limits, an amount of 1200 ending at 5000 gives 10 bursts of 3. The counter
    // starts at 3800 and gains 40 per landing.
    plan_ = LootPlan::For(amount, _baseValue, maxParticles, maxParticlesPerBurst);
    landed_ = 0;
    // Counting from 1 puts the last of 10 bursts at 1.0, the moment the large icon's shrinking
    // ends.
    for (int burst = 1; burst <= plan_.bursts; ++burst)
        particleImage->AddBurst(float(burst) * kBurstInterval, plan_.perBurst);

    engine::Object& output = outputImage->GetObject();
    engine::CancelTweens(output);
    output.SetLocalScale(outputStartScale);
    Animate(output).Scale(1, float(plan_.bursts) * kBurstInterval).SetEase(Ease::InQuad);
    LogPlan();
    WriteValue(plan_.StartValue());

    // Cleared first, or a second run on this object would count each landing twice.
    particleImage->onParticleFinished.RemoveAll();
    particleImage->onParticleFinished.Add(this, [this] { OnLanding(); });
    particleImage->onLastParticleFinished.RemoveAll();
    particleImage->onLastParticleFinished.Add(this, [this] {
        HapticManager::Play(HapticManager::Medium);
        Hide();
    });

    KeepDisplayClearOfWords();
    PlayAnimators("Show");
    StartRoutine(DisableAnimatorsAfterShow());
    particleImage->GetObject().SetActive(true);
    particleImage->Play();
}

// Shows a count from 0 to 1. `_currentType` is `None`, so the text is a plain number and
// `LogCounter` stays silent.
void LootController::ShowFurniture(const engine::Sprite& icon, engine::Action onComplete) {
    _currentType = Type::None;
    ShowCounter(icon, 1);
    // The piece flies upright: both rotation settings are emptied for this flight and put back
    // when it lands.
    const auto startRotation = std::exchange(particleImage->startRotation, {});
    const auto spin = std::exchange(particleImage->rotationOverLifetime, {});
    SpawnParticle(1);

    // Replaces the ending that `SpawnParticle` has just installed; otherwise `Hide` would run
    // twice.
    particleImage->onLastParticleFinished.RemoveAll();
    particleImage->onLastParticleFinished.Add(this, [this, startRotation, spin, onComplete = std::move(onComplete)] {
        particleImage->startRotation = startRotation;
        particleImage->rotationOverLifetime = spin;
        onComplete();
        Hide();
    });
}

/// Moves the counter up or down to the nearest spot where it lies over no words of the screen below, between the band
/// at the top of the screen and the prize; where there is none, it stays where it was laid out.
void LootController::KeepDisplayClearOfWords() {
    if (!displayObject || !displayObject->ActiveInHierarchy() || !rectTransform) return;
    ui::Canvas* canvas = ui::Canvas::Of(*displayObject);
    if (!canvas) return;
    canvas->Fit();
    const float unit = canvas->ScaleFactor();
    const std::vector<engine::Rect> words = WordsBesides(canvas->Root());
    auto& display = ui::RectOf(*displayObject);
    // Measured at full size, whatever scale the counter has at this moment.
    displayObject->SetLocalScale(1);
    const engine::Rect home = display.ScreenRect();
    float top = canvas->Rectangle().ScreenRect().max.y - kTopBand * unit;
    if (const ui::RectTransform* safe = display.ParentRect()) top = std::min(top, safe->ScreenRect().max.y);
    // `highest` and `lowest` bound the shift from the laid-out place, in screen units with y
    // upwards. Canvas distances are therefore multiplied by `unit`.
    const float highest = top - home.max.y;
    const float lowest = rectTransform->ScreenRect().Center().y + kPrizeClearance * unit - home.min.y;
    const auto isClear = [&](float rise) {
        const engine::Rect spot{home.min + engine::Vec2{-kWordsMargin * unit, rise - kWordsMargin * unit},
                                home.max + engine::Vec2{kWordsMargin * unit, rise + kWordsMargin * unit}};
        return std::ranges::none_of(words, [&](const engine::Rect& word) { return spot.Overlaps(word); });
    };
    const float step = kSearchStep * unit;
    // Searches outwards, trying down before up at each distance. With a unit of 1, `lowest` -20
    // and `highest` 50 it tries 0, -6, 6 and so on to 18, then only upward shifts from 24 to 48.
    for (float reach = 0; reach <= std::max(highest, -lowest); reach += step) {
        for (const float rise : {-reach, reach}) {
            if (rise < lowest || rise > highest || !isClear(rise)) continue;
            // The anchored position is in canvas units, so the screen shift is divided back.
            if (rise != 0) display.SetAnchoredY(display.AnchoredPosition().y + rise / unit);
            return;
        }
    }
}

// The large icon shrinks while the whole group fades. The object goes when the fade ends, so
// nothing may use this component after that.
void LootController::Hide() {
    PlayAnimators("Hide");
    Animate(outputImage->GetObject()).Scale(0, hideDuration).SetEase(Ease::InBack);
    Animate().Fade(*canvasGroup, 0, hideDuration).OnComplete([this] { GetObject().Destroy(); });
}

void LootController::LogPlan() const {
    engine::log::Info(
        "[LootController] SpawnParticle | type: {} | amount: {} | bursts: {} | perBurst: {} | total particles: {} | "
        "valuePerParticle: {:.1f} | startValue: {}",
        NameOf(_currentType), plan_.amount, plan_.bursts, plan_.perBurst, plan_.Total(), plan_.ValuePerParticle(),
        plan_.StartValue());
    LogCounter();
}

void LootController::LogCounter() const {
    const int from = plan_.StartValue();
    switch (_currentType) {
        case Type::Gold:
            return engine::log::Info("[LootController] Gold — save: {} | display: {} → {}", _baseValue, from,
                                     _baseValue);
        case Type::Energy:
            return engine::log::Info("[LootController] Energy — save: {} | display: {} → {}", _baseValue, from,
                                     _baseValue);
        case Type::AdSkipTicket:
            return engine::log::Info("[LootController] AdSkipTicket — save: {} | display: {} → {}", _baseValue, from,
                                     _baseValue);
        case Type::None: return;
    }
}

void LootController::WriteValue(int value) {
    if (!displayText) return;
    // Energy shows its goal as well, such as "7 / 10"; there `_baseValue` is the final count, not
    // a maximum.
    const bool showsGoal = _currentType == Type::Energy;
    displayText->SetText(showsGoal ? fmt::format("{} / {}", value, _baseValue) : std::to_string(value));
}

void LootController::OnLanding() {
    // Counted before the lookup, so the last landing reaches `Total()` and shows the exact final
    // value, free of rounding.
    const int value = plan_.ValueAfter(++landed_);
    WriteValue(value);
    engine::log::Info("[LootController] Particle landed: {}/{} | type: {} | display: {}", landed_, plan_.Total(),
                      NameOf(_currentType), value);
    // With 3, landings 3, 6 and 9 give feedback. The test for 0 comes first because a remainder by
    // 0 is undefined.
    if (sfxEveryNParticles == 0 || landed_ % sfxEveryNParticles != 0) return;
    HapticManager::Play(HapticManager::Light);
    AudioManager::PlaySFX("select");
    Pop();
}

void LootController::Pop() {
    engine::Object& target = displayIconPopTarget ? displayIconPopTarget->GetObject() : displayIcon->GetObject();
    // Landings can come faster than a pop lasts. Stopping the old one and going back to 1 keeps
    // the scale from building up.
    engine::CancelTweens(target);
    target.SetLocalScale(1);
    Animate(target).Scale(popScale, popDuration / 2).SetEase(Ease::OutQuad).OnComplete([this, &target] {
        Animate(target).Scale(1, popDuration / 2).SetEase(Ease::InQuad);
    });
}

void LootController::PlayAnimators(std::string_view state) {
    for (const auto& animator : animators) {
        // `DisableAnimatorsAfterShow` may have switched them off, so they are enabled again before
        // the state plays.
        animator->SetEnabled(true);
        animator->Play(state);
    }
}

/// From then on the tweens alone move the icons.
engine::Routine LootController::DisableAnimatorsAfterShow() {
    engine::log::Info("[LootController] DisableAnimatorsAfterShow | showAnimDuration: {}", LengthOf(showAnimClip));
    // Without a show clip the length is 0, so the animators are not held on for any set time.
    AWAIT(engine::WaitSeconds(LengthOf(showAnimClip)));
    for (const auto& animator : animators) animator->SetEnabled(false);
}
