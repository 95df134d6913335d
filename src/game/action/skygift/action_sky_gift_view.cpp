/*
 * Builds an event page under a parent window and fills its reward strip and countdown from the
 * Halloween record that the controller holds. The widgets are made once in initView; the changing
 * parts are redrawn through setDataVo, which onDataUpdate calls when HALLOWEEN_DATA arrives. The
 * drawing therefore depends on the controller's stored data and not on what the event carries.
 * Event handles, reward cells and buttons are held in lists, and DeleteMe releases them before
 * handing over to the base class.
 */
#include "game/action/skygift/action_sky_gift_view.h"

#include <map>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/view/action_panel_type_view.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kLang = common::PathTool::kLang;
// The fill is 8 units smaller than the track both ways, 420 against 428 and 22 against 30, which
// leaves a 4-unit rim when both are centred on the same point.
constexpr double kBarY = 150, kBarW = 428, kBarH = 30, kFillW = 420, kFillH = 22;
constexpr double kOwnedY = 330;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

}  // namespace

void ActionSkyGiftView::registerPanelTypes() {
    // Maps the SkyGift panel type to a factory. The lambda captures nothing, so it can be kept for
    // as long as the registry likes.
    ActionPanelTypeView::add(ActionConstants::FestivalPanelType::SkyGift,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionSkyGiftView>(ctrl, area, bid, s);
                             });
}

ActionSkyGiftView::ActionSkyGiftView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                     int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionSkyGiftView::~ActionSkyGiftView() {
    // DeleteMe may have run already by the time the destructor calls it. It empties its lists as
    // it goes, so this class's own part of a second pass finds nothing to release.
    DeleteMe();
}

void ActionSkyGiftView::initView() {
    // Positions below are worked out from this size, so a parent that is no longer live falls back
    // to kWidth by kHeight instead of being asked for its size.
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    // The backdrop fills the page.
    auto back = common::createImage(root, common::PathTool::getBgRes("bg_19"), size.width / 2,
                                    size.height / 2);
    back->setName("page_bg");
    common::sizeImage(*back, size);
    common::createImage(root, common::PathTool::getActionRes("panel_bg_1"), size.width / 2,
                        size.height / 2);
    // The title, banner and introduction need the holiday's summary. When the controller has none
    // for this id they are left out and the rest of the page is still built.
    if (const HolidaySummary* s = ctrl->getData().getHolidayByBid(holiday_bid)) {
        common::createImage(
            root,
            common::PathTool::getActionRes(std::string("txt_") + kLang + "_title2_" + s->title2),
            size.width / 2, size.height - 40);
        common::createImage(root, common::PathTool::getActionRes("top_banner_" + s->top_banner),
                            size.width / 2, size.height - 80)
            ->setVisible(false);
        auto desc = common::createRichLabel(18, 302, {0, 1}, {20, 60}, 0, 0, 252);
        desc->setString("活动介绍：");
        root->addChild(desc);
    }
    common::createImage(
        root, common::PathTool::getActionRes(std::string("txt_") + kLang + "_action_hplbjl"),
        size.width / 2, 110);
    time_desc_label = common::createLabel(18, palette(302), engine::Color4B{0, 0, 0, 255}, 20, 90,
                                          "活动剩余时间：", root, 1, {0, 0.5});
    time_label = common::createLabel(18, palette(310), engine::Color4B{0, 0, 0, 255}, 146, 90,
                                     "00:00", root, 1, {0, 0.5});
    time_label->setName("time_label");
    // Reward cells are children of this 450-wide row, centred across the page: on a page 800 wide
    // it starts at x = 175. updateGoodsItem places cells relative to it.
    strip = common::createLayout(root, (size.width - 450) / 2, 10, engine::Size{450, 85});
    strip->setName("reward_row");
    // The page has no item, model or rule of its own: its buttons stay without action, and no
    // owned line, model or help is drawn from empty settings.
    btns_.push_back(common::createButton(root, "喂 养", size.width - 150, 260,
                                         engine::Size{144, 56}, common::PathTool::getBtnRes("btn2"),
                                         24));
    btns_.push_back(common::createButton(root, "前往活动", size.width - 150, 180,
                                         engine::Size{144, 56}, common::PathTool::getBtnRes("btn1"),
                                         24, engine::Color4B{125, 67, 4, 255}));
    // The bar never moves: its pictures stretch to their sizes and the fill stays hidden.
    const engine::Vec2 bar{size.width / 2 - 80, kBarY};
    auto track =
        common::createImage(root, common::PathTool::getCommonRes("huoli_bg"), bar.x, bar.y);
    track->setName("bar_bg");
    common::sizeImage(*track, {kBarW, kBarH});
    auto fill = engine::LoadingBar::create(common::PathTool::getCommonRes("huoli_bg1"));
    fill->setName("fill");
    common::sizeBar(*fill, {kFillW, kFillH});
    fill->setPosition(bar);
    fill->setVisible(false);
    root->addChild(fill);
    auto barText = common::createLabel(18, engine::Color4B{255, 255, 255, 255}, {}, bar.x, bar.y,
                                       "0/0", root, 2, {0.5, 0.5});
    barText->setName("bar_text");
    barText->enableShadow();
    // The page has no item of its own: the owned line carries no icon and counts nothing.
    auto owned = common::createRichLabel(20, 302, {0, 0.5}, {size.width - 230, kOwnedY});
    owned->setName("owned_line");
    owned->setString("<div fontsize=20>拥有：</div>");
    root->addChild(owned);
    common::createLabel(20, engine::Color4B{0, 255, 0, 255}, {}, size.width - 110, kOwnedY, "0",
                        root, 2, {0, 0.5})
        ->setName("owned_count");
    // Nor a rule text: its help opens no empty box.
    auto help =
        common::createButton(root, "", 120, 60, {}, common::PathTool::getCommonRes("tanhao2"));
    help->setScale(0.8);
    help->getRoot()->setName("help_btn");
    btns_.push_back(help);
}

void ActionSkyGiftView::registerEvents() {
    // The handle goes into evts_ because DeleteMe needs it to unbind. bindAlive ties the callback
    // to this page's lifetime, since the lambda itself holds a raw this.
    evts_.push_back(services::GlobalEvent::getInstance().Bind(
        ActionConstants::HALLOWEEN_DATA,
        common::bindAlive(this,
                          [this](const services::EventArgs& a) { onDataUpdate(!a.empty()); })));
}

void ActionSkyGiftView::setDataVo(const HolidayDetailPtr& record, bool) {
    // A null record keeps the holiday_vo stored earlier, and the redraw below goes ahead all the
    // same because it reads the Halloween data instead.
    if (record) holiday_vo = record;
    const Value& h = ctrl->getData().getHalloweenData();
    // The page can be asked to draw before the controller has a record or after its nodes are
    // gone. Both cases leave what is on screen as it was.
    if (!h.isTable() || !engine::isLive(root_wnd)) return;
    updateGoodsItem(h);
    showLeftTime(h["remain_sec"].toInt(0));
}

void ActionSkyGiftView::onDataUpdate(bool) {
    setDataVo(ctrl->getData().getSingleHolidayByBid(holiday_bid), false);
}

void ActionSkyGiftView::showLeftTime(int64_t seconds) {
    // The callback gets the seconds left and checks the label again, because it runs later than
    // this call. A positive value is shown as a formatted time, and zero or less as the text that
    // the event has ended.
    festival::countdown(time_label, seconds, common::bindAlive(this, [this](int64_t s) {
                            if (engine::isLive(time_label))
                                time_label->setString(s > 0
                                                          ? common::TimeTool::GetTimeFormatDayII(s)
                                                          : std::string("活动已结束"));
                        }));
}

void ActionSkyGiftView::updateGoodsItem(const Value& record) {
    // Effects are looked up by item id: bid maps to the pair effect_1, effect_2. If an id is
    // listed twice, the later entry replaces the earlier one.
    std::map<int64_t, std::pair<int64_t, int64_t>> effects;
    for (const Value& e : record["item_effect_list"].elements())
        effects[e["bid"].toInt()] = {e["effect_1"].toInt(0), e["effect_2"].toInt(0)};
    // A new record replaces the whole row. The cells get DeleteMe before the list is cleared, as
    // clearing alone would just drop this page's pointers to them.
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    for (const Value& item : record["item_list"].elements()) {
        const int64_t bid = item["bid"].toInt(0);
        // Items that cannot be shown are skipped before a cell is made, so they take no place in
        // the row.
        if (!common::AwardItem::canShow(bid, "the sky-gift page's rewards")) continue;
        auto c = common::AwardItem::New(strip);
        c->setData(bid, item["num"].toInt(1));
        c->addDefaultTip();
        // The position counts cells already accepted, not entries read. With three items of which
        // the second is skipped, the first stands at 0 and the third at 84, without a gap.
        c->setPosition(84.0 * static_cast<double>(cells.size()), 6);
        // The two numbers act separately: a positive effect_1 adds the animated effect, and a
        // positive effect_2 picks the tag picture by number, so 3 uses the picture whose name ends
        // in "_tag_3". An item may have both, one or neither.
        if (const auto e = effects.find(bid); e != effects.end()) {
            if (e->second.first > 0) c->addItemEffect("E60542", true);
            if (e->second.second > 0)
                c->addItemTag(common::PathTool::getActionRes(std::string("txt_") + kLang + "_tag_" +
                                                             std::to_string(e->second.second)));
        }
        cells.push_back(c);
    }
}

void ActionSkyGiftView::DeleteMe() {
    // Events are unbound first, so no data update can rebuild cells while the page is being taken
    // apart. The base class comes last, after the objects that sit on its nodes.
    for (const auto h : evts_)
        services::GlobalEvent::getInstance().UnBind(h);
    evts_.clear();
    for (const auto& c : cells)
        c->DeleteMe();
    cells.clear();
    for (const auto& b : btns_)
        b->DeleteMe();
    btns_.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
