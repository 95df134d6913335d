#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class BattleView;

// The setter of the fabao button: (lingli, show, skill id). Without `show` only the lingli bar
// changes; with a skill id (0 included) the chosen skill's icon shows exactly when `show` is set.
using FabaoSetter = std::function<void(int64_t, std::optional<bool>, std::optional<int64_t>)>;

// Puts the fabao button (lingli bar of 8 steps and the chosen skill) onto the battle screen and
// gives its setter. A tap opens the picker; a touch held longer than 0.3 s drags the button,
// which keeps its place for the rest of the run.
FabaoSetter createFabaoButton(BattleView& view);

// One active fabao skill the picker lists.
struct FabaoEntry {
    engine::Value fabao;  // the worn fabao record: bid, level, stage
    int64_t skill_id = 0;
    int64_t remaining = 0;
    double sweep = 360;
};

// The worn fabaos whose level skill is active (type 2), with their cooldowns this round.
std::vector<FabaoEntry> activeFabaoSkills();

// One row of the picker, 266 x 99.
class FaBaoItem : public std::enable_shared_from_this<FaBaoItem> {
  public:
    static std::shared_ptr<FaBaoItem> New(const engine::NodePtr& parent, int64_t skillId,
                                          double sweep, int64_t remaining, int64_t cd);
    void setPosition(engine::Vec2 point);
    void setCallBack(std::function<void(FaBaoItem&)> fn) { callback_ = std::move(fn); }
    void setSelect(bool flag);
    bool getSelect() const { return selected_; }

    engine::LayoutPtr root;
    std::shared_ptr<engine::Sprite> select_frame;
    std::shared_ptr<engine::ProgressTimer> shade;
    std::shared_ptr<base::SizedLabel> cd_label;
    int64_t skill_id = 0;

  private:
    std::function<void(FaBaoItem&)> callback_;
    bool selected_ = false;
};

// A 68 x 68 skill cell: quality background, icon and name below.
class FabaoSkillCell {
  public:
    static std::shared_ptr<FabaoSkillCell> New(const engine::Value& data, int64_t state,
                                               const engine::NodePtr& parent,
                                               engine::Vec2 position = {0, 0},
                                               const std::string& kind = "horse");
    engine::NodePtr root;
    std::shared_ptr<engine::Sprite> bgImage;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<base::SizedLabel> label;
    int64_t state = 0;
    std::string skill_type;
};

// The picker window: the active fabao skills with their cooldowns on the left, the selected
// one's fabao, stage, effects and lingli cost on the right, and its use button, which sends
// the choice as the round's skill. Closes when the fight ends or the server accepts a skill.
class FabaoSelect : public common::CommonBackground,
                    public std::enable_shared_from_this<FabaoSelect> {
  public:
    static constexpr double kWidth = 820;
    static constexpr double kHeight = 530;
    static constexpr double kRowGap = 105;

    static std::shared_ptr<FabaoSelect> New();
    FabaoSelect();
    ~FabaoSelect() override;

    void showSelect(size_t index);
    void onUse();
    // The effect cell's state: unlocked when the stage is the highest or i <= stage.
    static bool isCellUnlocked(int64_t i, int64_t stage, int64_t highest);

    std::vector<FabaoEntry> entries;
    std::vector<std::shared_ptr<FaBaoItem>> rows;
    std::vector<std::shared_ptr<FabaoSkillCell>> cells;
    std::optional<size_t> selected;
    engine::NodePtr right;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    void unbind();
    services::GlobalEvent::Handle exit_evt_ = 0;
    services::GlobalEvent::Handle select_evt_ = 0;
};

}  // namespace game
