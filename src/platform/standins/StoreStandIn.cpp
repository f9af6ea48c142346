/*
 * Plays a store in which each purchase runs through fixed stages. Purchase marks the product in
 * purchasing_ and opens the sheet; a button or the set outcome calls Answer; a payment goes into
 * pending_ and the ledger before onPurchased is raised; ConfirmPurchase then takes it out and
 * notes an owned non-consumable. Initialize must have completed before a purchase can succeed.
 * Results reach the listeners through Later, not from inside the call that caused them.
 */
#include "platform/standins/StoreStandIn.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Application.h"
#include "engine/storage/Assets.h"
#include "platform/standins/CallRecord.h"
#include "platform/standins/Outcomes.h"

namespace platform {
namespace {

// Indexed by Answer, so the order must stay that of the enum: Paid, Cancelled, Failed.
constexpr const char* kAnswerNames[] = {"paid", "cancelled", "failed"};

}  // namespace

StoreStandIn::StoreStandIn(SheetPainter painter) : painter_(std::move(painter)) {}

void StoreStandIn::Later(std::function<void()> action, float seconds) {
    // Runs on unscaled time, so a game paused by its time scale still gets the store's replies.
    engine::Delay(this, seconds, std::move(action)).IgnoreTimeScale();
}

void StoreStandIn::LoadListing() {
    // A filled currency_ marks the listing as loaded, so a repeated Initialize does not read the
    // asset again.
    if (!currency_.empty()) return;
    const engine::Json listing = engine::assets::LoadJson("store");
    currency_ = listing.Get<std::string>("currency");
    for (const auto& [id, product] : listing["products"].Members())
        listing_[id] = {product.Get<std::string>("title"), product.Get<double>("price")};
}

engine::DurableFile& StoreStandIn::Ledger() {
    // Opened at first use, so constructing the store does not yet need the application's file
    // system.
    if (!ledger_)
        ledger_ = std::make_unique<engine::DurableFile>(engine::App().Port<engine::FileSystem>(), "store-standin.json",
                                                        [](const engine::Json&) {});
    return *ledger_;
}

void StoreStandIn::LoadLedger() {
    const auto document = Ledger().Load();
    if (!document) return;
    pending_ = document->Get<std::vector<std::string>>("pending", {});
    for (const auto& id : document->Get<std::vector<std::string>>("owned", {})) owned_.insert(id);
}

void StoreStandIn::StoreLedger() {
    Ledger().Store(engine::Json::Object(
        {{"pending", pending_}, {"owned", std::vector<std::string>(owned_.begin(), owned_.end())}}));
}

void StoreStandIn::Initialize(const std::vector<engine::ProductDefinition>& products) {
    RecordCall("store", "initialize", {{"products", int(products.size())}});
    LoadListing();
    Later([this, products] {
        if (listing_.empty())
            return onInitializeFailed.Invoke("NoProductsAvailable", "the store's listing names no product");
        registered_ = products;
        // std::exchange returns the old flag. A repeated Initialize replaces the registered
        // products and raises onInitialized again, but neither reloads the ledger nor delivers
        // pending purchases a second time.
        const bool isFirst = !std::exchange(isInitialized_, true);
        if (isFirst) LoadLedger();
        onInitialized.Invoke(this, this);
        if (!isFirst) return;
        // Loops over a copy, because a listener may call ConfirmPurchase, which erases from
        // pending_ and would invalidate the iteration.
        for (const std::string& id : std::vector(pending_)) onPurchased.Invoke(ProductOf(id));
    });
}

engine::StoreProduct StoreStandIn::ProductOf(const std::string& productId) const {
    engine::StoreProduct product{.id = productId};
    const auto listed = listing_.find(productId);
    // A product missing from the listing comes back with its id alone and is not marked as
    // available.
    if (listed == listing_.end()) return product;
    product.availableToPurchase = product.hasMetadata = true;
    product.localizedPrice = listed->second.price;
    product.isoCurrencyCode = currency_;
    product.localizedTitle = listed->second.title;
    // The number counts the payments made since this object was built: after the first one, "gems"
    // gives TEST.gems.1.
    product.transactionId = fmt::format("TEST.{}.{}", productId, transactions_);
    product.receipt = "{}";
    return product;
}

std::vector<engine::StoreProduct> StoreStandIn::Products() const {
    std::vector<engine::StoreProduct> products;
    if (!isInitialized_) return products;
    for (const auto& definition : registered_) products.push_back(ProductOf(definition.id));
    return products;
}

void StoreStandIn::Purchase(const std::string& productId) {
    RecordCall("store", "purchase", {{"product", productId}});
    const bool isListed = isInitialized_ && listing_.contains(productId);
    const auto definition = std::find_if(registered_.begin(), registered_.end(),
                                         [&](const auto& product) { return product.id == productId; });
    const bool isOwned = definition != registered_.end() && definition->type == engine::ProductType::NonConsumable &&
                         owned_.contains(productId);
    if (!purchasing_.empty() || !isListed || isOwned) {
        // Ownership is tested first. A listed product that is not owned can only be here because
        // another purchase is open, and the rest are unlisted or were asked for before
        // initialization finished.
        const char* reason = isOwned    ? "DuplicateTransaction"
                             : isListed ? "ExistingPurchasePending"
                                        : "ProductUnavailable";
        Later([this, productId, reason] { onPurchaseFailed.Invoke(productId, reason, ""); });
        return;
    }
    purchasing_ = productId;
    OpenSheet(productId);
    // The cast needs PurchaseOutcome and Answer to list their values in the same order. The sheet
    // stays usable during the delay, so the player may answer first.
    if (const auto outcome = engine::App().Service<Outcomes>().purchase)
        Later([this, productId, answer = static_cast<enum Answer>(*outcome)] { Answer(productId, answer); },
              Outcomes::kDelaySeconds);
}

void StoreStandIn::OpenSheet(const std::string& productId) {
    if (!painter_.purchase) return;
    const Listing& listed = listing_.at(productId);
    // A price of 4.99 with the currency "EUR" reads "4.99 EUR".
    const std::string price = fmt::format("{} {}", engine::FixedText(listed.price, 2), currency_);
    sheet_ = painter_.purchase(NewSystemLayer("TestPurchase"), {listed.title, price});
    sheet_.confirmButton->onClick.Add(this, [this, productId] { Answer(productId, Answer::Paid); });
    sheet_.cancelButton->onClick.Add(this, [this, productId] { Answer(productId, Answer::Cancelled); });
}

void StoreStandIn::CloseSheet() {
    if (sheet_.root) sheet_.root->Destroy();
    sheet_ = {};
}

void StoreStandIn::Answer(const std::string& productId, enum Answer answer) {
    // The first answer empties purchasing_, and while it is empty further answers are dropped
    // here.
    if (purchasing_ != productId) return;
    purchasing_.clear();
    CloseSheet();
    RecordCall("store", "answer", {{"product", productId}, {"answer", kAnswerNames[size_t(answer)]}});
    if (answer != Answer::Paid) {
        const bool isCancelled = answer == Answer::Cancelled;
        const char* reason = isCancelled ? "UserCancelled" : "PaymentDeclined";
        const char* description = isCancelled ? "" : "the test sheet declined the payment";
        Later([this, productId, reason, description] { onPurchaseFailed.Invoke(productId, reason, description); });
        return;
    }
    ++transactions_;
    pending_.push_back(productId);
    // Saved before the listeners hear of it: if the game is killed in between, the next start
    // finds the purchase in the ledger and delivers it.
    StoreLedger();
    Later([this, productId] { onPurchased.Invoke(ProductOf(productId)); });
}

void StoreStandIn::ConfirmPurchase(const std::string& productId) {
    RecordCall("store", "confirm", {{"product", productId}});
    // Takes out one entry, so a consumable paid for twice needs two confirmations. An id that is
    // not pending changes nothing.
    const auto found = std::find(pending_.begin(), pending_.end(), productId);
    if (found == pending_.end()) return;
    pending_.erase(found);
    const auto definition = std::find_if(registered_.begin(), registered_.end(),
                                         [&](const auto& product) { return product.id == productId; });
    if (definition != registered_.end() && definition->type == engine::ProductType::NonConsumable)
        owned_.insert(productId);
    // One write stores both lists, so a paid non-consumable moves from pending to owned without a
    // saved state in which it is in neither.
    StoreLedger();
}

void StoreStandIn::RestorePurchases() { RecordCall("store", "restore"); }

}  // namespace platform
