#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "common/tips_box.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"

namespace engine {
class Node;
}

namespace common {

class CommonQimiduTips;
class CommonTips;
class CommonTipsII;

// The one way screens open floating tips boxes: it makes the box, fills it, puts it beside the
// touch point so that it stays on the screen, and remembers it until hideTips closes every
// remembered box at once (the delay or outside touch of any one box closes them all).
//
// Boxes of features not built here are made through the feature link "<BoxClass>.<fill>"
// (named in the header of each entry point below): the link gets the box's delay (nil for the
// class default) then the fill arguments, builds, opens and fills the box, and gives it as
// Value::object(TipsBoxPtr). Until it is filled the entry point opens nothing and gives null.
class CommonTipsManager : public base::Controller<CommonTipsManager> {
  public:
    using Vec2 = engine::Vec2;
    using Value = engine::Value;

    // ---- boxes built here
    std::shared_ptr<CommonTips> showCommonTips(const std::string& text, Vec2 pos,
                                               double fontSize = 20);
    std::shared_ptr<CommonTipsII> showCommonTipsII(const std::string& text, Vec2 pos,
                                                   double fontSize = 20,
                                                   std::optional<double> delay = {},
                                                   double maxWidth = 350);
    // The text box with another background image (a file path) and its cap insets.
    std::shared_ptr<CommonTipsII> showCommonTipsTwo(const std::string& text, Vec2 pos,
                                                    double fontSize, std::optional<double> delay,
                                                    double maxWidth, const std::string& bgPath,
                                                    const engine::Rect& capInsets);
    // The opener (the touched node) of a box that takes one: the box lies over it.
    std::shared_ptr<CommonQimiduTips> showQimiduTips(Vec2 pos,
                                                     const engine::Node* opener = nullptr);
    // The skill box: a skill record and the career skill table of the caller.
    TipsBoxPtr showSkillTips(const Value& skill, const Value& careerSkills, Vec2 pos,
                             const engine::Node* opener = nullptr);

    // ---- boxes of other features (links)
    TipsBoxPtr showHeroSkillTips(const Value& skill, const Value& kind, Vec2 pos,
                                 const Value& extra = {});  // PartnerSkillTips.updateVo
    TipsBoxPtr showEquipJewelsTips(const Value& data, Vec2 pos, const Value& extra = {});
    TipsBoxPtr showEquipLevTips(const Value& data, Vec2 pos, const Value& extra = {});
    TipsBoxPtr showEquipXilianTips(const Value& data, Vec2 pos, const Value& extra = {},
                                   const Value& suitLev = {}, const Value& nextSuitLev = {});
    TipsBoxPtr showEquipStrengthTips(const Value& data, Vec2 pos, const Value& extra = {});
    TipsBoxPtr showEquipArtifactTips(Vec2 pos, const Value& data);
    TipsBoxPtr showDailySignTips(const Value& id, const Value& passed, const Value& signCount,
                                 Vec2 pos, const Value& delay = {});
    TipsBoxPtr showAutomateTips(const Value& mapRecord, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showPartnerMsgTips(Vec2 pos, const Value& delay = {});
    TipsBoxPtr showRoleDrugTips(const Value& data, Vec2 pos, const Value& delay = {},
                                const Value& extra = {});
    TipsBoxPtr showRolePowerTips(Vec2 pos, const Value& delay = {});
    TipsBoxPtr showIntensifyRankTips(Vec2 pos, const Value& delay = {});
    TipsBoxPtr showSwornSkillTips(Vec2 pos, const Value& delay = {});
    // Not placed: the box stays where its class puts it.
    TipsBoxPtr showPartnerSkillList(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showRaceGradeTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showWingGradeTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showXilianSkillTips(const Value& skillIds, Vec2 pos, const Value& delay = {});
    // Placed but not opened.
    TipsBoxPtr showBuffTianfuTips(const Value& data, Vec2 pos);
    TipsBoxPtr showCrossAwardTips(const Value& rewards, const Value& title, Vec2 pos,
                                  const Value& delay = {}, const Value& a = {},
                                  const Value& b = {});
    TipsBoxPtr showSpecicalAwardTips(const Value& rewards, const Value& title, Vec2 pos,
                                     const Value& delay = {}, const Value& a = {},
                                     const Value& b = {});
    TipsBoxPtr showMultiTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showBattleBuffTips(const Value& fighter, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showActionTreasureRuleTips(const Value& rule, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showAchieveDescTips(const Value& record, Vec2 pos, const Value& delay = {},
                                   const engine::Node* opener = nullptr);
    TipsBoxPtr showPGWarUnionTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showSoulStarSuitTips(const Value& data, Vec2 pos);
    TipsBoxPtr showGuildCaveTitleTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showGuildCaveIconTips(const Value& data, Vec2 pos, const Value& delay = {});
    TipsBoxPtr showGodSoulStrengthTips(const Value& data, Vec2 pos, const Value& extra1 = {},
                                       const Value& extra2 = {});
    TipsBoxPtr showStrengthSysTips(const std::string& text, Vec2 pos, double fontSize = 20,
                                   const Value& delay = {}, double maxWidth = 490);

    // Closes every remembered box, except a box that asked to stay once (its flag is cleared
    // and it stays remembered).
    void hideTips();

    // Beside the point: right of it unless that crosses the right edge of the visible area,
    // above it unless that crosses the top, else below it, else resting on the bottom edge.
    // The size defaults to the box's own; it is scaled by SCALE_RATE.
    void adjustTipsPosition(TipsBox& box, Vec2 point, std::optional<engine::Size> size = {}) const;
    // Left of the point, never past the left edge of the visible area.
    void adjustTipsPositionII(TipsBox& box, Vec2 point, std::optional<engine::Size> size = {},
                              double margin = 10) const;
    // The top-left corners the two placements choose for a box of an unscaled size.
    static Vec2 tipsPosition(Vec2 point, engine::Size size);
    static Vec2 tipsPositionII(Vec2 point, engine::Size size, double margin = 10);

    // The boxes opened and not yet closed by hideTips, in opening order.
    const std::vector<TipsBoxPtr>& tipsList() const { return tips_list; }

    static engine::Value defineModule();

  private:
    friend class base::Controller<CommonTipsManager>;
    CommonTipsManager() = default;
    void config() override;

    enum class Place { Beside, Not };
    TipsBoxPtr remember(TipsBoxPtr box, Vec2 pos, Place place = Place::Beside);
    TipsBoxPtr showLinked(const std::string& link, std::vector<Value> args, Vec2 pos,
                          Place place = Place::Beside);

    std::vector<TipsBoxPtr> tips_list;
    TipsBoxPtr common_tips;
};

}  // namespace common
