/*
 * Lays out a one-card screen from back to front and hands back the card's own object, so that
 * controls a caller adds are placed within the card, not the screen.
 */
#include "scenes/services/DemoCard.h"

namespace scenes {

using namespace theme;

engine::Object& DemoCard(engine::Object& root, std::string name, const char* title, const char* note,
                         const DemoCardLook& look) {
    // A popup that must show over the card needs a higher sorting order than this.
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, look.backdrop);
    auto& card = Panel(screen.safe, std::move(name), Center({0, 80}, {940, look.height}), Light(look.card));
    Ribbon(card, "title", title, Top({0, -10}, {640, 120}));
    Paragraph(Box(card, "note", Top({0, -170}, {820, 140})), "note", note, 820, kBody);
    Character(screen.safe, "character", kPembleDelighted, BottomLeft({200, 60}), 0.9f);
    return card.GetObject();
}

}  // namespace scenes
