/*
 * Builds a centred panel with a title, a wrapped text and two stacked choices, then waits for a
 * touch. Both choices come from one local function that differs only in caption, height, colour
 * and the flag handed to choose. Whichever is touched, choose ends by closing the prompt.
 */
#include "game/action/kaifu/action_reputation_alert.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/word_censor.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/platform/device_services.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"

namespace game {

namespace {

constexpr double kPanelW = 460, kPanelH = 300;
constexpr const char* kText =
    "<div>感谢您陪伴的每一天，给我们五星 评价吧#2~我们会努力做的更好！ </div>";

}  // namespace

ActionReputationAlert::ActionReputationAlert() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
    view_tag = services::ViewMgrTag::MSG_TAG;
}

void ActionReputationAlert::createRootWnd() {
    const common::GlobalConstants& k = common::GlobalConstants::getInstance();
    auto layer = common::ScreenRoot::create(128);
    layer->setName("reputation_alert");
    root_wnd = layer;
    auto panel = common::createLayout(layer, k.SCREEN_WIDTH / 2.0, k.SCREEN_HEIGHT / 2.0,
                                      engine::Size{kPanelW, kPanelH}, 0.5, 0.5, true);
    panel->setName("panel");
    open_actionUi = panel;
    auto back =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_69"), kPanelW / 2, kPanelH / 2);
    back->setContentSize({kPanelW, kPanelH});
    back->setName("panel_bg");
    panel->addChild(back);
    common::createLabel(24, config::ConfigColor::labelColor(301), {}, kPanelW / 2, kPanelH - 30,
                        "请赏个5星好评吧", panel, 2, {0.5, 0.5});
    auto text =
        common::createRichLabel(20, 302, {0.5, 1}, {kPanelW / 2, kPanelH - 60}, 4, 0, kPanelW - 60);
    text->setName("text");
    text->setString(common::WordCensor::relapceFaceIconTag(kText).second);
    panel->addChild(text);
    // The panel is captured by reference, which holds only because this function is called before
    // createRootWnd returns. The touch listener outlives that call, so it captures no reference to
    // the panel.
    const auto choice = [this, &panel](const char* label, double y, bool rate, const char* name) {
        // A thin line across the whole panel, at the picture's own thickness.
        auto line = common::createImage(panel, common::PathTool::getCommonRes("line10"),
                                        kPanelW / 2, y + 28);
        line->setName(std::string(name) + "_line");
        // Read before the resize, so that the picture is stretched in width alone.
        const double thickness = line->getContentSize().height;
        common::sizeImage(*line, {kPanelW, thickness});
        auto l = common::createLabel(22, config::ConfigColor::labelColor(rate ? 310 : 302), {},
                                     kPanelW / 2, y, label, panel, 2, {0.5, 0.5});
        l->setName(name);
        // The touch area spans the panel's width and 25 to each side of y. For y = 90 it covers 65
        // to 115, for y = 35 it covers 10 to 60, so the two choices never overlap.
        auto hit = common::createLayout(panel, 0, y - 25, engine::Size{kPanelW, 50}, {}, {}, true);
        hit->setName(std::string(name) + "_hit");
        const std::weak_ptr<const void> alive = life();
        // The listener also holds a weak life token, and a touch that ends after the token has
        // expired is ignored.
        hit->addTouchEventListener(common::bindAlive(
            this, [this, alive, rate](engine::Widget*, engine::Widget::TouchEventType t) {
                if (t == engine::Widget::TouchEventType::ENDED && !alive.expired()) choose(rate);
            }));
    };
    choice("好哒，立即前往！", 90, true, "rate_choice");
    choice("暂时不，残忍拒绝", 35, false, "refuse_choice");
}

void ActionReputationAlert::choose(bool rate) {
    if (rate) {
        auto& device = engine::DeviceServices::get();
        // Where the device offers no store rating, the first choice just closes the prompt, as the
        // second does.
        if (device.offers(engine::DeviceServices::Service::AppStoreRating))
            device.openAppStoreRating();
    }
    close();
}

}  // namespace game
