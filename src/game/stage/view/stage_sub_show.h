#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class PageView;
class SkeletonAnimation;
}  // namespace engine
namespace common {
class CommonSkill;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class StageCtrl;
class StageModel;
class StageEquipCell;
struct StageFeature;

// The left half of a staged feature's window: one stage at a time (name image, numeral,
// skeleton) browsed with two arrows, the stage skills on pages, the growth count with its tips,
// the four equipment slots (the devour target on the devour page), the god-soul entries and
// the ride button. The interactive panel (isMe) takes touches; a display-only one shows the
// layout, the skills and the slots. It binds no events: the window calls checkStage and
// cellAutoSelect.
class StageSubShow : public engine::Layout {
  public:
    static constexpr double kWidth = 520;
    static constexpr double kHeight = 576;
    static constexpr int kSkillsPerPage = 5;

    static std::shared_ptr<StageSubShow> create(StageCtrl& ctrl, bool isMe);
    StageSubShow(StageCtrl& ctrl, bool isMe);
    const char* kind() const override { return "StageSubShow"; }

    void checkStage();
    void cellAutoSelect();
    void selectEquipHandler(common::GoodsItem* item);
    void updateLRBtn();
    // A feature whose button shows and hides it redraws the button here and in the toggle.
    virtual void updateInfo();
    void renderSkill();
    void updateDian(int page, int count);
    void updateSkillItem(std::optional<engine::Value> skills = std::nullopt);
    void showSpine(const std::string& res);
    virtual void changeChairStatus();
    void showCircle(bool show);
    // The image the ride button shows or is about to show ("show" or "hide").
    const std::string& statusBtnRes() const { return statusBtnRes_; }
    bool isBtnRideAction() const { return isBtnRideAction_; }

    // ---- the touches (the handlers call them)
    void onLeftReleased();
    void onRightReleased();
    void onGrowReleased(engine::Vec2 at);

    // ---- for the window and the tests
    int64_t curState() const { return cur_state; }
    bool leftGrey() const { return leftGrey_; }
    bool rightGrey() const { return rightGrey_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    int spineBuilds() const { return spineBuilds_; }
    const std::vector<std::shared_ptr<StageEquipCell>>& slots() const { return equipList; }
    common::GoodsItem* selected() const { return equipCurSelected; }
    struct SkillCell {
        int64_t skillId = 0;
        int64_t stage = 0;
        std::shared_ptr<common::CommonSkill> cell;
        bool grey = false;
    };
    const std::vector<SkillCell>& skillCells() const { return skills_; }

  protected:
    void build();

  private:
    void buildLayout();
    void buildSlots();
    void bindTouches();
    void showGodSoul();
    void toggleShow();
    void loadStatusImage();
    void onPageTurned();

    StageCtrl& ctrl_;
    StageModel& model_;
    const StageFeature& feature_;
    bool isMe;

    int64_t max_state = 0;
    int64_t own_stage = 0;
    int64_t cur_state = 1;
    int cur_page = 0;
    std::optional<engine::Value> vSkillD;
    std::string spine;
    int spineBuilds_ = 0;
    bool leftGrey_ = false;
    bool rightGrey_ = false;
    bool isBtnRideAction_ = false;
    std::string statusBtnRes_ = "show";

    std::shared_ptr<engine::ImageView> nameImage_;
    engine::NodePtr stageText_;
    engine::NodePtr spineArea_;
    std::shared_ptr<engine::SkeletonAnimation> armature;
    std::shared_ptr<common::CustomButton> statusBtn;
    std::shared_ptr<common::CustomButton> leftBtn_;
    std::shared_ptr<common::CustomButton> rightBtn_;
    std::shared_ptr<common::CustomButton> godSoulBtn;
    std::shared_ptr<common::CustomButton> strengthBtn;
    std::shared_ptr<engine::ImageView> growArea_;
    std::shared_ptr<base::SizedLabel> growCount_;
    std::shared_ptr<engine::ImageView> circleIcon_;
    std::shared_ptr<engine::PageView> pageView_;
    engine::NodePtr dots_;
    std::vector<engine::WidgetPtr> pages_;
    std::vector<SkillCell> skills_;
    std::vector<std::shared_ptr<StageEquipCell>> equipList;
    std::vector<int64_t> equipTypes;
    common::GoodsItem* equipCurSelected = nullptr;
};

}  // namespace game
