#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/role_base_tab.h"
#include "engine/core/value.h"

namespace game {

class AutomatePageItem;

// The hunting bands as pages of four cards; pages are built one by one after the open and a
// card builds its model only while its page is shown.
class AutomatePageView : public RoleBaseTab, public std::enable_shared_from_this<AutomatePageView> {
  public:
    static constexpr int one_page_num = 4;
    static constexpr int cols = 4;
    static constexpr double cell_width = 244;
    static constexpr double cell_height = 415;
    static constexpr double kPageStep = 0.01;
    static constexpr double kScrollDelay = 0.1;

    // Its handlers reach it weakly, so it is made owned.
    static std::shared_ptr<AutomatePageView> New(const engine::NodePtr& parent,
                                                 const engine::Size& size);
    AutomatePageView(const engine::NodePtr& parent, const engine::Size& size);
    ~AutomatePageView() override;

    void setDataVo();
    void createPage(int index);
    engine::Vec2 getPosByIndex(int slot) const;
    void checkPageVisible();
    void checkBtnStatus() override;
    void turnTo(int page);
    // A card touched: the role goes to hunt in its map.
    static void clickCallBack(const engine::Value& row);

    int curPage() const { return cur_page; }
    int pagesNum() const { return pages_num; }
    const std::vector<engine::Value>& listed() const { return pack_array; }
    const std::vector<std::shared_ptr<AutomatePageItem>>& cells() const { return cells_list; }

  private:
    void build();
    void onTurning();

    engine::Size size;
    std::vector<engine::Value> pack_array;
    int max_num = 0;
    int pages_num = 0;
    int cur_page = 1;
    std::vector<std::shared_ptr<AutomatePageItem>> cells_list;
};

}  // namespace game
