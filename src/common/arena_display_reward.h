#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_view.h"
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
// in item cells. Cells and name labels are made once per position per opening.
class ArenaDisplayReward : public base::BaseView,
                           public std::enable_shared_from_this<ArenaDisplayReward> {
  public:
    static constexpr double kPanelWidth = 1050;
    static constexpr double kPanelHeight = 236;
    static constexpr double kStripWidth = 622;
    static constexpr double kStripHeight = 160;
    static constexpr int kRevealTag = 0x5245;  // the reveal actions of the panel
    // The most rewards one popup shows: each is a cell with its own reveal.
    static constexpr size_t kMaxEntries = 100;
    static constexpr double kStripY = 35;  // the strip's bottom (45 with type-13 extras)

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
    engine::ScrollViewPtr scroll;
    engine::NodePtr left_arrow;
    engine::NodePtr right_arrow;
    std::vector<std::shared_ptr<AwardItem>> itemList;
    std::vector<std::shared_ptr<GoodsItem>> goodsList;
    std::vector<std::shared_ptr<base::SizedLabel>> nameList;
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
    struct Layout {
        int n = 0;
        double firstEdge = 0;
    };
    Layout prepare(const std::optional<std::string>& title, const engine::Value& list);
    void schedule(int n, const std::function<void(int index)>& reveal);
    void revealName(int i, int64_t bid, double x);
    void popIn(const engine::NodePtr& cell, int i, int n);
    void applyPopupExtras(std::optional<int64_t> type);
    void clearPopupExtras();
    void applyCellExtras(AwardItem& cell, int i, int n, std::optional<int64_t> type);
};

}  // namespace common
