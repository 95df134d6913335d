#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/countdown.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/action/view/kit/scroll_rows.h"

namespace common {
class RichLabel;
}
namespace engine {
class ImageView;
}

namespace game {

// A row of the lucky-day list: the holiday's banner as icon, its rule text and a jump button.
class ActionLuckDayItem : public std::enable_shared_from_this<ActionLuckDayItem> {
  public:
    static constexpr double WIDTH = 645;
    static constexpr double HEIGHT = 155;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionLuckDayItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  double buttonW = 144, double buttonH = 56);

    ActionLuckDayItem(ActionCtrl* ctrl, const engine::NodePtr& parent, double buttonW = 144,
                      double buttonH = 56);
    virtual ~ActionLuckDayItem();
    ActionLuckDayItem(const ActionLuckDayItem&) = delete;
    ActionLuckDayItem& operator=(const ActionLuckDayItem&) = delete;

    void updateInfo(const HolidayDetail& detail);
    // The button's label and jump, none while the row has no jump.
    struct Jump {
        std::string label;
        std::string key;
    };
    std::optional<Jump> jump() const;
    // Shows a jump, or none (a fresh row's button).
    void showJump(const std::optional<Jump>& jump);
    // Runs one jump, then closes the event window whatever the key.
    void clickLinkFunc(const std::string& key);
    void setVisible(bool flag);
    void setPosition(double x, double y);
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }

    ActionCtrl* ctrl = nullptr;
    HolidayDetailPtr holidayVo;
    std::shared_ptr<engine::ImageView> icon;
    std::shared_ptr<base::SizedLabel> desc;
    std::shared_ptr<common::CustomButton> btn;
    std::string jump_key;
    bool has_jump = false;

  protected:
    void setButton(const std::string& label, const std::string& key);
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// A row of the lucky-drop list, drawn from one aim ("icon|text|label|key").
class ActionLuckDropItem : public ActionLuckDayItem {
  public:
    ActionLuckDropItem(ActionCtrl* ctrl, const engine::NodePtr& parent);
    void updateInfo(const HolidayAim& aim);
    HolidayAim aim;
};

// The lucky-day page: every lucky-day holiday of the group in one tab, one row per holiday in
// the order their first answers came, once all have answered. Its rows are those in view,
// handed over as the player scrolls; a holiday's button keeps what its last record gave it.
// Also the frame of the VIP welfare page, which replaces everything but initView.
class ActionLuckDayView : public ActionBaseView {
  public:
    static void registerPanelTypes();

    using ActionBaseView::ActionBaseView;
    ~ActionLuckDayView() override;

    void updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& detail,
                             bool asked) override;
    using ActionBaseView::setDataVo;
    void setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked);
    void setLessTime(int64_t seconds) override;
    void updateDescLabel();
    void DeleteMe() override;

    kit::ScrollRows<ActionLuckDayItem> item_list;
    kit::HolidayGather holiday_list;
    std::shared_ptr<engine::ImageView> title;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<common::RichLabel> time_rich;
    common::CountdownTo time_rich_count;

  private:
    void fillRow(ActionLuckDayItem& row, size_t pos);
    std::vector<HolidayDetailPtr> rows_;
    // The jump each holiday's button shows, kept across its records.
    std::map<int64_t, std::optional<ActionLuckDayItem::Jump>> jumps_;

  protected:
    void initView() override;
    void overrideView() override;
    // The list the rows stand in, 645 x 316 at (x, y) of the page.
    virtual void makeList(double x, double y);
    // Lays out n rows, each filled by fill(row, i).
    template <class Row, class Fill>
    void drawRows(kit::RowPool<Row>& pool, size_t n, Fill&& fill);
};

// The lucky-drop page: one holiday, one row per aim.
class ActionLuckDropView : public ActionLuckDayView {
  public:
    ActionLuckDropView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
    ~ActionLuckDropView() override;
    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void DeleteMe() override;

    kit::RowPool<ActionLuckDropItem> drop_list;

  protected:
    void makeList(double x, double y) override;
};

}  // namespace game
