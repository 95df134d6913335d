/*
 * Declares a ranking page that lists partners two to a row, next to the rewards and claim button
 * of one goal. The page owns the entries, kept flat and paired by position, and its number of rows
 * follows from the length of rank_list. A row holds copies of its two entries and hands the
 * touched one back through a callback; the page decides what the touch does.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class RichLabel;
}

namespace game {

// One ranking entry of the marriage list (a partner, or a placeholder).
struct MarrayEntry {
    // Together with srv_id this identifies a player; both are empty in a placeholder.
    std::optional<int64_t> rid;
    std::optional<std::string> srv_id;
    std::string name;
    // The val of a couple's first entry is the rank its row shows.
    int64_t sex = 0, career = 0, lev = 0, val = 0;
    engine::Value record;  // as it came, for the role menu

    static MarrayEntry from(const engine::Value& v);
    static MarrayEntry placeholder(int64_t couple);
    bool real() const { return rid && srv_id; }
};

// A row of the marriage ranking: the rank, the two partners' names and the couple's title.
class ActionMarrayItem : public std::enable_shared_from_this<ActionMarrayItem> {
  public:
    static constexpr double WIDTH = 479;
    static constexpr double HEIGHT = 69;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionMarrayItem> New(const engine::NodePtr& parent,
                                                 std::function<void(const MarrayEntry&)> onName);

    ActionMarrayItem(const engine::NodePtr& parent, std::function<void(const MarrayEntry&)> onName);
    ~ActionMarrayItem();
    ActionMarrayItem(const ActionMarrayItem&) = delete;
    ActionMarrayItem& operator=(const ActionMarrayItem&) = delete;

    void setRankVo(int64_t rank, const MarrayEntry& e1, const MarrayEntry& e2,
                   std::optional<int64_t> titleId);
    void setVisible(bool flag);
    void setPosition(double x, double y);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    MarrayEntry vo1, vo2;
    std::shared_ptr<engine::ImageView> rank_icon, title_img;
    std::shared_ptr<base::SizedLabel> rank_label;
    std::shared_ptr<common::RichLabel> names;

  private:
    std::shared_ptr<engine::Layout> root;
    // Called with vo1 or vo2. It may be empty, and touches then do nothing.
    std::function<void(const MarrayEntry&)> onName_;

  private:
    void bindTouch();
};

// The marriage ranking page of the merged-server events.
class ActionMarrayRank : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionMarrayRank(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                     std::vector<HolidaySummary> ranks_list = {});
    ~ActionMarrayRank() override;

    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void createOnePageItem();
    void openRoleChat(const MarrayEntry& entry);
    void updateBtnState(std::optional<int64_t> status);
    void onClaim();
    void DeleteMe() override;

    kit::Pager pager;
    // Empty until a detail brings a goal; claims and reward events are ignored till then.
    std::optional<HolidayAim> cur_aim_data;
    std::vector<MarrayEntry> rank_list;
    // By row, with index 0 for row 1; an empty place means no title.
    std::vector<std::optional<int64_t>> titleList;
    kit::Effects item_effects;
    kit::RewardStrip items_list;
    kit::ClaimLock is_geting;
    // Numbered from 1, and kept across rebuilds.
    kit::RowPool<ActionMarrayItem> item_list;
    std::shared_ptr<base::SizedLabel> count_label, rule_text;
    std::shared_ptr<base::SizedLabel> empty_hint;
    std::shared_ptr<engine::ImageView> title;
    std::shared_ptr<common::CustomButton> claim_btn;

  protected:
    void initView() override;
    void registerEvents() override;

  private:
    void fillRow(size_t k);
    // Rounds up, so a single partner at the end still gets a row: 11 entries make 6.
    int64_t couples() const { return (static_cast<int64_t>(rank_list.size()) + 1) / 2; }
    // 0 while not bound.
    int64_t reward_evt_ = 0;
    std::shared_ptr<engine::Layout> reward_area_;
    // oper_visible_ is the page's own record of the menu's state, flipped by openRoleChat and
    // cleared by DeleteMe.
    bool oper_made_ = false, oper_visible_ = false;
};

}  // namespace game
