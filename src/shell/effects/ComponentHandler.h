/*
 * Small components that turn a call into a visible change or an event. `ColorHandler` holds the
 * colours and the checks, while its subclasses supply the graphics through `Targets`;
 * `MiscEventHandler` just raises events.
 */
#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// Relays that a scene can hang on a control's events.
namespace ComponentHandler {

/// Gives each graphic of a list the colour at its own position in `colorTarget`.
template <class Graphic>
class ColorHandler : public engine::Component {
public:
    std::vector<engine::Color> colorTarget;

    void SetAllColor() const {
        if (!ListsMatch()) return;
        for (size_t i = 0; i < colorTarget.size(); ++i) Targets()[i]->color = colorTarget[i];
    }

    // Recolours a single graphic. After the length check, an index outside the lists, negative
    // ones included, makes `at` throw `std::out_of_range`.
    void SetIndexColor(int index) const {
        if (ListsMatch()) Targets().at(index)->color = colorTarget.at(index);
    }

private:
    // Lets each subclass keep its list under its own name and graphic type.
    virtual const std::vector<engine::Ref<Graphic>>& Targets() const = 0;

    // Guards the pairing by position: on a mismatch it logs and the callers colour nothing, not
    // even the part that would fit.
    bool ListsMatch() const {
        if (Targets().size() == colorTarget.size()) return true;
        engine::log::Info("Incorrect length on either image or color array");
        return false;
    }
};

class ImageColorHandler : public ColorHandler<ui::Image> {
public:
    std::vector<engine::Ref<ui::Image>> imageTarget;

private:
    const std::vector<engine::Ref<ui::Image>>& Targets() const override { return imageTarget; }
};

class TextColorHandler : public ColorHandler<ui::Text> {
public:
    std::vector<engine::Ref<ui::Text>> textTarget;

private:
    const std::vector<engine::Ref<ui::Text>>& Targets() const override { return textTarget; }
};

class MiscEventHandler : public engine::Component {
public:
    engine::Event<> onActiveAction, onInactiveAction;

    void InvokeActiveAction() const { onActiveAction.Invoke(); }
    void InvokeInactiveAction() const { onInactiveAction.Invoke(); }
};

}  // namespace ComponentHandler
