/*
 * Turns touch, key and text events into a state that holds still for a frame. The Report calls
 * only fill queues; BeginFrame drops finished touches, resets the rest to Stationary, applies what
 * may show now and swaps in the queued keys and text.
 */
#include "engine/scene/Input.h"

namespace engine {

int InputState::PressCount(Key key) const { return int(std::count(keys_.begin(), keys_.end(), key)); }

void InputState::ReportTouchDown(int fingerId, Vec2 position) {
    reports_.push_back({fingerId, TouchPhase::Began, position});
}

void InputState::ReportTouchMove(int fingerId, Vec2 position) {
    reports_.push_back({fingerId, TouchPhase::Moved, position});
}

void InputState::ReportTouchUp(int fingerId) { reports_.push_back({fingerId, TouchPhase::Ended}); }

void InputState::CancelTouches() {
    // Older reports would hold the cancellations back, as a finger's reports show in order.
    reports_.clear();
    for (const Touch& touch : touches_) reports_.push_back({touch.fingerId, TouchPhase::Canceled});
}

void InputState::BeginFrame() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    ShowReportedTouches();
    if (!touches_.empty()) pointer_ = touches_[0].position;

    keys_.swap(reportedKeys_);
    reportedKeys_.clear();
    text_.swap(reportedText_);
    reportedText_.clear();
}

void InputState::ShowReportedTouches() {
    // Compacts the waiting reports to the front in order. Down, move and up reported together show
    // as Began, Moved and Ended in three successive frames.
    auto waitingEnd = reports_.begin();
    for (const Touch& report : reports_) {
        const bool isBehindAnother = std::any_of(reports_.begin(), waitingEnd,
                                                 [&](const Touch& other) { return other.fingerId == report.fingerId; });
        if (isBehindAnother || !Show(report)) *waitingEnd++ = report;
    }
    reports_.erase(waitingEnd, reports_.end());
}

/// False when the report has to wait for a later frame.
bool InputState::Show(const Touch& report) {
    const auto touch = std::find_if(touches_.begin(), touches_.end(),
                                    [&](const Touch& other) { return other.fingerId == report.fingerId; });
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began) touches_.push_back(report);
        // A move or an end for an unknown finger is used up without effect.
        return true;
    }
    // A finger that comes down again waits until BeginFrame has erased its finished touch.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (report.IsOver()) {
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves within one frame add up: x from 0 to 3 to 5 gives a delta of 5.
        touch->deltaPosition += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

}  // namespace engine
