#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/layout.h"

namespace common {
class TabSelectBar;
}

namespace game {

class StageCtrl;
class StageEatView;
class StageFashionView;
class StageInfoView;
class StageStateView;

// The right half of a staged feature's window: a bar of four tabs over the feature's pages
// ("信息", "进阶", "吞噬", "幻化"), each page made the first time its tab is opened. It tells the
// controller which page shows and refreshes the pages after new data; the pages bind nothing.
class StageSubTabUI : public engine::Layout {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 517;
    static constexpr int kInfo = 1, kState = 2, kEat = 3, kFashion = 4;

    static std::shared_ptr<StageSubTabUI> create(StageCtrl& ctrl);
    explicit StageSubTabUI(StageCtrl& ctrl);
    const char* kind() const override { return "StageSubTabUI"; }

    void openTab(const std::string& name);
    void changeTabBarIndex(int index);
    void onDataUpdate();

    // ---- the pages made so far (null before their first opening)
    const std::shared_ptr<StageInfoView>& infoV() const { return infoV_; }
    const std::shared_ptr<StageStateView>& stateV() const { return stateV_; }
    const std::shared_ptr<StageEatView>& eatV() const { return eatV_; }
    const std::shared_ptr<StageFashionView>& fashionV() const { return fashionV_; }
    const std::shared_ptr<common::TabSelectBar>& tabBar() const { return tabBar_; }
    engine::NodePtr shownPage() const { return preV.lock(); }

  protected:
    void build();
    // The feature's pages; each runs once, on the first opening of its tab.
    virtual std::shared_ptr<StageInfoView> createInfoView();
    virtual std::shared_ptr<StageStateView> createStateView();
    virtual std::shared_ptr<StageEatView> createEatView();
    virtual std::shared_ptr<StageFashionView> createFashionView();

    StageCtrl& ctrl_;

  private:
    engine::NodePtr makePage(int index);

    std::shared_ptr<common::TabSelectBar> tabBar_;
    std::map<int, engine::NodePtr> views;
    std::weak_ptr<engine::Node> preV;
    std::shared_ptr<StageInfoView> infoV_;
    std::shared_ptr<StageStateView> stateV_;
    std::shared_ptr<StageEatView> eatV_;
    std::shared_ptr<StageFashionView> fashionV_;
};

}  // namespace game
