#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

namespace game {

class FateStoneCtrl;

// One wearer of the column: name, level and "战力 N", following power changes.
class FateStoneListItem : public std::enable_shared_from_this<FateStoneListItem> {
  public:
    static constexpr double kWidth = 204;
    static constexpr double kHeight = 86;
    using CallBack = std::function<void(FateStoneListItem&)>;

    static std::shared_ptr<FateStoneListItem> create();

    void setPlayerVo(const engine::Value& role);
    void setDataVo(const engine::Value& partner);
    void addCallBack(CallBack fn) { call_back = std::move(fn); }
    void setSelected(bool on);
    bool isSelected() const { return selected; }
    // The detail line: the record's power.
    void updateSoulQualityList(bool role, const engine::Value& record);
    const engine::LayoutPtr& getRoot() const { return root_; }

    bool isRole = false;
    engine::Value partner_vo;  // the record shown

    FateStoneListItem() = default;

  private:
    void build();
    void show(const engine::Value& record);

    CallBack call_back;
    bool selected = false;
    engine::LayoutPtr root_;
    std::shared_ptr<engine::ImageView> bg_;
    std::shared_ptr<engine::ImageView> select_;
    std::shared_ptr<base::SizedLabel> name_;
    std::shared_ptr<base::SizedLabel> powerLabel;
};

// The column of wearers, the role first, then the fighting partners. Items are made a page of
// seven at a time, and each page one item per frame, never inside a touch handler: the first
// fill builds the pages up to the wearer asked for, scrolling to the bottom asks the next page.
class FateStoneListView : public std::enable_shared_from_this<FateStoneListView> {
  public:
    static constexpr int64_t one_page_num = 7;
    static constexpr double kItemStep = FateStoneListItem::kHeight + 4;
    static constexpr double kRoleGap = 24;
    static constexpr double kGuardTime = 0.5;
    using ClickFn = std::function<void(FateStoneListItem*, const engine::Value&, bool)>;

    static std::shared_ptr<FateStoneListView> New(FateStoneCtrl& ctrl,
                                                  const engine::NodePtr& container);

    void setDataVo(std::optional<int64_t> partnerId = std::nullopt);
    void addClickCallBack(ClickFn fn) { click_call_back = std::move(fn); }
    void setScrollViewData(std::vector<FateStoneWearer> list);
    void createOnePageItem();
    void updatePagesEquip();
    void onlyUpdatePagesInfo();
    void updateFateStoneItem(bool role, int64_t id);
    // Selects the built entry of that partner; false when it is not built.
    bool selectPartner(int64_t id);
    void adjustPagesPos();
    void clearItemList();
    void checkUnvisible();
    void DeleteMe();

    const std::map<int64_t, std::shared_ptr<FateStoneListItem>>& items() const { return item_list; }
    int64_t curPage() const { return cur_page; }
    int64_t pagesNum() const { return pages_num; }
    bool scrolling() const { return isScrolling; }
    FateStoneListItem* selected() const { return pre_select_item; }
    const engine::ScrollViewPtr& scrollView() const { return scroll_view; }
    const engine::LayoutPtr& getRoot() const { return root_wnd; }
    // The scroll view reached its bottom.
    void onScrollBottom();

    explicit FateStoneListView(FateStoneCtrl& owner) : ctrl(owner) {}
    ~FateStoneListView();

    FateStoneCtrl& ctrl;

  private:
    struct Pending {
        int64_t index;                  // 1-based list index
        std::optional<int64_t> select;  // the partner id wished when the page was asked
    };
    void build(const engine::NodePtr& container);
    void bindEvents();
    void buildNext();
    void setItemData(FateStoneListItem& item, const FateStoneWearer& entry);
    void __clickCallBack(FateStoneListItem* item, const engine::Value& record, bool role);
    int64_t shownCount() const;

    engine::NodePtr parent_wnd;
    engine::LayoutPtr root_wnd;
    engine::ScrollViewPtr scroll_view;
    std::shared_ptr<engine::Sprite> line_left;
    std::shared_ptr<engine::Sprite> line_right;
    std::optional<std::vector<FateStoneWearer>> equip_array;
    std::map<int64_t, std::shared_ptr<FateStoneListItem>> item_list;
    int64_t cur_page = 0;
    int64_t pages_num = 0;
    FateStoneListItem* pre_select_item = nullptr;
    std::optional<int64_t> partner_id;
    bool isScrolling = false;
    ClickFn click_call_back;
    std::deque<Pending> queue_;
    engine::ScheduleId builder_ = 0;
    int64_t role_power_evt = 0;
    services::GlobalEvent::Handle partner_power_evt = 0;
};

}  // namespace game
