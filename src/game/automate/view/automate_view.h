/*
 * Declares the panel that fills a window and the pieces it is built from. Callers create it
 * through New, feed it through the set methods and reach its child widgets through read-only
 * getters. The child rows and lists are shared, while the page view has this panel as its sole
 * owner.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
}

namespace game {

class AutomateCtrl;
class AutomateNumItem;
class AutomatePageView;
class AutomateProjectList;

// The hunting window's content: the band pages, the patrol button, the plan selector and the
// double-point rows.
class AutomateView : public std::enable_shared_from_this<AutomateView> {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kHeight = 575;

    static std::shared_ptr<AutomateView> New(AutomateCtrl& ctrl, const engine::NodePtr& parent);
    explicit AutomateView(AutomateCtrl& ctrl);
    // Must be defined where AutomatePageView is complete, because page_view is a unique_ptr to a
    // type that is only forward-declared here.
    ~AutomateView();
    void DeleteMe();

    void setDataVo();
    void setCurDouble(int64_t n);
    void onPatrol();

    const std::shared_ptr<common::CustomButton>& patrolBtn() const { return patrol_btn; }
    const std::shared_ptr<AutomateNumItem>& drawnRow() const { return drawn_row; }
    const std::shared_ptr<AutomateNumItem>& doubleRow() const { return double_row; }
    AutomatePageView* pageView() const { return page_view.get(); }
    const std::shared_ptr<AutomateProjectList>& projectList() const { return project_list; }
    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    void build(const engine::NodePtr& parent);
    void relabelPatrol();

    // Held by reference, so the controller must outlive the view.
    AutomateCtrl& ctrl;
    engine::LayoutPtr root;
    std::shared_ptr<AutomatePageView> page_view;
    std::shared_ptr<common::CustomButton> patrol_btn;
    std::shared_ptr<AutomateNumItem> drawn_row;
    std::shared_ptr<AutomateNumItem> double_row;
    std::shared_ptr<AutomateProjectList> project_list;
    std::vector<services::GlobalEvent::Handle> bindings;
};

}  // namespace game
