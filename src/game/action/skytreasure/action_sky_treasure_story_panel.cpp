/*
 * Shows a special event's story on a bar that unfolds in the middle of the screen. openPanelByInfo
 * keeps the event and the rewards, opens the window so that createRootWnd makes the bar, then has
 * setData fill it with the figure, its name and talk, and the rewards. is_show ties the opening
 * animation to touches: it becomes true when the animation ends, and until then a touch does not
 * close the panel.
 */
#include "game/action/skytreasure/action_sky_treasure_story_panel.h"

#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/resource_names.h"
#include "common/richlabel/rich_label.h"
#include "common/screen_root.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

namespace {
// The talk's top left corner on the bar; the line under it.
constexpr double kTalkX = 330, kTalkTop = ActionSkyTreasureStoryPanel::HEIGHT - 60;
constexpr double kLineW = 400, kLineH = 2, kLineGap = 8;
// The rewards: 95 apart, centred at 630, on a band from past the figure to near the bar's end.
constexpr double kRewardStep = 95, kRewardsMiddle = 630;
// The band is 1010 - 250 = 760 wide, which is exactly eight rewards at 95 apart.
constexpr double kBandLeft = 250, kBandRight = 1010, kBandHeight = 120;
}  // namespace

ActionSkyTreasureStoryPanel::ActionSkyTreasureStoryPanel(ActionCtrl* owner) : ctrl(owner) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void ActionSkyTreasureStoryPanel::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    // Stays false until the opening has played, so the touch that led here, or an impatient one,
    // cannot close the story unseen.
    is_show = false;
    auto root = common::ScreenRoot::create(0);
    root->setName("sky_story_panel");
    root_wnd = root;
    const std::weak_ptr<ActionSkyTreasureStoryPanel> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, TouchType t) {
        const auto self = weak.lock();
        if (!self || t != TouchType::ENDED || !self->is_show) return;
        // Cleared before closing, so a second touch during the close does not call close() again.
        self->is_show = false;
        self->close();
    });
    base_wnd = engine::Layout::create();
    base_wnd->setName("base_wnd");
    base_wnd->setContentSize(WIDTH, HEIGHT);
    base_wnd->setAnchorPoint({0.5, 0.5});
    base_wnd->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0 - 25);
    // Lets the fade reach the children too; otherwise the texts and rewards would stand at full
    // strength while the bar is still faint.
    base_wnd->setCascadeOpacityEnabled(true);
    base_wnd->setBackGroundImageScale9Enabled(true);
    base_wnd->setBackGroundImage(common::PathTool::getBgRes("bg_jianbian22"));
    root->addChild(base_wnd);
    lblDesc = common::createLabel2(20, 301, {}, WIDTH / 2, -20, std::string("<点击任意地方继续>"),
                                   base_wnd);
    lblDesc->setAnchorPoint({0.5, 0.5});
    lblDesc->setName("hint");
    // The hint appears together with is_show, at the moment a touch starts to work.
    lblDesc->setVisible(false);
    // The bar starts with no width and no opacity, and the action brings both up together in
    // kOpenTime.
    base_wnd->setScaleX(0);
    base_wnd->setOpacity(0);
    base_wnd->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::FadeIn::create(kOpenTime),
                                                         engine::ScaleTo::create(kOpenTime, 1)}),
                                  engine::CallFunc::create([weak] {
                                      const auto self = weak.lock();
                                      if (!self) return;
                                      self->is_show = true;
                                      if (self->lblDesc) self->lblDesc->setVisible(true);
                                  })}));
}

void ActionSkyTreasureStoryPanel::openPanelByInfo(const Value& eventRecord, const Value& rewards) {
    eventConfig = eventRecord;
    rewardList = rewards;
    if (!isOpen()) open();
    // Must follow open(), because base_wnd is made in createRootWnd.
    setData(eventConfig, base_wnd, rewardList);
}

void ActionSkyTreasureStoryPanel::setData(const Value& eventRecord, const engine::NodePtr& parent,
                                          const Value& rewards) {
    // With a record or reward list that is no table, or no live parent, nothing is drawn; the bar
    // stays empty and can still be closed by a touch.
    if (!eventRecord.isTable() || !engine::isLive(parent) || !rewards.isTable()) return;
    // The figure: a skeleton named by the design row, looked up as a plain resource name.
    const std::string npc = eventRecord["npc_id"].isText()
                                ? eventRecord["npc_id"].toText()
                                : std::to_string(eventRecord["npc_id"].toInt());
    common::createSprite(common::PathTool::getBgRes("bg_18"), 150, 40, parent)->setScale(0.75);
    // A name that is not plain, or a skeleton that cannot be made, leaves out the figure alone;
    // the talk and rewards still show.
    if (common::isPlainResourceName(npc)) {
        auto figure = common::createEffectSpine(npc, {150, 40}, {0.5, 0}, true, "stand");
        if (figure) {
            figure->setName("npc");
            figure->setScale(0.85);
            parent->addChild(figure);
        }
    }
    auto name = common::createLabel2(20, 301, {}, 330, HEIGHT - 40,
                                     eventRecord["npc_name"].toText(), parent);
    name->setName("npc_name");
    auto talk = common::createRichLabel(18, 302, {0, 1}, {kTalkX, kTalkTop}, 0, 0, 600);
    talk->setName("npc_talk");
    // The text has to be set before the height is read for the line below. The talk starts at 235
    // - 60 = 175, so a talk 40 high puts the line at 175 - 40 - 8 = 127.
    talk->setString(common::StringFormat("{0}", {eventRecord["desc"]}));
    parent->addChild(talk);
    // The line under the talk, however many lines the talk takes.
    auto line = common::createScale9Sprite(common::PathTool::getCommonRes("line"), kTalkX,
                                           kTalkTop - talk->getContentSize().height - kLineGap);
    line->setAnchorPoint({0, 0.5});
    line->setContentSize({kLineW, kLineH});
    line->setName("talk_line");
    parent->addChild(line);
    // The rewards that can show, centred under the talk while they fit the band between the
    // figure and the bar's end; more go along the band from its start, dragged.
    std::vector<Value> shown;
    // Rewards that cannot show are dropped before counting, so they leave no gap and do not shift
    // the centring.
    for (const Value& r : rewards.elements())
        if (common::AwardItem::canShow(r["item_bid"].toInt(), "the story's rewards"))
            shown.push_back(r);
    const auto n = static_cast<double>(shown.size());
    kit::CellBand band;
    band.create(parent, kBandLeft, 0, {kBandRight - kBandLeft, kBandHeight});
    // x0 is the middle of the first reward, measured from the band's left edge. When lay reports a
    // row to be dragged, it starts half a step in, at 47.5. Otherwise the row is centred: three
    // rewards give 630 - 250 - 95 = 285, so they stand at 285, 380 and 475, and the middle one is
    // at 630 on the bar.
    const double x0 = band.lay(kRewardStep * n)
                          ? kRewardStep / 2
                          : kRewardsMiddle - kBandLeft - kRewardStep * (n - 1) / 2;
    const engine::NodePtr strip = band.view();
    for (size_t i = 0; i < shown.size(); ++i) {
        const Value& r = shown[i];
        const double x = x0 + kRewardStep * static_cast<double>(i);
        const int64_t bid = r["item_bid"].toInt();
        auto cell = common::AwardItem::New(strip);
        // Numbered from 1 among the rewards that are shown, not by their place in the incoming
        // list.
        cell->getRoot()->setName("reward_" + std::to_string(i + 1));
        cell->setScale(0.85);
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(x, 70);
        cell->setData(bid, r["cnt"].toInt());
        cell->addDefaultTip();
        const shop_view::GoodsName goods = shop_view::goodsName(bid, 301);
        auto label = common::createLabel2(18, 301, {}, x, 24, goods.name, strip);
        label->setAnchorPoint({0.5, 0.5});
        label->setName("reward_name_" + std::to_string(i + 1));
        // Goods without a colour of their own keep the label's colour 301.
        if (goods.colour4) label->setTextColor(*goods.colour4);
    }
}

}  // namespace game
