/*
 * Declares the view that holds the beast page together: a root layout, a container, a tab bar and
 * one shared pointer for each of four panels. Callers obtain it from the static create, since the
 * class derives from enable_shared_from_this and is handed round as a shared pointer. Outside code
 * drives it through the public methods and reads its state through inline getters, which return
 * members without building or refreshing anything. The panel, slot and skill members start out
 * null or empty, so callers test what a getter gives.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
// Forward declarations, here and below, are enough because the class holds these types only by
// shared_ptr, raw pointer or reference; code that calls their methods has to include their own
// headers. A unique_ptr member would also need a destructor defined where the type is complete.
class SizedLabel;
}
namespace engine {
class ImageView;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class CustomButton;
class GoodsItem;
class TabSelectBar;
}  // namespace common

namespace game {

class BeastEquipCell;
class BeastSkillCell;
class BeastInfoPanel;
class BeastStatePanel;
class BeastEatPanel;
class BeastMigrationPanel;

// The beast's page of the role window: the show part (a browsed stage, growth, the show
// toggle, four slots, the skills) and a tab bar over the four pages.
class BeastView : public std::enable_shared_from_this<BeastView> {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;

    // type: a BeastViewType number or member name; STATE when none.
    static std::shared_ptr<BeastView> create(const engine::NodePtr& parent,
                                             engine::Vec2 position = {0, 0},
                                             const engine::Value& type = {});

    void stopAutoUpStateAction();
    engine::NodePtr getTab() const;
    engine::NodePtr getBtn() const;
    void DeleteMe();
    // The links through which the role window, not built here, hosts the beast tab:
    // "BeastView.new" (parent, position, type) gives the view; "BeastView.stopAutoUpStateAction",
    // "BeastView.getTab", "BeastView.getBtn" and "BeastView.DeleteMe" take it.
    static void fillLinks();

    void changeTabBarIndex(int64_t kind);
    void openSubPanelType(int64_t kind);
    void update();
    void updateInfo();
    // Browsing: -1 left, +1 right.
    void browse(int delta);
    void pressToggle();
    void selectEquipHandler(common::GoodsItem& cell);
    void showTishi();
    std::string levelTipsText() const;
    std::string growTipsText() const;

    int64_t curSelectedIdx() const { return curSelectedIdx_; }
    int64_t curState() const { return cur_state; }
    int64_t ownState() const { return own_state; }
    const std::string& toggleImage() const { return toggleImage_; }
    // The array has four entries from the start, and an entry stays null until a cell is put in
    // it, so its size says nothing about whether the slots exist.
    const std::array<std::shared_ptr<BeastEquipCell>, 4>& equipList() const { return equipList_; }
    // Null at the start. The pointer carries no ownership, so it must not be kept beyond the life
    // of the cell it points at.
    common::GoodsItem* equipCurSelected() const { return equipCurSelected_; }
    const std::map<int64_t, std::shared_ptr<BeastSkillCell>>& skillList() const {
        return skillList_;
    }
    std::shared_ptr<BeastInfoPanel> infoPanel() const { return info_; }
    std::shared_ptr<BeastStatePanel> statePanel() const { return statePanel_; }
    std::shared_ptr<BeastEatPanel> eatPanel() const { return eat_; }
    std::shared_ptr<BeastMigrationPanel> migrationPanel() const { return migration_; }
    const std::shared_ptr<common::TabSelectBar>& tabBar() const { return tabBar_; }
    const engine::LayoutPtr& getRoot() const { return root_; }

    // make_shared needs a public constructor. On an object that no shared_ptr owns,
    // shared_from_this throws bad_weak_ptr.
    BeastView() = default;

  private:
    void build(const engine::NodePtr& parent, engine::Vec2 position);
    void buildShowPart();
    void buildGodSoul();
    void renderSkill();
    void updateSkillItem();
    void updateLRBtn();
    void bindEvents();
    void checkCircle();
    void removeCircle();
    void clearSelection();
    void onSelectEquip(const engine::Value& id, const engine::Value& type);

    engine::LayoutPtr root_;
    engine::LayoutPtr container_;
    std::shared_ptr<common::TabSelectBar> tabBar_;
    int64_t panelType = 2;
    int64_t curSelectedIdx_ = 0;
    int64_t own_state = 0;
    int64_t cur_state = 0;
    int64_t max_state = 0;
    std::shared_ptr<BeastInfoPanel> info_;
    std::shared_ptr<BeastStatePanel> statePanel_;
    std::shared_ptr<BeastEatPanel> eat_;
    std::shared_ptr<BeastMigrationPanel> migration_;
    std::array<std::shared_ptr<BeastEquipCell>, 4> equipList_;
    common::GoodsItem* equipCurSelected_ = nullptr;
    // Ordered by key, so a walk goes from the lowest number to the highest. Looking up a missing
    // key with operator[] would insert a null cell; find does not.
    std::map<int64_t, std::shared_ptr<BeastSkillCell>> skillList_;
    std::vector<engine::NodePtr> skillPages_;
    std::vector<std::shared_ptr<engine::ImageView>> dots_;
    engine::LayoutPtr pager_;
    int cur_page = 0;
    std::shared_ptr<base::SizedLabel> lvLabel_;
    std::shared_ptr<engine::ImageView> nameImage_;
    engine::NodePtr badge_;  // the stage text, one character a line
    std::shared_ptr<base::SizedLabel> growNum_;
    std::shared_ptr<engine::ImageView> toggle_;
    std::string toggleImage_;
    bool flipping_ = false;
    bool flipAnswered_ = false;
    std::shared_ptr<common::CustomButton> leftBtn_;
    std::shared_ptr<common::CustomButton> rightBtn_;
    engine::NodePtr lookHolder_;
    std::shared_ptr<engine::SkeletonAnimation> spine_;
    std::string spineRes_;
    std::shared_ptr<engine::ImageView> circle_;
    std::shared_ptr<common::CustomButton> godSoulBtn_;
    std::shared_ptr<common::CustomButton> strengthBtn_;
};

}  // namespace game
