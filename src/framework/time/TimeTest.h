#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"

/// Demonstrates the framework's clock: a timer that outlives a restart, and the day cycle.
class TimeTest : public engine::Component {
public:
    static constexpr std::string_view prefKey = "TIME_MANAGER_TEST";

    engine::Ref<ui::Text> feedback;

    void SetTimer();
    void SetScheduleFromPref();
    void OnTimeUp() const;

    void GetTotalDays() const;
    void GetPeriodNameByBlock(int index) const;
    static void GetArrangedInfo();
    static void GetCurrentBlock();
    static void GetTotalBlockByPeriod() {}

private:
    void Start() override;

    void Schedule(engine::DateTime due);
    void Show(std::string_view text) const;
};
