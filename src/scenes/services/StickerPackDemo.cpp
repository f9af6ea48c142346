/*
 * Offers a button that fills the sticker pack screen with catalogue pieces and opens it. The
 * screen is built once with the scene and reused: each press clears the status line, sets the pack
 * up with a fresh list of cards, then opens it. The callback handed over at setup writes the
 * closing message.
 */
#include "scenes/services/StickerPackScreen.h"
#include "scenes/theme/Theme.h"
#include "services/stickers/StickerPack.h"
#include "shell/content/Catalogues.h"

namespace scenes {
namespace {

using namespace theme;

// The note and the closing message both say twelve in words, so change them along with this.
constexpr size_t kCardsInPack = 12;

/// The first dozen pieces of the decoration catalogue, as the cards of one pack.
std::vector<StickerPack::Card> DemoCards() {
    std::vector<StickerPack::Card> cards;
    for (const auto& piece : Catalogues::Get().isoFurnitureData.data) {
        // A catalogue with fewer pieces gives a smaller pack, and an empty one gives no cards.
        if (cards.size() == kCardsInPack) break;
        // The size is read before the card is added, so the cards are numbered from 0 to 11.
        cards.push_back({int(cards.size()), piece.name.Get(), piece.icon});
    }
    return cards;
}

void Build(engine::Object& root) {
    const ScreenParts screen = Screen(root, "demo", sorting::kPopUp);
    Backdrop(screen.canvas, kLilac);
    auto& panel = Panel(screen.safe, "panel", Center({0, 80}, {900, 620}));
    Ribbon(panel, "title", "Sticker pack", Top({0, -10}, {680, 128}));
    Paragraph(Box(panel, "note", Center({0, 40}, {780, 200})), "note",
              "A pack of twelve pieces to tear open and flick through.", 780, kBody);
    auto& status = Label(panel, "status", "", BottomBand(250, 70, 60), kCaption);
    auto& pack = AddStickerPack(root);
    Button(panel, "openPackButton", "icons/stickers", "Open a pack", Bottom({0, 120}, {560, 142}))
        .onClick.Add(pack, [&pack, &status] {
            status.SetText("");
            // Setup must come before Open, which takes no cards of its own.
            pack.SetupPack(DemoCards(), {pack, [&status] { status.SetText("All twelve cards are out."); }});
            pack.Open();
        });
    Character(screen.safe, "character", kPembleDelighted, BottomLeft({220, 60}), 1);
}

}  // namespace

engine::SceneDefinition StickerPackDemoScene() {
    // Prepares the atlases for the scene; the pouch and tear strip use sprites named under
    // "stickers/".
    return {kStickerPackDemoScene, Build, [] { return engine::PrepareAtlases({"stickers", "decor"}); }};
}

}  // namespace scenes
