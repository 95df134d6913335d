/*
 * Declares a role tab page that keeps its widgets together with the figures they show. Answers
 * come in as engine Values through update, updateLevelUp and findBtnRedPointState, while the
 * private set and show methods split the drawing by area. The task list, gallery page, level and
 * experience are members shared by these methods, and some are public so that other code can read
 * them. Optional members tell a figure that is not known yet from a real zero.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/role_base_tab.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace engine {
// Forward declarations are enough for the shared_ptr members below, but code that calls into these
// widgets must include their own headers.
class ImageView;
class LoadingBar;
}  // namespace engine
namespace common {
class AwardItem;
class CustomButton;
class RichLabel;
class ScrollingValue;
}  // namespace common

namespace game {

class DayDoingCell;

// The must-do page: the level with its weapon gallery, attributes and power, the next level's
// hints and rewards, the daily extra reward chest, and the day's task list with the find
// button. It draws the answers the controller's events carry and asks the controller for
// everything else.
class DayDoingView : public RoleBaseTab, public std::enable_shared_from_this<DayDoingView> {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;
    static constexpr double kListWidth = 330;
    static constexpr double kListHeight = 450;
    // At 75 per row, six rows fill the 450-high list exactly (6 * 75 = 450), and a seventh goes
    // past it.
    static constexpr double kRowStep = 75;
    static constexpr int64_t limit_lev = 50;

    // The page must be owned by a shared_ptr, or shared_from_this throws std::bad_weak_ptr. That
    // holds inside the constructor too, where no owner exists yet.
    static std::shared_ptr<DayDoingView> New(const engine::NodePtr& parent, bool flag = false);
    DayDoingView(const engine::NodePtr& parent, bool flag);
    ~DayDoingView() override;

    void setCellData(std::optional<int64_t> richangId, bool showGuide);
    void update(const engine::Value& answer);
    void updateLevelUp(const engine::Value& answer);
    void checkExpAndShowGuide();
    void findBtnRedPointState(const engine::Value& answer);
    const engine::Value& getPackArray() const { return weaponInfo; }
    void checkBtnStatus() override;
    void pageViewTurnToPage(int64_t page);
    void DeleteMe() override;

    // ---- for the screen's readers
    std::shared_ptr<common::CustomButton> find_btn;
    std::shared_ptr<common::CustomButton> levelup_btn;
    std::shared_ptr<common::ScrollingValue> power;
    // Refers to the live vector, so iterators and element references may go stale when the list
    // changes; copy the shared_ptr to keep a cell.
    const std::vector<std::shared_ptr<DayDoingCell>>& cells() const { return cells_list; }
    const engine::ScrollViewPtr& taskList() const { return scroll; }
    int64_t curPage() const { return cur_page; }
    int64_t pagesNum() const { return pages_num; }
    std::optional<int64_t> persent_level;
    // Starts at 0 and, unlike the optional fields around it, cannot tell an unset flag from a real
    // 0.
    int64_t reward_flag = 0;
    std::optional<int64_t> cur_exp;
    std::optional<int64_t> next_exp;

  private:
    void build();
    void bindEvents();
    void setDataVo();
    void createScrollViewCell(const engine::Value& list);
    void setCurSelectPos(uint64_t serial);
    void setBasicValue(int64_t level);
    void setVisibleAddAttr(bool visible);
    void showNextHints(int64_t level);
    void showRewards(const engine::Value& rewards);
    void showLevelUpEffect(bool show);
    void showProgress(int64_t level, int64_t exp);
    void showTopState(int64_t level);
    void unseal();
    void createWeaponSpine(int64_t row);
    // Const, so it works out a page number and leaves cur_page as it is.
    int64_t nextWeaponPage(bool left) const;
    void showGuide(const std::shared_ptr<DayDoingCell>& cell);
    void removeGuide();
    engine::NodePtr place(const engine::NodePtr& hint, const engine::NodePtr& beside) const;
    int64_t topLevel() const;

    engine::Value weaponInfo;
    int64_t pages_num = 1;
    int64_t cur_page = 1;
    std::optional<int64_t> richang_id;
    bool is_show_guide = false;
    bool chestTouchable = false;
    uint64_t buildSerial_ = 0;
    double contentHeight = kListHeight;

    engine::LayoutPtr page;  // the gallery's one page
    std::shared_ptr<engine::ImageView> namePlate;
    base::SizedLabelPtr resDesc;
    std::shared_ptr<engine::ImageView> chest;
    std::shared_ptr<engine::ImageView> seal;
    std::shared_ptr<engine::ImageView> gotStamp;
    base::SizedLabelPtr chestHint;
    std::shared_ptr<common::RichLabel> claimText;
    base::SizedLabelPtr values[3];  // life, attack, defence
    base::SizedLabelPtr totals[3];
    // Power comes first here, so the entry that goes with values[i] is nextHints[i + 1]: attack is
    // values[1] but nextHints[2].
    std::shared_ptr<common::RichLabel> nextHints[4];  // power, life, attack, defence
    std::shared_ptr<common::RichLabel> perHints[3];
    base::SizedLabelPtr rewardTitle;
    engine::LayoutPtr rewardBar;
    std::vector<std::shared_ptr<common::AwardItem>> itemList;
    base::SizedLabelPtr levCur;
    base::SizedLabelPtr levNext;
    base::SizedLabelPtr barText;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<common::RichLabel> nextDesc;
    std::shared_ptr<engine::ImageView> fullStamp;
    engine::NodePtr levelup_effect;
    engine::ScrollViewPtr scroll;
    std::shared_ptr<engine::ImageView> highlight;
    engine::NodePtr guide;
    std::vector<std::shared_ptr<DayDoingCell>> cells_list;
    // GlobalEvent handles, needed to unbind these listeners; one left bound would go on being
    // called.
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
