#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class CommonSkill;
class CustomButton;
class RadioGroup;
}  // namespace common

namespace engine {
class ImageView;
}

namespace game {

// The skill plan selector: the plan in use as a skill icon and a name button, and a list of the
// four plans that puts one in use or opens one in the editor.
class AutomateProjectList : public std::enable_shared_from_this<AutomateProjectList> {
  public:
    static constexpr int kPlans = 4;

    static std::shared_ptr<AutomateProjectList> New(const engine::NodePtr& parent,
                                                    const std::string& dir = "top",
                                                    double offset = 0);
    AutomateProjectList(const engine::NodePtr& parent, std::string dir, double offset);
    void DeleteMe();

    void updateProjectInfo();
    void setPosition(double x, double y);
    void showRedPoint(bool flag);
    void showOrHideProjectView();
    // Row or radio i (1 to 4) chosen.
    void chooseRow(int i);
    // The edit button of row i (2 to 4).
    void editRow(int i);

    bool isUnfolded() const { return isClickBtn; }
    // The radio ticked (0 while the list has no radios).
    int selectedRadio() const;
    const std::shared_ptr<common::RadioGroup>& radioGroup() const { return project_group; }
    std::string shownName() const;
    std::optional<int64_t> shownSkill() const;
    const engine::LayoutPtr& listView() const { return projectListView; }
    const std::shared_ptr<common::CustomButton>& selectButton() const { return selectBtn; }

  private:
    void build();
    void buildList();
    void buildRadios(double listHeight);
    void updateShowSkillCell(int i);
    bool changItemCheckFunc(int i) const;
    void changeGroupIndex(int i);

    engine::NodePtr parent_wnd;
    std::string dir;
    double offsetX = 0;
    engine::LayoutPtr root;
    std::shared_ptr<common::CommonSkill> skillCell;
    std::shared_ptr<common::CustomButton> selectBtn;
    std::shared_ptr<engine::ImageView> arrowIcon;
    bool isClickBtn = false;
    engine::Value projectInfo;
    engine::LayoutPtr projectListView;
    engine::LayoutPtr unClickWidget;
    std::vector<std::shared_ptr<common::CustomButton>> rows;
    std::shared_ptr<common::RadioGroup> project_group;
    // The plan in use as the selector last showed it, as a radio index.
    int selected = 0;
    bool red = false;
};

}  // namespace game
