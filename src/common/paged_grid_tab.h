#pragma once

#include "common/role_base_tab.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace game {

// A paged grid of cells whose pages are built as the player comes near them: the shown page and
// the next are built, a further one when the player turns onto the last built page; only the
// shown page and its neighbours are visible. The owner builds a page in createPage and keeps
// pages_num; the arrows offer the pages of the list, built or not.
class PagedGridTab : public RoleBaseTab {
  public:
    PagedGridTab(const engine::NodePtr& parent, bool clip, const engine::Size& size, int rows,
                 int cols, engine::Size cell);

    // Builds page `index` (from 0) and the pages before it that are missing.
    virtual void createPage(int index) = 0;
    // The top-left corner of grid place `slot` (from 1, row by row) on a page.
    engine::Vec2 getPosByIndex(int slot) const;
    void checkPageVisible();
    // The page view turned: the arrows follow and the next page is built when needed.
    void pageViewTurning();
    // Scrolls to `page` (from 1, held within the list).
    void turnTo(int page);
    void checkBtnStatus() override;
    int builtPages() const;

    int pages_num = 1;
    int cur_page = 1;

  protected:
    void buildNextIfNeeded();

  private:
    engine::Size cell_;
};

}  // namespace game
