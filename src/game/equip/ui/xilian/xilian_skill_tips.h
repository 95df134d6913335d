#pragma once

#include <memory>

#include "common/tips_box.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace engine {
class Layout;
class Scale9Sprite;
class Widget;
}  // namespace engine

namespace game {

// The floating box that previews the wash skills an item can obtain. It closes itself after
// its delay or on a touch outside it (through the tips manager, which closes every open box).
class XilianSkillTips : public common::TipsBox,
                        public std::enable_shared_from_this<XilianSkillTips> {
  public:
    static constexpr double kDefaultDelay = 10;
    static constexpr double WIDTH = 350;
    static constexpr double space_x = 28;
    static constexpr double title_space = 12;

    // A delay of 0 or less takes the default.
    static std::shared_ptr<XilianSkillTips> New(double delay = kDefaultDelay);
    explicit XilianSkillTips(double delay);
    ~XilianSkillTips() override;

    // skillIds: a list of wash skill ids.
    void open(const engine::Value& skillIds);
    void updateTipsData(const engine::Value& skillIds);
    void close() override;
    void setPosition(double x, double y) override;
    void setPos(double x, double y) { setPosition(x, y); }
    void addToParent(const engine::NodePtr& parent, int z = 0);
    engine::Size getContentSize() const override;

    // Fills the tips manager's link for this box.
    static void fillLinks();

    double delay = kDefaultDelay;
    std::shared_ptr<engine::Layout> bg_root;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;

  private:
    void build();
};

using XilianSkillTipsPtr = std::shared_ptr<XilianSkillTips>;

}  // namespace game
