#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Button;
class PageView;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

// A paged tab: a page view over a page panel, with left and right arrows for the pages. The
// owner fills the pages and keeps the page count.
class RoleBaseTab {
  public:
    RoleBaseTab(const engine::NodePtr& parent, bool clip, const engine::Size& size, int rows,
                int cols);
    virtual ~RoleBaseTab();
    RoleBaseTab(const RoleBaseTab&) = delete;
    RoleBaseTab& operator=(const RoleBaseTab&) = delete;

    void createPageView();
    // With false the page view keeps one page even while the list has fewer than two.
    void setLessTwoRender(bool flag) { less_two_render = flag; }
    bool isLessTwoRender() const { return less_two_render; }
    // Shows or hides both arrows with their backgrounds.
    void showLRButton(bool flag);
    // Drops page `index` (from 0) of the page view; nothing for a page it lacks.
    void removePageByIndex(int index);
    virtual void checkBtnStatus();
    void setVisible(bool visible);
    virtual void DeleteMe();

    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Widget> page_panel;
    std::shared_ptr<engine::Widget> page_container;
    std::shared_ptr<engine::Sprite> __page_bg;
    std::shared_ptr<engine::PageView> page_view;
    std::shared_ptr<engine::Button> left_btn;
    std::shared_ptr<engine::Button> right_btn;
    std::shared_ptr<engine::Sprite> left_btn_bg;
    std::shared_ptr<engine::Sprite> right_btn_bg;
    // The outer pair of arrow backgrounds, behind left_btn_bg and right_btn_bg.
    std::shared_ptr<engine::Sprite> leftArrowBg;
    std::shared_ptr<engine::Sprite> rightArrowBg;

  protected:
    bool less_two_render = true;
    int base_rows = 1;
    int base_cols = 1;
};

}  // namespace game
