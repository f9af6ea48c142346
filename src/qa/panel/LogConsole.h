#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Pemblenook {

/// The on-screen log of a development build: the latest lines, newest at the bottom, warnings and errors coloured.
class LogConsole : public engine::Component {
public:
    static constexpr size_t kLines = 12;

    engine::Ref<ui::Text> lines;

private:
    std::deque<std::string> kept_;

    void Awake() override;
    void Show();
};

}  // namespace Pemblenook
