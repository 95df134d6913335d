#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/equip/shortfall_quote.h"
#include "services/global_event.h"

namespace engine {
class Widget;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

class EquipForgeCtrl;

// The cost strip under a forge operation: the materials of the next step of the operation for
// the selected item (assets and items, red counts on a shortage), the optional cells the player
// fills (lucky stones, protection charm, inherit charm, five-element stone), a level notice, the
// unit prices of short materials and the make button that checks and sends the operation.
//
// Two hosts make it: the forge page (role-equipment tabs, with the forge controller) and the
// partner-artifact window (partner-artifact tabs, with its own controller). The host keeps the
// strip for its own life and calls DeleteMe. Material lists are records as the design gives
// them ({bid, num, is_add, add_num ...}); the host and the window read them directly.
class EquipForgeCostView : public std::enable_shared_from_this<EquipForgeCostView> {
  public:
    // The strip's places: a design row asking for more draws its first four and logs the cut.
    static constexpr int kMaxCells = 4;
    static constexpr double kPanelWidth = 500;
    static constexpr double kPanelHeight = 110;

    // What the strip asks of its host's controller. Either may be empty: nothing kept, no
    // artifacts placed.
    struct Host {
        // Kept materials: tab key -> item id -> "goods_item_<k>" -> {bid, num}; nil for none.
        std::function<engine::Value()> getCostMatrialData;
        // The partner artifacts placed for inheritance (records with id, bid, intensify_lev,
        // hero_bid, or wrapped GoodsVo); nil for none.
        std::function<engine::Value()> getCompoundList;
    };
    // The forge controller as host.
    static Host forgeHost();

    static std::shared_ptr<EquipForgeCostView> New(EquipForgeCtrl& ctrl,
                                                   const engine::NodePtr& parent);
    static std::shared_ptr<EquipForgeCostView> New(Host host, const engine::NodePtr& parent);

    struct Token {
      private:
        Token() = default;
        friend class EquipForgeCostView;
    };
    EquipForgeCostView(Token, Host host, const engine::NodePtr& parent);
    // The forge page's strip (the forge controller as host). Hold it in a shared_ptr: its
    // touches and bindings are made on the first refill.
    EquipForgeCostView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeCostView();
    EquipForgeCostView(const EquipForgeCostView&) = delete;
    EquipForgeCostView& operator=(const EquipForgeCostView&) = delete;

    // ---- refill
    // Refills for the item on the tab (a member of EQUIP_OPEN_TYPE or HERO_EQUIP_OPEN_TYPE);
    // without a tab the current one stays.
    void setDataVo(const common::GoodsVoPtr& vo, const std::optional<std::string>& tab = {});
    void adjustCostPosition();
    void showDownLevAlert();
    void requirePriceProtocal();

    // ---- rows
    void updateStrengthVo(const common::GoodsVoPtr& vo);
    void updateEquipLevVo(const common::GoodsVoPtr& vo);
    void updateEquipRecastVo(const common::GoodsVoPtr& vo);
    void updateStarVo(const common::GoodsVoPtr& vo);
    void updateBreachVo(const common::GoodsVoPtr& vo);
    void updateArtifactBreachVo(const common::GoodsVoPtr& vo);
    void updateEquipResonanceVo(const common::GoodsVoPtr& vo);
    void updateLianShenVo(const common::GoodsVoPtr& vo);
    void updatePartnerUpdateLev(const common::GoodsVoPtr& vo);
    void updatePartnerStrength(const common::GoodsVoPtr& vo);
    void updatePartnerExtendVo(const common::GoodsVoPtr& vo);
    void updatePartnerResolve(const common::GoodsVoPtr& vo);

    // ---- cell taps (the cell's record, nil for an empty cell; the cell)
    void clickStrengthCellFunc(const engine::Value& vo, common::GoodsItem& cell);
    void clickLevCellFunc(const engine::Value& vo, common::GoodsItem& cell);
    void clickResonanceCellFunc(const engine::Value& vo, common::GoodsItem& cell);
    void clickPartnerStrengthCellFunc(const engine::Value& vo, common::GoodsItem& cell);

    // ---- restore of kept materials, by cell number
    void initStrengthCellVo(int index);
    void initLevCellVo(int index);
    void initResonanceCellVo(int index);
    void initPartnerStrengthCellVo(int index);

    // ---- buttons and the make action
    void showBtnLabel();
    void clearGoodsItem();
    void registerEvents();
    void costGoodsItemAssets(const engine::Value& quotes);
    void onMakeBtnTouch();
    void makeBuy();
    void clickStrengthBtn();
    void clickPartnerStrengthBtn();
    void clickUpdateLevBtn();
    void clickResonanceBtn();
    void artifactStrengthMove();
    void clickArtifactReslove();
    void showRecastSaveBtn(bool show);
    void playEffect(common::GoodsItem& cell, bool silent = false);
    // A title strip at (x, y): container and label.
    std::pair<engine::NodePtr, std::shared_ptr<base::SizedLabel>> createTitleTxt(
        const std::string& text, double x, double y);
    void analyseGuide();
    // The purchase list the make action offers: {item_bid, count} records, in order.
    engine::Value purchaseList() const;

    void setVisible(bool visible);
    bool isVisible() const;
    const engine::NodePtr& getRootWnd() const { return root_wnd; }
    engine::Size getContentSize() const;
    bool isStrength() const;
    void DeleteMe();

    // Cell k (1..4), nullptr before a row first needed it.
    std::shared_ptr<common::GoodsItem> goodsItem(int k) const;
    std::shared_ptr<common::GoodsItem> getGoodsItem(int k) const { return goodsItem(k); }
    std::shared_ptr<base::SizedLabel> nameLabel(int k) const;
    std::shared_ptr<common::RichLabel> priceLabel(int k) const;

    // ---- host and frame (the design's names)
    Host ctrl;
    engine::NodeWeak parent_wnd;
    engine::NodePtr root_wnd;
    engine::NodePtr line_top_bg;
    engine::NodePtr title_container;
    std::shared_ptr<base::SizedLabel> titleLabel;
    std::shared_ptr<common::RichLabel> lev_notice;
    engine::NodePtr material_panel;
    std::shared_ptr<base::SizedLabel> luck_desc;
    std::shared_ptr<common::CustomButton> make_btn;
    std::shared_ptr<common::CustomButton> recast_btn;

    // ---- state
    common::GoodsVoPtr equip_vo;
    std::string type;
    bool is_cooling = false;

    // Material lists of the rows (lists of records), rebuilt by each refill.
    engine::Value strength_matrials, lev_matrials, recast_matrials, star_matrials, breach_matrials,
        artifact_breach_matrials, resonance_matrials, lianshen_matrials, hero_strength_matrials,
        hero_updateLev_matrials, hero_extends_matrials, hero_resolve_matrials;
    bool is_luck_stone = false;
    bool is_extend_fu = false;
    bool had_use_jicheng = false;
    // item id -> the chosen ResonateConsume row; lives as long as the strip.
    engine::Value resonance_config;
    // {item_bid, count} per short counted cell; {bid, num = need - owned} per counted cell.
    engine::Value lev_less, cost_goods_list;

    // ---- quotes
    // The gold quote of the item and tab shown; none until its answer, cleared by each refill.
    std::optional<int32_t> gold_value;
    // The allotment of the last price answer for the item and tab shown.
    engine::Value use_coin_goods, use_coupon_goods, use_gold_goods;

    services::GlobalEvent::Handle get_gold_evt = 0;
    services::GlobalEvent::Handle get_goods_price = 0;

  private:
    struct Cell {
        std::shared_ptr<common::GoodsItem> item;
        std::shared_ptr<base::SizedLabel> label;
        std::shared_ptr<common::RichLabel> price;
    };
    void initView();
    // The touches and bindings, made once the strip is held by a shared_ptr.
    void ensureBound();
    bool bound_ = false;
    Cell& ensureCell(int k, bool withPrice);
    int indexOfCell(const common::GoodsItem& cell) const;  // 0 for none of the strip's
    void layoutCells(int count);
    // Draw helpers shared by the rows.
    void drawAssetCell(int k, int64_t showBid, int64_t amount, int64_t balance, bool withPrice);
    void drawCountedCell(int k, int64_t bid, int64_t need, int64_t owned, bool withPrice,
                         bool showCount = true, bool countInCostList = true);
    void drawEmptyCell(int k, const std::string& prompt, bool withPrice);
    void drawItemName(int k, int64_t bid);
    void setNotice(const char* format, int64_t level);
    void showTipsWithSources(int64_t bid);
    void resetRowLists();
    engine::Value takeKeptEntry(const engine::Value& kept, int index);
    // The strengthen rows of both kinds share their cells and taps.
    void buildStrengthRow(const engine::Value& costRow, const engine::Value& levelRow, bool hasNext,
                          bool artifact);
    int buildCoinAndItemCells(const engine::Value& row, const engine::Value& list);
    void buildBreachRow(const engine::Value& stage, const engine::Value& list, bool artifact);
    void clickStrengthCells(const engine::Value& vo, common::GoodsItem& cell, bool artifact);
    void restoreStrengthCell(int index, bool artifact, const engine::Value& kept);
    void applyResonanceChoice(const engine::Value& row, bool pulse);
    void openResonancePicker();
    void sendLevelUp(int64_t flag);
    // The inherit-charm question: with the charm ("升级", or "购买" when too few are held) or
    // without it, losing strengthen levels down to `after`.
    void askLevUpCharm(int64_t charmBid, bool enough, int64_t after);
    // The material list of the operation shown (nil for none).
    engine::Value listOfType() const;
    void runMakeStep();
    void sendStrengthOf(const engine::Value& list, int64_t bag);
    // Whether the make request lets the server buy what is counted short (state 1).
    bool buysShortage() const;
    // Whether the make request buys missing materials with ingots (a priced shortage).
    bool buysWithGold() const;
    void bindEvents();
    // The bag changed under the strip: with a question opened on this fill it is filled again at
    // once, so the question buys nothing at its tap if what it priced changed; else the next
    // make touch fills it again first.
    void onBagChanged(int64_t bag);
    // Fills the strip again when the bag changed since its fill, keeping its quotes where the
    // shortfall they priced held; whether that shortfall changed (the touch then buys nothing).
    bool refillIfBagChanged();
    // Fills the strip again from the bag; the quotes stay when the item and shortfall they
    // priced held. Whether they changed.
    bool recount();
    // A tap on a question whose shortfall or price changed since: why, and whether it asks
    // again at the new price once both quotes of the new count came.
    const char* whyChanged() const;
    bool requote();
    // What the question's tap would buy now: the gold quote, the operation, the item and its
    // shortfall; nothing before the quote came.
    std::optional<PaidRequests::Quote> quoteNow() const;
    void askAgainIfQuoted();
    void onGoldQuote(const services::EventArgs& args);
    void onPriceQuote(const services::EventArgs& args);

    // Owned count of a material: artifact bags for the artifacts and their materials when asked.
    static int64_t ownedCount(int64_t bid, bool artifactBags, bool limitArtifacts = false);

    std::array<Cell, kMaxCells + 1> cells_{};
    int shown_cells_ = 0;
    // The optional cells of the row shown (0: none).
    int lucky_index_ = 0, charm_index_ = 0, inherit_index_ = 0;
    // The strip's latest quote requests that went out, until answered: an answer counts only
    // as the one to such a request (by its ticket), for the refill, tab and item it shows.
    struct Asked {
        uint64_t ticket = 0;
        uint64_t serial = 0;
        std::string tab;
        int64_t id = 0;
    };
    std::optional<Asked> gold_asked_, price_asked_;
    // Whether a price answer was applied since the last refill, and that answer (nil before).
    bool allotment_ready_ = false;
    engine::Value priced_;
    // The request an answer with this ticket answers, taken; nothing for another's answer.
    static std::optional<Asked> takeAsked(std::optional<Asked>& asked, const engine::Value& ticket);
    // Serial of the refill a quote belongs to: each refill starts a new one.
    uint64_t refill_serial_ = 0;
    // The bag's events and the second look at each quote answer (after the strip's own).
    std::vector<services::GlobalEvent::Handle> make_events_;
    // The question on the shortfall, and the item and tab it was opened for (or asks again
    // for once its new quotes came).
    std::shared_ptr<ShortfallQuote> shortfall_;
    std::pair<int64_t, std::string> question_for_;
    // The refill whose purchase question was last opened, and the one during which the bag
    // last changed.
    std::optional<uint64_t> question_in_, bag_changed_in_;
    bool deleted_ = false;
};

using EquipForgeCostViewPtr = std::shared_ptr<EquipForgeCostView>;

}  // namespace game
