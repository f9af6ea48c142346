/*
 * Leads the player from the first book to its first page with two spotlights and a transition
 * between them. Setup checks the save flags and schedules the first tip; its press runs OpenBook,
 * which starts WaitForPages, and that ends in ShowPageTip, whose press saves the flag through
 * Complete. A step that cannot go on calls Finish, which releases the input lock.
 */
#include "home/tutorials/TutorialBookUI.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "home/tutorials/TutorialMasking.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/BookManager.h"
#include "shell/navigation/IconTransition.h"
#include "shell/save/SaveManager.h"

namespace {

BookManager* Books() { return GameManager::instance ? GameManager::instance->bookManager.Get() : nullptr; }

}  // namespace

void TutorialBookUI::Setup() {
    const SaveManager::Data& save = *SaveManager::data;
    if (!save.tutorialBookReady || save.tutorialBook || !Spotlight()) return Finish();
    if (BookManager* books = Books(); books && books->simpleScrollSnap) books->simpleScrollSnap->GoToPanel(0);
    ScheduleTip([this] { ShowBookTip(); });
}

void TutorialBookUI::ShowBookTip() {
    ShowCanvas(0);
    if (!Spotlight()->MaskTargetOnCanvas(bookUI.Get(), &bookSprite, false, true, {this, [this] { OpenBook(); }}))
        Finish();
}

/// The book opens behind the transition, which takes the lock for itself; the lesson takes it back once the pages
/// are there, so that nothing leaves them before the page tip.
void TutorialBookUI::OpenBook() {
    // No panel has this index, so the canvas stays up without a tooltip while the book opens.
    ShowTooltip(-1);
    ReleaseInputLock();
    BookManager* books = Books();
    if (!books) return Finish();
    books->OnBookPressed(0);
    Hold();
    StartRoutine(WaitForPages());
}

engine::Routine TutorialBookUI::WaitForPages() {
    BookManager* books = Books();
    if (!books) {
        Finish();
        co_return;
    }
    while (books->bookPageList.empty()) AWAIT(engine::NextFrame());
    while (IconTransition::IsLocked()) AWAIT(engine::NextFrame());
    RaiseInputLock();
    if (auto* scroll = books->bookPageContent->GetObject().GetInParent<ui::ScrollView>())
        scroll->SetNormalizedPosition(ui::kVertical, 1);
    AWAIT(engine::WaitSeconds(kPageTipDelay));
    ShowPageTip();
}

void TutorialBookUI::ShowPageTip() {
    BookManager* books = Books();
    BookPageGroup* page = books && !books->bookPageList.empty() ? books->bookPageList.front().Get() : nullptr;
    // The list is asked again because it was last seen filled before the delay.
    if (!page) return Finish();
    ShowCanvas(1);
    ui::Button& button = *page->button;
    const auto* image = button.Get<ui::Image>();
    const engine::Sprite sprite = image ? image->GetSprite() : engine::Sprite();
    // The button is held through a Ref and tested at the press, since the page may be gone by
    // then. The lock is released before the click, so that the button's handlers find it down.
    const auto press = [this, books, button = engine::Ref(button)] {
        ReleaseInputLock();
        books->AllowNextGameModeSelectorOpenForTutorial();
        if (button) button->onClick.Invoke();
        Complete();
    };
    // The sprite can be a local: the call reads it at once and afterwards remembers only whether
    // there was one.
    if (!Spotlight()->MaskTargetOnCanvas(&button.Rectangle(), &sprite, false, true, {this, press})) Finish();
}

void TutorialBookUI::Complete() {
    Store(SaveManager::data->tutorialBook);
    Finish();
}
