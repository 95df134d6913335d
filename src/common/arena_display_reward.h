#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/scroll_rows.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace base {
class SizedLabel;
}

namespace common {

class AwardItem;
class GoodsItem;
class RichLabel;

// The game-wide popup of rewards obtained: a dimmed full-screen layer on the top layer with a
// panel holding a title and a strip of rewards that pop in one after another; a touch on the
// dimmed layer closes it. One object serves the whole run (the trophy-arena controller holds
// it). Fills: updateData with reward entries {bid, num, flag} in reward cells, updateDataTwice
// with item records (wrapped GoodsVo carrying isItem = true) or {isItem = false, bid, quantity}
// in item cells. Every entry given has its place on the strip; the cells are made only for the
// places near the part shown (a strip of ScrollRows), handed over as the strip scrolls, and kept
// for later fills of the same opening. One reveal action per fill walks the places.
class ArenaDisplayReward : public base::BaseView,
                           public std::enable_shared_from_this<ArenaDisplayReward> {
  public:
    static constexpr double kPanelWidth = 1050;
    static constexpr double kPanelHeight = 236;
    static constexpr double kStripWidth = 622;
    static constexpr double kStripHeight = 160;
    static constexpr int kRevealTag = 0x5245;  // the reveal action of the panel
    static constexpr double kStripY = 35;      // the strip's bottom (45 with type-13 extras)

    static std::shared_ptr<ArenaDisplayReward> New();
    ArenaDisplayReward();
    ~ArenaDisplayReward() override;

    void updateData(const std::optional<std::string>& title, const engine::Value& list,
                    std::optional<int64_t> type = {});
    void updateDataTwice(const std::optional<std::string>& title, const engine::Value& list,
                         std::optional<int64_t> type = {});

    // Called whenever the popup's nodes leave the screen (set by callers, kept on the object).
    std::function<void()> onExitHook;

    // Parts, while open.
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<RichLabel> title_label;
    engine::ScrollViewPtr scroll;  // the strip (a recycling list)
    engine::NodePtr left_arrow;
    engine::NodePtr right_arrow;
    // The revealed cells and name labels on the strip, by place; shownPlaces gives their places.
    std::vector<std::shared_ptr<AwardItem>> itemList() const;
    std::vector<std::shared_ptr<GoodsItem>> goodsList() const;
    std::vector<std::shared_ptr<base::SizedLabel>> nameList() const;
    std::vector<size_t> shownPlaces() const;
    // The extras of the fill shown (type 13: the tip label and the guild-cave bonus line).
    std::vector<std::shared_ptr<base::SizedLabel>> extraLabels;
    std::shared_ptr<RichLabel> extraBonus;
    bool devil_train_flag = false;
    bool partner_coming_flag = false;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;
    void onExit() override;

  private:
    // What one row of the strip holds: the cell of the place it shows and its name label.
    struct Place {
        engine::Node* parent = nullptr;  // the strip's row, which owns this
        std::shared_ptr<AwardItem> award;
        std::shared_ptr<GoodsItem> goods;
        std::shared_ptr<base::SizedLabel> name;
        size_t place = 0;     // the place drawn, 0 for none
        bool titled = false;  // a title stays on a reward cell: it is made again
    };
    enum class Fill { Rewards, Items };

    bool prepare(const std::optional<std::string>& title, const engine::Value& list, Fill fill,
                 std::optional<int64_t> type);
    void schedule();
    void revealNext();
    void drawPlace(Place& row, size_t pos);
    void drawReward(Place& row, int i, double x);
    void drawItem(Place& row, int i, double x);
    void drawName(Place& row, int64_t bid, double x);
    void hidePlace(Place& row);
    static engine::NodePtr cellOf(const Place& row);
    void applyPopupExtras(std::optional<int64_t> type);
    void clearPopupExtras();
    void applyCellExtras(AwardItem& cell, int i, int n, std::optional<int64_t> type);

    ScrollRows<Place> rows_;
    engine::Value entries_;
    Fill fill_ = Fill::Rewards;
    std::optional<int64_t> type_;
    int n_ = 0;
    int revealed_ = 0;
    double firstEdge_ = 0;
};

}  // namespace common
