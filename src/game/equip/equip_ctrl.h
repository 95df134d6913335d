#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equip/equip_data.h"
#include "game/held_screen.h"
#include "game/pending_requests.h"

namespace common {
class GoodsVo;
}

namespace game {

class EquipPanel;

// The forge's rules and window as the equipment feature asks for them (its guide questions,
// attribute pages and power previews, its door to the forge window). The forge stands above
// and sets its own at the boot (EquipCtrl::setForgeRules); unset, nothing can be done there.
class EquipForgeRules {
  public:
    virtual ~EquipForgeRules() = default;
    virtual bool isAssetsEnoughLev(const common::GoodsVo&) const { return false; }
    virtual bool isAssetsEnoughStrength(const common::GoodsVo&) const { return false; }
    // Whether the item can be washed and its costs are held.
    virtual bool canWash(const common::GoodsVo&) const { return false; }
    virtual int64_t countEquipPower(const common::GoodsVo&) const { return 0; }
    virtual double getEquipRealBaseAttrs(const common::GoodsVo&, const std::string&) const {
        return 0;
    }
    virtual double countEquipQualityAttr(const common::GoodsVo&, const std::string&) const {
        return 0;
    }
    virtual void openPanelByName(std::optional<std::string> /*tab*/,
                                 std::optional<int64_t> /*itemId*/) {}
};

// The equipment controller: sends the equipment requests of module 105 for the equipment and
// forge screens, applies their answers to the bag store's records (through EquipData), plays
// the feedback sounds, shows the server's texts and fires the equipment events. It is also the
// door to the forge window (openPanelByName) and the only maker of the older window.
class EquipCtrl : public base::Controller<EquipCtrl> {
  public:
    using Ticket = PendingRequestsBase::Ticket;

    EquipData& getData() { return *data; }

    // The older equipment window, made on the first call.
    std::shared_ptr<EquipPanel> getMainPanel();
    void closeMainPanel();
    // Opens the forge window on `tab` (nil: the forge's first tab) with item `itemId` selected.
    void openPanelByName(const engine::Value& tab = {}, const engine::Value& itemId = {});

    // ---- the forge: set at the boot by the forge feature, kept across resets
    void setForgeRules(std::unique_ptr<EquipForgeRules> rules);
    EquipForgeRules& forgeRules() const;

    // ---- requests (`state` 1: buy the short materials with gold)
    void sender10519(int64_t bagCode, int64_t itemId, int64_t state);                 // strengthen
    void sender10520(int64_t bagCode, int64_t itemId, int64_t count, int64_t state);  // refine
    void sender10521(int64_t bagCode, int64_t itemId, int64_t jewelItemId);           // inlay
    void sender10522(int64_t bagCode, int64_t itemId, int64_t pos);          // remove a jewel
    void sender10523(int64_t itemBid, int64_t goldState, int64_t allState);  // compose
    void sender10524(int64_t itemBid, int64_t allState);                     // decompose
    void sender_10529(int64_t bagCode, int64_t itemId, int64_t state);       // wash
    void sender10530(int64_t bagCode, int64_t itemId, int64_t jewelPos, int64_t state = 0);
    // {item_bid} entries.
    void sender10531(const engine::Value& itemList);
    // The gold quote of the materials missing for the operation of `tab` (an EQUIP_OPEN_TYPE
    // member, HERO_EQUIP_OPEN_TYPE.STRENGTH, or the numbers 5 and 9) on item `itemId`. Its answer
    // fires EQUIP_GOLD_MATRIAL with this tab, this id and the ticket returned; nothing is
    // returned when the request did not go out.
    std::optional<Ticket> sender_10532(const engine::Value& tab, int64_t itemId);
    void sender_10541(int64_t bagCode, int64_t itemId, int64_t state);  // lianshen
    void sender_10558();                                                // wash-suit levels
    // {id} entries: the base ids to price. The answer fires GET_GOODS_PRICE with these ids and
    // the ticket returned.
    std::optional<Ticket> sender_10560(const engine::Value& args);

    // ---- answers
    void hander_10519(const engine::Value& msg);
    void hander_10520(const engine::Value& msg);
    void hander_10521(const engine::Value& msg);
    void hander_10522(const engine::Value& msg);
    void hander_10523(const engine::Value& msg);
    void hander_10524(const engine::Value& msg);
    void hander_10529(const engine::Value& msg);
    void hander_10530(const engine::Value& msg);
    void hander_10531(const engine::Value& msg);
    void hander_10532(const engine::Value& msg);
    void hander_10541(const engine::Value& msg);
    void hander_10558(const engine::Value& msg);
    void hander_10560(const engine::Value& msg);

    // Gold quotes and price quotes sent and not yet answered, oldest first.
    size_t pendingGoldQuotes() const { return quotes_10532.size(); }
    size_t pendingPriceQuotes() const { return quotes_10560.size(); }

  private:
    friend class base::Controller<EquipCtrl>;
    EquipCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void fillFeatureLinks();

    struct GoldQuote {
        engine::Value tab;
        int64_t itemId = 0;
    };

    std::unique_ptr<EquipData> data;
    HeldScreen<EquipPanel> main_panel;
    PendingRequests<GoldQuote> quotes_10532{10532};
    PendingRequests<std::vector<int64_t>> quotes_10560{10560};
    // The wash-suit levels asked for (the server also sends them by itself).
    PendingRequests<bool> is_require_protocal{10558};
    std::unique_ptr<EquipForgeRules> forgeRules_;
};

}  // namespace game
