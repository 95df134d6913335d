#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/custom_combox.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/endless/partner/endless_hero_photo_item.h"
#include "services/global_event.h"

namespace game {

// The column "可选伙伴" of the endless formation page, 213 x 572: the own and the hired
// partners, filtered by battle row through a drop-down and sorted, shown 7 cells a page. Cells
// are made only when the list reaches its end, kept by position and reused by later lists, and
// hidden while more than one cell height outside the view. A touch puts a partner on the
// line-up or takes it off (formation page), or makes it assist or releases it (assist page).
class EndlessFormPartnerList : public std::enable_shared_from_this<EndlessFormPartnerList> {
  public:
    static constexpr double kWidth = 213;
    static constexpr double kHeight = 572;
    static constexpr double kListHeight = 490;
    static constexpr int kOnePageNum = 7;
    static constexpr double kCellStep = 89;  // cell height 86 and 3 between cells
    static constexpr double kGuardSeconds = 0.5;

    // One listed partner.
    struct Entry {
        int64_t hire = 0;
        engine::Value vo;
        int64_t pos1 = 0;
        int64_t pos2 = 0;
        int64_t lev = 0;
        int64_t score = 0;
        int64_t power = 0;
    };

    static std::shared_ptr<EndlessFormPartnerList> New(const engine::NodePtr& parent);
    EndlessFormPartnerList() = default;
    ~EndlessFormPartnerList();

    void setPosition(double x, double y);
    void DeleteMe();

    // Rebuilds the list for a filter position (1 all, 2 front, 3 middle, 4 back); without one,
    // the drop-down's.
    void changeComboxIndex(std::optional<int> position = {});
    void setDataVo(std::vector<Entry> entries);
    void partnerForm(EndlessHeroPhotoItem& cell);
    std::shared_ptr<EndlessHeroPhotoItem> getPartnerItemByBid(int64_t bid) const;
    void updateListInfo();

    // For the view's checks.
    const engine::LayoutPtr& getRoot() const { return root; }
    const std::shared_ptr<engine::ScrollView>& getScrollView() const { return scroll; }
    const std::vector<std::shared_ptr<EndlessHeroPhotoItem>>& getItems() const { return item_list; }
    const std::vector<Entry>& getEntries() const { return hero_array; }
    const std::shared_ptr<common::CustomCombox>& getCombox() const { return combox_list; }
    int curPage() const { return cur_page; }
    int pagesNum() const { return pages_num; }

  private:
    void build();
    void bindEvents();
    void clickCallBack(EndlessHeroPhotoItem& cell);
    void requestPos(EndlessHeroPhotoItem& cell);
    void addPage();
    void checkVisible();
    void layoutCells(int last);
    std::vector<std::weak_ptr<engine::Node>> cellNodes() const;

    engine::LayoutPtr root;
    std::shared_ptr<engine::ScrollView> scroll;
    std::shared_ptr<common::CustomCombox> combox_list;
    std::vector<Entry> hero_array;
    std::vector<std::shared_ptr<EndlessHeroPhotoItem>> item_list;
    int max_num = 0;
    int cur_index = 1;
    int cur_page = 0;
    // The filter the shown entries were listed under.
    std::optional<int> shown_filter;
    int pages_num = 0;
    std::weak_ptr<EndlessHeroPhotoItem> pre_select_item;
    bool is_forming = false;
    bool in_layout = false;
    int guard_serial = 0;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
