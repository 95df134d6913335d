/*
 * Shows the recharge feature's cards on two holiday pages and leads the player to recharging;
 * neither page sends a purchase itself. Card state is read by name through link() from the
 * recharge model, not from the holiday record. The first page asks for the expiry once if it reads
 * 0, and redraws its days and button when the month-time event fires. The second reads its figures
 * on the first setDataVo that finds a live root, builds both cards then and keeps them until
 * DeleteMe.
 */
#include "game/action/view/action_card_view.h"

#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

namespace {

using action_view::palette;

using action_view::link;

// The initialisers follow the field order of Variant: two titles, three card texts, the third
// card's icon, the description. All are strings, so a swapped pair would still compile. The
// amounts stand in the card texts and again in the description, such as 250 and 100 in the default
// variant, so both places change together. In the udra text a MONEY_SYMBOL of $ gives $12.99, and
// any other symbol is put before 390.
ActionCardView::Variant variantOf(const common::GlobalConstants& k) {
    if (k.APP_ROUTE == "udra")
        return {"txt_cn_kf_card1_udra",
                "txt_cn_kf_card2_udra",
                "888元宝",
                "每天88元宝",
                k.GVIP1 + "2",
                common::PathTool::getActionRes("ico_1078"),
                common::StringFormat(
                    "充值<div fontcolor=#00ff00>{0}{1}</div>购买月卡获得<div "
                    "fontcolor=#ffc602>888元宝</div>尊享<div fontcolor=#ffc602>{2}2特权</div>，"
                    "连续30天每日返还<div fontcolor=#ffc602>88元宝</div>！",
                    {Value(k.MONEY_SYMBOL), Value(k.MONEY_SYMBOL == "$" ? "12.99" : "390"),
                     Value(k.GVIP1)})};
    return {"txt_cn_kf_card1",
            "txt_cn_kf_card2",
            "250元宝",
            "每天100元宝",
            k.GVIP1 + "1",
            common::PathTool::imagePath("vip", "11400"),
            common::StringFormat("购买月卡立即获得<div fontcolor=#ffc602>250元宝</div>并尊享<div "
                                 "fontcolor=#ffc602>{0}1特权</div>，连续30天每日再返还<div "
                                 "fontcolor=#ffc602>100元宝</div>！",
                                 {Value(k.GVIP1)})};
}

}  // namespace

// ---- the month card alone

ActionCardView::ActionCardView(ActionCtrl* ctrl, const engine::NodePtr& parent_wnd,
                               int64_t holiday_bid)
    : ctrl(ctrl),
      holiday_bid(holiday_bid),
      resConf(variantOf(common::GlobalConstants::getInstance())) {
    auto root = common::createLayout(parent_wnd, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), WIDTH / 2,
                        HEIGHT / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_top"), WIDTH / 2, HEIGHT,
                        {0.5, 1})
        ->setName("shade_top");
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), WIDTH / 2, 0,
                        {0.5, 0})
        ->setName("shade_bottom");
    common::createImage(root, common::PathTool::getActionRes(resConf.title1), WIDTH / 2,
                        HEIGHT - 40);
    common::createImage(root, common::PathTool::getActionRes(resConf.title2), WIDTH / 2,
                        HEIGHT - 90);
    // Entry i of both arrays belongs to card i. Only the third icon depends on the variant, while
    // all three texts do.
    const std::string icons[] = {common::PathTool::getActionRes("ico_1076"),
                                 common::PathTool::getActionRes("ico_1077"), resConf.icon3};
    const std::string texts[] = {resConf.card1, resConf.card2, resConf.card3};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 180, 440 and 700. A plus sign 130 further on, at 310 and 570, is
        // midway between two neighbours.
        const double x = 180 + 260 * i;
        auto frame =
            common::createImage(root, common::PathTool::getActionRes("card_frame"), x, 300);
        // The middle frame is enlarged before its tag is placed, because the tag's position reads
        // the frame's scale.
        if (i == 1) frame->setScale(1.1);
        common::createImage(root, icons[i], x, 310);
        const std::string n = std::to_string(i + 1);
        // Each card's own tag, on its frame's top-right corner.
        const engine::Size f = frame->getContentSize();
        // The content size does not include the scale, so it is multiplied in here. A middle frame
        // 200 wide at scale 1.1 would put the tag's right edge at 440 + 110 = 550.
        common::createImage(root, common::PathTool::getActionRes("card_tag" + n),
                            x + f.width * frame->getScaleX() / 2,
                            300 + f.height * frame->getScaleY() / 2, {1, 1})
            ->setName("card_tag_" + n);
        if (i == 1) common::createImage(root, common::PathTool::getActionRes("lianxu30"), x, 270);
        common::createLabel(22, engine::Color4B{255, 255, 255, 255}, {}, x, 230, texts[i], root, 2,
                            {0.5, 0.5})
            ->setName("card_text_" + std::to_string(i + 1));
        if (i < 2) common::createImage(root, common::PathTool::getActionRes("plus"), x + 130, 300);
    }
    days_label = common::createRichLabel(20, 302, {0.5, 0.5}, {WIDTH / 2, 170}, 0, 0, 800);
    days_label->setName("days_label");
    root->addChild(days_label);
    desc_label = common::createRichLabel(20, 302, {0.5, 0.5}, {WIDTH / 2, 130}, 0, 0, 800);
    desc_label->setName("desc_label");
    desc_label->setString(resConf.desc);
    root->addChild(desc_label);
    // The button starts without a text; setLeftDays gives it one once the expiry has been read.
    buy_btn = common::createButton(root, "", WIDTH / 2, 60, engine::Size{200, 60},
                                   common::PathTool::getBtnRes("btn1"), 26, palette(304));
    buy_btn->getRoot()->setName("buy_btn");
    // The handler captures nothing and only fires a global event, so it needs no binding to the
    // page's lifetime.
    buy_btn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            services::GlobalEvent::getInstance().Fire(common::kChongzhiOpenView,
                                                      {Value("YUANBAO")});
    });
}

// The handle is kept so that DeleteMe can unbind it. The event's arguments are ignored, as
// setLeftDays reads the expiry from the model again.
void ActionCardView::build() {
    timeEvt = services::GlobalEvent::getInstance().Bind(
        MONTH_TIME_EVT, common::bindAlive(this, [this](const auto&) { setLeftDays(); }));
}

// DeleteMe may already have been called by the owner; the resets in it make this second call
// harmless.
ActionCardView::~ActionCardView() {
    DeleteMe();
}

// Neither parameter is used. An expiry of 0 on the first call is treated as not loaded yet: one
// request goes out, and the days line and button text wait for the month-time event or the next
// setDataVo. isInited prevents a second request, so a later 0 is shown as having no card.
void ActionCardView::setDataVo(const HolidayDetailPtr&, bool) {
    const int64_t expiry = link("ChongzhiModel.getMonthCardTimeOut").toInt(0);
    if (expiry == 0 && !isInited) {
        isInited = true;
        link("ChongzhiCtrl.request13901");
        return;
    }
    setLeftDays();
}

void ActionCardView::setLeftDays() {
    // A refresh can come when the nodes are gone. DeleteMe clears the root and the button
    // together, so a live root also means that buy_btn can be used.
    if (!engine::isLive(root_wnd)) return;
    const int64_t expiry = link("ChongzhiModel.getMonthCardTimeOut").toInt(0);
    // The difference is zero or negative once the expiry is reached, which is how a lapsed card is
    // told from a running one.
    const double left = static_cast<double>(expiry) - services::GameNet::getInstance().getTime();
    // An expired card can be bought again: the button offers it as for no card.
    if (expiry == 0 || left <= 0) {
        buy_btn->setImageLabel(common::PathTool::getActionRes("lijigoumai"));
        if (expiry == 0) days_label->setString("剩余<div fontcolor=#00ff00>0</div>天");
        return;
    }
    buy_btn->setBtnLabel("已购买");
    buy_btn->setLabelSize(26);
    // Whole days are counted by rounding down. With a day of 86400 seconds, 200000 seconds left
    // show 2, and less than one full day shows 0 although the button still marks the card as
    // bought.
    days_label->setString(common::StringFormat(
        "剩余<div fontcolor=#00ff00>{0}</div>天",
        {Value(static_cast<int64_t>(
            std::floor(left / static_cast<double>(common::TimeTool::day2s()))))}));
}

void ActionCardView::setVisible(bool flag) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(flag);
}

// Can run more than once: the handle goes back to 0 and the pointers are reset, so a repeated call
// finds nothing to release. The event is unbound first, so that no refresh arrives while the
// button and the root are taken down.
void ActionCardView::DeleteMe() {
    if (timeEvt) services::GlobalEvent::getInstance().UnBind(timeEvt);
    timeEvt = 0;
    if (buy_btn) buy_btn->DeleteMe();
    buy_btn.reset();
    if (engine::isLive(root_wnd)) root_wnd->removeFromParent();
    root_wnd.reset();
}

// ---- the month card and the permanent card

ActionCardViewCZ::ActionCardViewCZ(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                   int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

// Called here because the base destructor can no longer reach this class's override or its
// item_list.
ActionCardViewCZ::~ActionCardViewCZ() {
    DeleteMe();
}

// Takes the parent's size, with kWidth by kHeight as the fallback when the parent is not live.
// Only the backgrounds follow that size; the cards added by setDataVo stand at fixed positions.
void ActionCardViewCZ::initView() {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{kWidth, kHeight};
    auto root = common::createLayout(parent_wnd, 0, 0, size, 0, 0);
    root->setName("action_page_" + std::to_string(holiday_bid));
    root_wnd = root;
    common::createImage(root, common::PathTool::getActionRes("action_page_bg"), size.width / 2,
                        size.height / 2);
    common::createImage(root, common::PathTool::getCommonRes("shade_top"), size.width / 2,
                        size.height, {0.5, 1});
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), size.width / 2, 0,
                        {0.5, 0});
}

// Needs the root made by initView. Once the cards exist, a later call only replaces holiday_vo, so
// the figures and the active state on show are those read when the cards were built.
void ActionCardViewCZ::setDataVo(const HolidayDetailPtr& record, bool) {
    holiday_vo = record;
    if (!item_list.empty() || !engine::isLive(root_wnd)) return;
    const Value month = link("ChongzhiModel.getYuekaInfo");
    const Value forever = link("ChongzhiModel.getForeverCard");
    const int64_t expiry = link("ChongzhiModel.getMonthCardTimeOut").toInt(0);
    // An expiry equal to the current time already counts as ended, the same boundary that
    // setLeftDays uses on the other page.
    const bool monthActive =
        expiry > 0 && static_cast<double>(expiry) > services::GameNet::getInstance().getTime();
    const bool foreverActive = link("ChongzhiModel.getImperialCard").toInt(0) == 1;
    // A nil field yields -1 rather than 0, so it does not look like a real amount of zero.
    const auto val = [](const Value& v, const char* f) {
        return v[f].isNil() ? int64_t{-1} : v[f].toInt(-1);
    };
    struct Spec {
        int64_t gold, get, price;
        bool active;
        const char* badge;
        const char* image;
        int64_t colour;
    };
    // The order is tied to the artwork: index 0 takes card_bg0, card_title0 and card_desc0, index
    // 1 the set ending in 1. Swapping the entries would put each card's figures on the other
    // card's pictures.
    const Spec specs[] = {
        {val(month, "month_card_gold"), val(month, "month_card_get_gold"),
         val(month, "month_card_price"), monthActive, "lianxu30", "btn2", 302},
        {val(forever, "imperial_permanent_card_gold"),
         val(forever, "imperial_permanent_card_get_gold"),
         val(forever, "imperial_permanent_card_price"), foreverActive, "yongjiu", "btn1", 304}};
    for (int i = 0; i < 2; ++i) {
        const Spec& s = specs[i];
        Card card;
        const std::string idx = std::to_string(i);
        // The cards are 359 wide and start at 40 and 450, so they cover 40 to 399 and 450 to 809,
        // with 51 between them.
        card.node = common::createLayout(root_wnd, 40 + 410 * i, 20, engine::Size{359, 507});
        card.node->setName("card_" + idx);
        common::createImage(card.node, common::PathTool::getActionRes("card_bg" + idx), 180, 253);
        common::createImage(card.node, common::PathTool::getActionRes("card_title" + idx), 180,
                            460);
        common::createImage(card.node, common::PathTool::getActionRes("card_desc" + idx), 180, 330);
        common::createImage(card.node, common::PathTool::getActionRes(s.badge), 300, 440);
        card.line1 = common::createRichLabel(20, 302, {0.5, 0.5}, {180, 200}, 0, 0, 340);
        card.line1->setString(
            common::StringFormat("每天领取<img src={0} scale=0.35 />{1}",
                                 {Value(common::PathTool::getCommonRes("gold")), Value(s.gold)}));
        card.node->addChild(card.line1);
        card.line2 = common::createRichLabel(20, 302, {0.5, 0.5}, {180, 160}, 0, 0, 340);
        // The colour inside the markup has to be text, so palette entry 309 is converted to a
        // string, while the label itself takes its base colour as a number.
        card.line2->setString(
            common::StringFormat("充值立享<div fontcolor={0}>{1}</div>元宝",
                                 {Value(common::tranformC3bTostr(309)), Value(s.get)}));
        card.node->addChild(card.line2);
        // An active card shows a fixed word in place of its price. The touch handler does not look
        // at that state, so both kinds lead to the recharge window.
        card.btn = common::createButton(
            card.node, s.active ? "已激活" : common::StringFormat("充值{0}元", {Value(s.price)}),
            180, 60, engine::Size{244, 56}, common::PathTool::getBtnRes(s.image), 24,
            palette(s.colour));
        card.btn->getRoot()->setName("card_btn_" + idx);
        // The panel is closed before the recharge window is opened. The handler captures nothing,
        // so it does not rely on the page outliving closePanel.
        card.btn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            ActionCtrl::getInstance().closePanel();
            link("ChongzhiCtrl.openChongzhiPanel");
        });
        item_list.push_back(std::move(card));
    }
}

// The buttons are released while item_list still holds them, then the list is emptied, and the
// base clean-up comes last.
void ActionCardViewCZ::DeleteMe() {
    for (Card& c : item_list)
        if (c.btn) c.btn->DeleteMe();
    item_list.clear();
    ActionBaseView::DeleteMe();
}

// Type 15 opens the page of three cards and type 16 the page of two. The first factory leaves the
// summaries unused because the constructor of ActionCardView has no parameter for them.
void registerMonthCardPanelTypes() {
    for (const int64_t type : ActionCardView::kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>&) {
            return ActionPage::create<ActionCardView>(ctrl, area, bid);
        });
    for (const int64_t type : ActionCardViewCZ::kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionCardViewCZ>(ctrl, area, bid, s);
        });
}

}  // namespace game
