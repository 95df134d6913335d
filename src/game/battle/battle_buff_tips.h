#pragma once

#include <memory>
#include <string>

#include "common/tips_box.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"

namespace engine {
class Scale9Sprite;
}

namespace common {
class CommonTipsII;
class RichLabel;
}  // namespace common

namespace game {

// The box that opens when the player touches a fighter in battle: name, level and order of
// action, the active buffs grouped as debuffs, buffs and control effects, and the fighter's
// transformation card. Opened by the tips manager (showBattleBuffTips); a touch outside the box
// or the end of the delay closes every open tips box.
class BattleBuffTips : public common::TipsBox, public std::enable_shared_from_this<BattleBuffTips> {
  public:
    static constexpr double WIDTH = 343;
    static constexpr double SPACE_H = 10;
    static constexpr double kTitleIndent = 12;
    static constexpr double kTextIndent = 40;
    static constexpr double kDefaultDelay = 5;
    static constexpr double kGroupGap = 5;

    static std::shared_ptr<BattleBuffTips> New(double delay = kDefaultDelay);
    BattleBuffTips() = default;
    ~BattleBuffTips() override;

    void open();
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y);
    engine::Size getContentSize() const override;
    const engine::LayoutPtr& getScreenBg() const { return screen_bg; }

    void showTipsByVo(const engine::Value& record);
    void showTips(const std::string& text, double maxWidth, double fontSize = 25);
    static std::shared_ptr<common::RichLabel> recoutTextFieldSize(const std::string& text,
                                                                  double maxWidth, double fontSize);
    // The buff description with its value filled in.
    static std::string replaceValueTips(const engine::Value& row, const engine::Value& fold,
                                        const engine::Value& effectList,
                                        const engine::Value& changeList);
    double createSingleTips(int64_t group, const engine::Value& magicList);
    double createBianshenTips(const engine::Value& pair);
    void adjustPos(double height);

    // The self-closing box on the message layer that this one fills.
    std::shared_ptr<common::CommonTipsII> box;
    engine::LayoutPtr screen_bg;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    engine::ScrollViewPtr scroll;

  private:
    double content_h_ = 0;
    double visible_h_ = 0;
};

}  // namespace game
