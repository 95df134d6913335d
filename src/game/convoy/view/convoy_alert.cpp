/*
 * Shows the running escort as a small foldable panel: a title, a description of goal and rewards,
 * a bonus line if there is one, and two buttons. Opening it fills the text at once or, while the
 * controller's data is not initialised, requests that data and waits for one event. createRootWnd
 * builds the nodes and setDataVo writes the description; both end in updateState, which stacks the
 * parts from the bottom and sizes the panel to fit. Node and event callbacks that reach the view
 * hold weak pointers, so they do not keep it alive.
 */
#include "game/convoy/view/convoy_alert.h"

#include <algorithm>
#include <string>

#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Heights used by updateState, counted from the panel's bottom. The strip of 70 holds the buttons,
// which end at 12 + 46 = 58.
constexpr double kStrip = 70;
constexpr double kGap = 18;
constexpr double kTitle = 34;
constexpr double kTop = 4;

using common::module_helpers::paletteText;

// Appends colour, amount and icon path in the order in which a reward group of setDataVo's
// template consumes them; the two must change together.
void reward(std::vector<Value>& args, int64_t amount, const char* icon) {
    args.emplace_back(paletteText(301));
    args.emplace_back(amount);
    args.emplace_back(common::PathTool::getCommonRes(icon));
}

}  // namespace

std::shared_ptr<ConvoyAlert> ConvoyAlert::New(ConVoyCtrl& ctrl) {
    return std::make_shared<ConvoyAlert>(ctrl);
}

ConvoyAlert::ConvoyAlert(ConVoyCtrl& owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
    control_mode = false;
    close_callback = [this] { unbindPending(); };
    open_callback = [this] {
        // A repeated opening may still have a wait pending, and dropping it first keeps at most
        // one binding.
        unbindPending();
        if (!ctrl.getData().isInit()) {
            const std::weak_ptr<ConvoyAlert> weak = weak_from_this();
            // The binding comes before the request, so the answer cannot arrive without a
            // listener.
            get_convoy_evt = services::GlobalEvent::getInstance().BindOnce(
                ConvoyConstants::GET_CONVOY_DATA, [weak](const services::EventArgs&) {
                    if (auto self = weak.lock()) {
                        // BindOnce has used up the binding, so the handle is cleared and
                        // unbindPending will not unbind it later.
                        self->get_convoy_evt = 0;
                        self->setDataVo();
                    }
                });
            ctrl.sender12431();
        } else {
            setDataVo();
        }
    };
}

ConvoyAlert::~ConvoyAlert() {
    unbindPending();
}

// A handle of 0 means that nothing is pending, so closing, reopening and destruction can each call
// this without unbinding twice.
void ConvoyAlert::unbindPending() {
    if (get_convoy_evt) services::GlobalEvent::getInstance().UnBind(get_convoy_evt);
    get_convoy_evt = 0;
}

void ConvoyAlert::createRootWnd() {
    auto& g = common::GlobalConstants::getInstance();
    auto layer = engine::Layout::create();
    layer->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    layer->setTouchEnabled(false);
    layer->setName("convoy_alert");
    root_wnd = layer;
    folded = false;
    root_panel = common::createLayout(layer, 0, 0, engine::Size{WIDTH, 200}, 0, 1, true);
    root_panel->setName("root_panel");
    background = common::createScale9Sprite(common::PathTool::getBgRes("bg_29"));
    background->setAnchorPoint({0, 0});
    root_panel->addChild(background);
    const std::weak_ptr<ConvoyAlert> weak = weak_from_this();
    auto_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root_panel, 120, 46, 20,
                                     302, "自动寻路", space_x, 12);
    auto_btn->getRoot()->setName("auto_btn");
    auto_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (auto self = weak.lock()) self->ctrl.findNpcCommitMission();
    });
    // The x is 286 - 22 - 120 = 144, while the button on the left ends at 22 + 120 = 142, so 2
    // units stay free between them.
    giveUp_btn = common::createButton2(common::PathTool::getBtnRes("btn1"), root_panel, 120, 46, 20,
                                       302, "放弃护送", WIDTH - space_x - 120, 12);
    giveUp_btn->getRoot()->setName("giveUp_btn");
    giveUp_btn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        common::CommonAlert::showLeftApply(
            "是否放弃本次的护送任务？", "取消",
            [](common::CommonAlert&) {
                services::GlobalEvent::getInstance().Fire(
                    MissionContants::GIVE_UP_MISSION, {ConvoyCalculate::config()["mission_bid"]});
            },
            "确定");
    });
    // The bonus text is read once, while the window is built. If it is empty no label exists, and
    // updateState counts no height for it.
    const std::string bonus = ConVoyCtrl::guildCaveText();
    if (!bonus.empty()) {
        extraRewardLabel =
            common::createRichLabel(18, 308, {0, 0}, {space_x, kStrip}, 0, 0, WIDTH - 2 * space_x);
        extraRewardLabel->setName("extra_reward");
        extraRewardLabel->setString(bonus);
        root_panel->addChild(extraRewardLabel);
    }
    // The y of 0 is provisional, since updateState moves the label above the bonus. The width of
    // 242 is 286 - 2 * 22.
    rich_label = common::createRichLabel(18, 302, {0, 0}, {space_x, 0}, 0, 0, 242);
    rich_label->setName("description");
    root_panel->addChild(rich_label);
    title_container = common::createLayout(root_panel, 0, 0, engine::Size{WIDTH, kTitle});
    common::createLabel(22, config::ConfigColor::labelColor(301), {}, WIDTH / 2, kTitle / 2,
                        "护送仙女", title_container, 2, {0.5, 0.5});
    title_btn = common::createImage(title_container, common::PathTool::getCommonRes("jiantou6"),
                                    WIDTH - 24, kTitle / 2);
    title_btn->setName("title_btn");
    title_btn->setScaleY(-1);
    title_btn->setTouchEnabled(true);
    title_btn->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->onFold();
    });
    // Replaces the provisional height of 200 and sizes the background, even before a description
    // has been set.
    updateState();
}

// The label's visibility is what tells updateState to leave the description out, so it has to
// change before the layout runs.
void ConvoyAlert::onFold() {
    folded = !folded;
    title_btn->setScaleY(folded ? 1 : -1);
    rich_label->setVisible(!folded);
    updateState();
}

void ConvoyAlert::setDataVo() {
    // The label does not exist until createRootWnd has run, and data that comes earlier is not
    // written anywhere.
    if (!rich_label) return;
    ConvoyData& data = ctrl.getData();
    // A quality of 0 is treated as 1 for the bonus lookup, the colour and the name.
    const int64_t q = std::max<int64_t>(data.getCurQuality(), 1);
    const Value mission = data.getConvoyMission();
    const int64_t npc = mission["mis_config"]["commit_npc_id"].toInt(0);
    const Value place = base::Config::get("MapNpc")[npc];
    const Value npcRow = base::Config::get("Npc")[npc];
    const Value mapRow = base::Config::get("Map")[place[1]];
    const auto bonus = data.getBonus().find(q);
    // The text is replaced only if the NPC's place, its row, its map and the bonus are all found.
    // Otherwise the former text stays and only the layout is redone.
    if (npc > 0 && place.isTable() && npcRow.isTable() && mapRow.isTable() &&
        bonus != data.getBonus().end()) {
        std::vector<Value> args{Value(ConvoyCalculate::qualityColorText(q)),
                                Value(ConvoyCalculate::fairyName(q)),
                                Value(paletteText(310)),
                                mapRow["name"],
                                Value(paletteText(310)),
                                npcRow["name"]};
        // Six arguments are already in place and three rewards add three each, which gives the 15
        // that the template's placeholders expect.
        reward(args, bonus->second.coin, "coin");
        reward(args, bonus->second.exp, "exp");
        reward(args, bonus->second.hero_exp, "hero_exp");
        rich_label->setString(common::tipsFormat(
            "将<div fontcolor=%s>%s</div>护送至<div fontcolor=%s>%s</div>的<div "
            "fontcolor=%s>%s</div>处, 可获得奖励：<div fontcolor=%s>%s</div><img src='%s' "
            "scale=0.35 />，<div fontcolor=%s>%s</div><img src='%s' scale=0.35 />和<div "
            "fontcolor=%s>%s</div><img src='%s' scale=0.35 />",
            args));
    }
    updateState();
}

double ConvoyAlert::panelHeight() const {
    return root_panel ? root_panel->getContentSize().height : 0;
}

// Works upwards from the button strip. With no bonus and a description 60 high, the text sits at
// 70 + 18 = 88, the title at 88 + 60 + 18 = 166, and the panel is 166 + 34 + 4 = 204 high. Folded,
// the title drops to 88 and the height to 126.
void ConvoyAlert::updateState() {
    if (!root_panel) return;
    double h = kStrip;
    if (extraRewardLabel) h += extraRewardLabel->getSize().height;
    if (rich_label->isVisible()) {
        h += kGap;
        rich_label->setPosition({space_x, h});
        h += rich_label->getSize().height;
    }
    h += kGap;
    title_container->setPosition({0, h});
    h += kTitle + kTop;
    root_panel->setContentSize({WIDTH, h});
    background->setContentSize({WIDTH, h});
    auto& g = common::GlobalConstants::getInstance();
    root_panel->setScale(g.SCALE_RATE);
    // The width is scaled before it is subtracted, because the panel itself is scaled; this keeps
    // it flush with the right edge at other scale rates.
    root_panel->setPosition(
        {g.SCREEN_RIGHT_X - WIDTH * g.SCALE_RATE, static_cast<double>(g.SCREEN_HEIGHT) - 225});
}

}  // namespace game
