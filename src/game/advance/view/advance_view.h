#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace game {

namespace AdvanceEvent {
// (kind, data, key): 1 a top entry was touched (its position); 2 a leaf list to show.
inline constexpr const char* Select_Menue = "AdvanceEvent.Select_Menue";
}  // namespace AdvanceEvent

// One leaf row of the guide list: icon, name and the tip button; a touch jumps to its target.
class AdvanceUnit : public std::enable_shared_from_this<AdvanceUnit> {
  public:
    static constexpr double kWidth = 237;
    static constexpr double kHeight = 78;
    static std::shared_ptr<AdvanceUnit> New(const engine::NodePtr& parent);
    void setData(const engine::Value& leaf);
    void onTouch();
    void onTips(const engine::Vec2& at);

    engine::Value dataObj;
    std::string _head_res;
    engine::LayoutPtr root;
    std::shared_ptr<engine::Node> head;  // the quality frame, holding the icon
    std::shared_ptr<engine::Node> head_icon;
    base::SizedLabelPtr name;

  private:
    void build();
};

// One folding top entry of the guide list with its sub-entry buttons.
class AdvanceItem : public std::enable_shared_from_this<AdvanceItem> {
  public:
    static constexpr double gap = 6;
    static std::shared_ptr<AdvanceItem> New(int64_t position);
    void initData(const engine::Value& topEntry);
    void setSelected(bool flag);
    bool getSelected() const { return is_selected; }
    int64_t getId() const { return id; }
    void chooseButton(size_t index);
    double height() const;
    double subHeight() const;
    double innerHeight() const;
    void makeNextButton();

    int64_t id = 0;
    engine::Value menue_data;
    std::vector<engine::Value> open_list;
    engine::Value three_data;
    std::vector<engine::LayoutPtr> button_list;
    std::optional<size_t> select_id;
    bool is_selected = false;
    bool buttons_made = false;
    engine::LayoutPtr root;
    engine::ScrollViewPtr sub_list;
    engine::ScheduleId button_timer = 0;

  private:
    void build();
};

// The guide list window: the top entries of GuideData as folding items on the left, the leaf
// rows of the chosen sub-entry on the right.
class AdvanceView : public base::BaseView, public std::enable_shared_from_this<AdvanceView> {
  public:
    static constexpr double kRowStep = 84;
    static constexpr double kListHeight = 443;
    static constexpr double kNewRowDelay = 0.1;
    static constexpr double kItemInterval = 1.0 / 60;
    static constexpr const char* kOpeningKey = "opening";

    static std::shared_ptr<AdvanceView> New();
    AdvanceView();
    void showUnits(const engine::Value& list, const std::string& key);

    std::vector<std::shared_ptr<AdvanceItem>> items;
    std::vector<std::shared_ptr<AdvanceUnit>> units;
    std::vector<std::shared_ptr<AdvanceUnit>> _pool;
    std::string _keys;
    std::vector<engine::Value> data_set;
    size_t _start_id = 0;
    engine::Value guide_data;
    engine::ScrollViewPtr menu, rows;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void makeNext(int64_t serial);
    void addNextItem();
    void layoutRows();
    void layoutMenu();
    services::GlobalEvent::Handle first_event = 0;
    int64_t serial = 0;
};

}  // namespace game
