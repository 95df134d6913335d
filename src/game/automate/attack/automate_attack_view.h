#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace common {
class CommonAlert;
class CommonSkill;
class CustomButton;
}  // namespace common

namespace engine {
class ImageView;
class ScrollView;
}  // namespace engine

namespace game {

class AutomateCtrl;

// The plan editor's body: the career skills offered on the left, the 15 ordered slots of the
// plan shown on the right, and the rename, clear, save, use and tips buttons. Edits go to a
// working copy per plan that lives while the window is open.
class AutomateAttackView : public std::enable_shared_from_this<AutomateAttackView> {
  public:
    static constexpr double kWidth = 980;
    static constexpr double kHeight = 560;

    struct Working {
        bool isChange = false;
        int64_t id = 0;
        std::string name;
        engine::Value skill_list = engine::Value::table();
    };
    struct Offered {
        int64_t bid = 0;
        engine::Value config;
        bool learned = false;
    };

    static std::shared_ptr<AutomateAttackView> New(AutomateCtrl& ctrl,
                                                   const engine::NodePtr& parent);
    explicit AutomateAttackView(AutomateCtrl& ctrl);
    void DeleteMe();

    void updateAttackByProject(int64_t planId);
    void updateProjectNameById(int64_t planId);
    void updateUseProjectId(int64_t planId);

    // The player's actions. A touch on a left cell: held a second it shows the skill's tips and
    // places nothing; released sooner it is a tap (clickLeftSkill).
    void onLeftTouch(size_t index, engine::Widget* sender, engine::Widget::TouchEventType type);
    void clickLeftSkill(size_t index);
    void clickSlot(int64_t slot);
    void clickSaveProject();
    void clickUseProject();
    void clickReset();
    void clickRename();
    void renameWith(const std::optional<std::string>& text);

    // The offered skills in order.
    static std::vector<Offered> getCareerSkillArray();
    std::optional<int64_t> selectName() const { return select_name; }
    const Working* working(int64_t planId) const;
    std::optional<int64_t> freeCellIndex() const;
    // The turns the offered skill at `index` still waits (0 when it may go into the free slot).
    int64_t cooldownOf(size_t index) const;
    std::string title() const;
    std::string useLabel() const;
    const std::vector<Offered>& offered() const { return careerSkillArys; }
    const std::vector<std::shared_ptr<common::CommonSkill>>& leftCells() const {
        return leftSkillItems;
    }
    const std::shared_ptr<engine::ImageView>& tipsButton() const { return tips_btn; }
    const engine::LayoutPtr& getRoot() const { return root; }
    // The dialog about a skill not learned, while it is shown.
    std::shared_ptr<common::CommonAlert> learnAlert() const { return learn_alert.lock(); }
    std::string leftName(size_t index) const {
        return index < leftSkillNames.size() ? leftSkillNames[index]->getString() : std::string();
    }

  private:
    void build(const engine::NodePtr& parent);
    void createLeftCareerSkill();
    void createOrderSkillLists();
    void showLeftSkillsCd();
    // Over the touched cell.
    void showSkillTips(size_t index, engine::Vec2 at, const engine::Node* cell);
    Working* current();

    AutomateCtrl& ctrl;
    engine::LayoutPtr root;
    std::optional<int64_t> select_name;
    std::map<int64_t, Working> attackProjectSkills;
    std::vector<Offered> careerSkillArys;
    std::shared_ptr<engine::ScrollView> left_grid;
    std::vector<std::shared_ptr<common::CommonSkill>> leftSkillItems;
    std::vector<base::SizedLabelPtr> leftSkillNames;
    std::vector<std::shared_ptr<common::CommonSkill>> rightOrderSkills;
    base::SizedLabelPtr title_label;
    std::shared_ptr<common::CustomButton> use_btn;
    std::shared_ptr<engine::ImageView> select_bg, select_arrow, tips_btn;
    // 1 once a long press has shown a skill's tips during the current touch.
    int dalayClickState = 0;
    std::weak_ptr<common::CommonAlert> learn_alert;
};

}  // namespace game
