#pragma once

#include <map>
#include <set>

#include "engine/ports/Store.h"
#include "engine/storage/DurableFile.h"
#include "platform/standins/StandInSheets.h"

namespace platform {

/// Records its calls under "store". Its listing is the asset "store": each product's title and price. A purchase
/// shows a labelled test sheet where no money moves; the player confirms or cancels it, or it ends as `Outcomes` says
/// a second after it opened. What was paid for and not yet confirmed, and the non-consumables owned, are kept in the
/// data folder, so that a purchase outlives a kill as it would on a device.
class StoreStandIn : public engine::Store, public engine::Tracked {
public:
    explicit StoreStandIn(SheetPainter painter = {});

    void Initialize(const std::vector<engine::ProductDefinition>& products) override;
    std::vector<engine::StoreProduct> Products() const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& productId) override;
    void RestorePurchases() override;

private:
    struct Listing {
        std::string title;
        double price = 0;
    };
    enum class Answer { Paid, Cancelled, Failed };

    void LoadListing();
    void Answer(const std::string& productId, enum Answer answer);
    void OpenSheet(const std::string& productId);
    void CloseSheet();
    engine::StoreProduct ProductOf(const std::string& productId) const;
    void Later(std::function<void()> action, float seconds = 0);
    engine::DurableFile& Ledger();
    void LoadLedger();
    void StoreLedger();

    SheetPainter painter_;
    PurchaseSheet sheet_;
    std::string currency_;
    std::map<std::string, Listing, std::less<>> listing_;
    std::vector<engine::ProductDefinition> registered_;
    bool isInitialized_ = false;
    std::string purchasing_;
    int transactions_ = 0;
    std::unique_ptr<engine::DurableFile> ledger_;
    std::vector<std::string> pending_;
    std::set<std::string, std::less<>> owned_;
};

}  // namespace platform
