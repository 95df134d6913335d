/*
 * Runs a two-column ranking window, with the reward tiers on the left and the places with the
 * selected player's figure on the right; the Kind record sets its texts, events and requests.
 * Opening sends two requests: the holiday's answer reaches setHolidayData and fills the tiers,
 * rules and countdown, and the ranking's answer reaches setRankData. Clicking a row goes through
 * setSelectData, which keeps the record and sends a request for that player; a show-data event
 * draws the figure. The nodes must exist before the events are bound, and closing unbinds the
 * events before it lets the nodes go.
 */
#include "game/action/rank_action/rank_action_base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/base_role.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_util.h"
#include "common/time_tool.h"
#include "common/title_strips.h"
#include "config/config_color.h"
#include "config/holiday_util_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/rank/rank_tools.h"
#include "game/action/rank_action/rank_action_rank_item.h"
#include "game/action/rank_action/rank_action_reward.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kFrameW = 1000, kFrameH = 640;
// The left column ends at 340 and the right one starts at 360, so 20 stay free between them.
constexpr double kLeftW = 340, kRightX = 360, kRightW = 560;
constexpr double kListRows = 6;
constexpr double kNamePlateW = 240, kNamePlateH = 60, kDividerLen = 26;
constexpr double kRankRowH = RankActionRankItem::kHeight, kTierRowH = RankActionReward::kHeight;
// The two lists' views; their rows stand 5 apart.
constexpr engine::Size kTierView{280, 425}, kRankView{445, 333};
constexpr double kRowGap = 5;
// Seconds between the arrival of a player's show data and the making of the figure.
constexpr double kModelDelay = 0.1;
// The lists' empty text stands a little above their middle.
constexpr double kEmptyTextRise = 10;
// The ranking is requested from place 1 to this place.
constexpr int64_t kPlaces = 100;
constexpr int64_t kHolidayOnMainBar = 95004;

}  // namespace

// The title image and panel tag are set here, before loadCallBack builds the content. ctrl is a
// plain pointer and is not owned.
RankActionBase::RankActionBase(ActionCtrl* ctrl, int64_t holidayBid, Kind kind)
    : ctrl(ctrl), holidayBid(holidayBid), kind_(kind) {
    title_assets = common::PathTool::getActionRes(kind_.title);
    panel_tag = kind_.tag;
    showDecorate = false;
    bgReSize = engine::Size{kFrameW, kFrameH};
}

RankActionBase::~RankActionBase() {
    unbindEvents();
}

void RankActionBase::loadCallBack() {
    // The title hangs by its top middle, 15 below the frame's upper edge; a window without a title
    // skips this.
    if (const auto& title = getModuleTitle()) {
        const engine::Size frame = getRootPanel()->getContentSize();
        title->setPosition({frame.width / 2, frame.height - 15});
        title->setAnchorPoint({0.5, 1});
    }
    // registerEvent attaches listeners to buttons and a list that initView creates, so the order
    // is fixed.
    initView();
    registerEvent();
}

void RankActionBase::initView() {
    const auto container = getPanelContainer();
    const engine::Size size = container->getContentSize();
    // Heights count from the bottom, so the layout is measured down from the container's top.
    const double top = size.height;
    common::createImage(container, common::PathTool::getActionRes("rank_action_bg"), size.width / 2,
                        top - 60);
    time_desc_label = common::createLabel(20, config::ConfigColor::labelColor(302), {}, 30,
                                          top - 30, "活动剩余时间：", container, 2, {0, 0.5});
    time_desc_label->setName("time_desc_label");
    // The time follows its caption, so its x is the caption's 30 plus the caption's width.
    // setLessTime moves it back to the caption's place when the event has ended.
    time_label = common::createLabel(20, config::ConfigColor::labelColor(310), {},
                                     30 + time_desc_label->getContentSize().width, top - 30, "",
                                     container, 2, {0, 0.5});
    time_label->setName("time_label");
    // The rules wrap at the container's width less a margin of 30 on either side.
    rule_label = common::createRichLabel(18, 302, {0, 1}, {30, top - 50}, 2, 0, size.width - 60);
    rule_label->setName("rule_label");
    container->addChild(rule_label);

    // ---- left column: the tiers
    const double listTop = top - 150;
    common::headingBar("活动结束后邮件发放", kLeftW - 60, 10, listTop + 35, container);
    rank_tips = common::createButton(container, "", kLeftW - 30, listTop + 20, {},
                                     common::PathTool::getCommonRes("tanhao2"));
    rank_tips->getRoot()->setName("rank_tips");
    common::CustomScrollParams tiers;
    tiers.rows = static_cast<int>(kListRows);
    tiers.cols = 1;
    tiers.scrollSize = kTierView;
    tiers.itemSize = {RankActionReward::kWidth, kTierRowH};
    tiers.spaceY = kRowGap;
    // The row's methods are given as text, so the compiler does not check them: renaming one in
    // the row class must be repeated here.
    tiers.updateItemFunc = "updateTargetInfo";
    tiers.getItemInfo = "getTargetInfo";
    tiers.message = "暂无排行数据";
    tiers.messageOffY = kEmptyTextRise;
    tiers.isBounce = true;
    // The creator ignores its argument and makes a blank row; the tier's data comes through
    // updateScrollData.
    reward_list = common::CustomScrollView::create(
        [](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return RankActionReward::New();
        },
        tiers);
    reward_list->setName("reward_list");
    // The list is placed by its lower edge: for a listTop of 450 and a view 425 high it stands at
    // 25, and its top meets listTop.
    reward_list->setPosition({10, listTop - kTierView.height});
    container->addChild(reward_list);
    common::createSprite(common::PathTool::getCommonRes("arrow_down"), 10 + kTierView.width / 2,
                         listTop - kTierView.height - 10, container, engine::Vec2{0.5, 0.5});

    // ---- right column: the selected player and the ranking
    right_column = common::createLayout(container, kRightX, 0, engine::Size{kRightW, listTop + 40});
    right_column->setName("right_column");
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, 10, listTop + 20,
                        "当前排名:", right_column, 2, {0, 0.5});
    rank_label = common::createLabel(20, config::ConfigColor::labelColor(310), {}, 100,
                                     listTop + 20, "", right_column, 2, {0, 0.5});
    rank_label->setName("rank_label");
    // Positions on the plate are its own, so 80 is the middle of its width of 160. In the column
    // that middle is 90 + 80 = 170, the x used for the name and the search button.
    model_plate = common::createLayout(right_column, 90, listTop - 200, engine::Size{160, 200});
    model_plate->setName("model_plate");
    // The model stands on its plate; the model comes later and goes over it.
    common::createImage(model_plate, common::PathTool::getBgRes("bg_18"), 80, 20)->setName("plate");
    // One column of four characters down the plate's middle (the column stands one step
    // right of x).
    noBodyLbl = common::createVLabel("虚位以待", 80 - 32, 170, model_plate, 4, 30);
    // Hidden until a ranking answer tells, through showNoBody, whether the list is empty.
    for (const auto& l : noBodyLbl)
        l->setVisible(false);
    auto namePlate = common::createScale9Sprite(common::PathTool::getCommonRes("common_1029"), 170,
                                                kNamePlateH / 2);
    namePlate->setContentSize({kNamePlateW, kNamePlateH});
    namePlate->setName("name_plate");
    right_column->addChild(namePlate);
    showName = common::createLabel(20, config::ConfigColor::labelColor(302), {}, 170, 40, "",
                                   right_column, 2, {0.5, 0.5});
    showName->setName("showName");
    // Starts without a picture; setSelectData loads the one for the chosen player and places it
    // after the name.
    showSex = common::createSprite("", 170, 40, right_column, engine::Vec2{0, 0.5});
    showSex->setName("showSex");
    findBtn = common::createButton(right_column, "", 170, 10, {},
                                   common::PathTool::getCommonRes("btn_find"));
    findBtn->getRoot()->setName("findBtn");

    const double rankX = 280, rankW = RankActionRankItem::kWidth;
    // The strip's lower edge is at listTop, where the list's view begins, and both start at 280 -
    // 100 = 180, so the header lines up with the rows below it.
    auto header = common::createLayout(right_column, rankX - 100, listTop, engine::Size{rankW, 34});
    header->setName("rank_header");
    createHeaderBar(header);
    // The first two titles are fixed; the third names the value this kind of ranking compares.
    const char* titles[] = {"排名", "角色名", kind_.valueTitle};
    const double xs[] = {50, 200, 390};
    // A divider between each two titles.
    for (size_t i = 0; i + 1 < 3; ++i) {
        // Each divider stands halfway between two titles: at 125 between 50 and 200, and at 295
        // between 200 and 390. It is a flat strip 26 long and 2 high, turned upright by the
        // rotation.
        auto divider = common::createScale9Sprite(common::PathTool::getCommonRes("line3"),
                                                  (xs[i] + xs[i + 1]) / 2, 17);
        divider->setContentSize({kDividerLen, 2});
        divider->setRotation(90);
        divider->setName("header_divider");
        header->addChild(divider);
    }
    for (size_t i = 0; i < 3; ++i)
        common::createLabel(20, config::ConfigColor::labelColor(301), {}, xs[i], 17, titles[i],
                            header, 2, {0.5, 0.5});
    common::CustomScrollParams ranks;
    ranks.rows = static_cast<int>(kListRows);
    ranks.cols = 1;
    ranks.scrollSize = kRankView;
    ranks.itemSize = {rankW, kRankRowH};
    ranks.spaceY = kRowGap;
    // As in the tier list, the row's methods are given by name; these two lists share the names
    // for filling a row, and this one adds those for clicks.
    ranks.updateItemFunc = "updateTargetInfo";
    ranks.getItemInfo = "getTargetInfo";
    ranks.clickScrollItem = "addClickCallBack";
    ranks.virtualclickScrollItem = "autoClickCallBack";
    ranks.message = "暂无排行数据";
    ranks.messageOffY = kEmptyTextRise;
    ranks.isBounce = true;
    rank_list = common::CustomScrollView::create(
        [](const Value&) -> std::shared_ptr<common::CustomScrollItem> {
            return RankActionRankItem::New();
        },
        ranks);
    rank_list->setName("rank_list");
    rank_list->setPosition({rankX - 100, listTop - kRankView.height});
    right_column->addChild(rank_list);
    // A line as wide as the list, 5 below its lower edge, parts it from the own-place area.
    auto listDivider =
        common::createScale9Sprite(common::PathTool::getCommonRes("line3"), rankX - 100 + rankW / 2,
                                   listTop - kRankView.height - 5);
    listDivider->setContentSize({rankW, 2});
    listDivider->setName("list_divider");
    right_column->addChild(listDivider);
    myRankLbl = rank::createOwnPlace(right_column, 190, 70, 20);
    myRankLbl->setName("myRankLbl");
    // The text stays empty until setRankData fills it with the distance to another place.
    rankDescLabel = common::createRichLabel(18, 302, {0, 0.5}, {190, 40}, 0, 0, 300);
    rankDescLabel->setName("rankDescLabel");
    right_column->addChild(rankDescLabel);
    gotoBtn = common::createButton(right_column, kind_.buttonLabel, kRightW - 70, 50,
                                   engine::Size{120, 50}, common::PathTool::getBtnRes("btn1"), 22,
                                   config::ConfigColor::labelColor(304));
    gotoBtn->getRoot()->setName("gotoBtn");
}

// Each handle is tested first and bound just when it is 0, so a second call does not bind the same
// event twice. unbindEvents sets the handles back to 0, which makes binding possible again.
void RankActionBase::registerEvent() {
    auto& bus = services::GlobalEvent::getInstance();
    if (!holiday_evt)
        holiday_evt = bus.Bind(
            ActionConstants::GET_SINGLE_HOLIDAY, common::bindAlive(this, [this](const auto& a) {
                if (a.empty()) return;
                const int64_t bid = a[0].toInt();
                // Two holidays can feed this window, and details of others are ignored. The event
                // carries the bid, and the detail comes from the data store, where it may be
                // missing.
                if (bid != kind_.bid && bid != kind_.bid2) return;
                if (const HolidayDetailPtr d = ctrl->getData().getSingleHolidayByBid(bid))
                    setHolidayData(d);
            }));
    // The ranking event differs by kind. Its first argument must be a table, as setRankData reads
    // its fields by name.
    if (!rank_evt)
        rank_evt = bus.Bind(kind_.rankEvent, common::bindAlive(this, [this](const auto& a) {
                                if (!a.empty() && a[0].isTable()) setRankData(a[0]);
                            }));
    if (!show_evt)
        show_evt = bus.Bind(
            RoleRpgEvents::DISPATCH_PLAYER_SHOWDATA, common::bindAlive(this, [this](const auto& a) {
                if (a.empty() || !a[0].isTable()) return;
                const Value& record = a[0];
                // The figure's resource comes from the career's configuration and not from the
                // record; a career without an entry leaves the present figure as it is.
                const Value career = base::Config::get("RoleCareer")[record["career"].toInt(0)];
                if (!career.isTable()) return;
                // A sex of 0, or none given, takes `res`; other values take `res_2`.
                const Value res = record["sex"].toInt(0) == 0 ? career["res"] : career["res_2"];
                initRpgRoleModel(res.toText(""), record["animate_res"].toText(""),
                                 record["career"].toInt(0));
            }));
    // Acting on the end of the touch alone gives one call for a press, although the listener also
    // hears the other touch stages.
    gotoBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onGoto();
        }));
    // A clicked row passes its own record on, so setSelectData needs no index.
    rank_list->addClickScrollItemFunc(common::bindAlive(
        this, [this](common::CustomScrollItem*, const Value& record) { setSelectData(record); }));
    findBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            // Both the player id and the server id are needed to open another player's window.
            // Before a row is chosen selectData is not a table, and the button does nothing.
            if (selectData.isTable() && !selectData["rid"].isNil() && !selectData["srv_id"].isNil())
                base::FeatureLinks::call("RoleCtrl.openOtherRole",
                                         {selectData["srv_id"], selectData["rid"]});
        }));
    rank_tips->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button* b, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            // Beside the finger, where the player touched the button.
            const engine::Vec2 at = b ? b->getTouchEndPosition() : engine::Vec2{};
            common::CommonTipsManager::getInstance().showCommonTipsII(
                config::tipsConstant(kind_.tipsKey), at);
        }));
}

void RankActionBase::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // The loop goes over pointers so that the members themselves are reset, not copies of them.
    for (auto* h : {&holiday_evt, &rank_evt, &show_evt}) {
        bus.UnBind(*h);
        *h = 0;
    }
}

void RankActionBase::openCallBack() {
    // The two answers may come in either order, as they fill separate parts of the window.
    ctrl->sender16603(holidayBid);
    // The link's name is made from the kind's request number: 21212 calls "RankCtrl.send_21212",
    // here with places 1 to 100.
    base::FeatureLinks::call("RankCtrl.send_" + std::to_string(kind_.rankRequest),
                             {Value(1), Value(kPlaces)});
}

void RankActionBase::closeCallBack() {
    // The events go first, so that no late answer works on lists that have been let go. The
    // setters for the holiday and the ranking test their list as well.
    unbindEvents();
    // Clearing the record keeps the search button from opening the player chosen in the last
    // opening.
    selectData = Value();
    role_model.reset();
    rank_list.reset();
    reward_list.reset();
    right_column.reset();
    model_plate.reset();
}

void RankActionBase::onGoto() {
    // The close event is fired before the target window is asked for, so the window opened below
    // comes after it.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel, {});
    // The request number also decides where the button leads. 21212 opens the ChongzhiCtrl view;
    // for others, an existing activity item "11" leads to the KaiFu panel at holiday 95004, and
    // without that item the YunYing panel is opened.
    if (kind_.rankRequest == 21212) {
        ChongzhiCtrl::getInstance().openView(Value(ChongZhiConst::YUANBAO));
    } else if (ActivityCtrl::getInstance().getActivityItem("11")) {
        ctrl->openMainPanel(ActionIDConstants::KaiFu, std::nullopt, kHolidayOnMainBar);
    } else {
        ctrl->openMainPanel(ActionIDConstants::YunYing);
    }
}

void RankActionBase::setHolidayData(const HolidayDetailPtr& detail) {
    // After closing, reward_list is null and the detail is dropped.
    if (!detail || !reward_list) return;
    // The rows take generic values, so the typed detail is turned into tables. The effects are
    // turned once, before the loop, and the same list is put on each tier.
    Value effects = Value::table();
    for (const HolidayDetail::ItemEffect& e : detail->item_effect_list) {
        Value row = Value::table();
        row.set("bid", Value(e.bid));
        row.set("effect_1", Value(e.effect_1));
        effects.append(row);
    }
    Value tiers = Value::table();
    int64_t index = 0;
    for (const HolidayAim& aim : detail->aim_list) {
        Value tier = Value::table();
        // Raised before use, so the tiers are numbered from 1.
        tier.set("index", Value(++index));
        tier.set("aim_str", Value(aim.aim_str));
        Value items = Value::table();
        for (const HolidayAim::Item& it : aim.item_list) {
            Value item = Value::table();
            item.set("bid", Value(it.bid));
            item.set("num", Value(it.num));
            items.append(item);
        }
        tier.set("item_list", items);
        tier.set("itemEffectList", effects);
        tiers.append(tier);
    }
    // A detail without tiers hands over an empty table, for which the list has its empty text.
    reward_list->updateScrollData(tiers, false, true);
    rule_label->setString(detail->client_reward);
    setLessTime(detail->remain_sec);
}

void RankActionBase::setRankData(const Value& answer) {
    if (!rank_list) return;
    // A missing or malformed list is treated as an empty one, so the window shows the vacant state
    // and does not fail.
    const Value list = answer["rank_list"].isTable() ? answer["rank_list"] : Value::table();
    const int64_t n = list.size();
    // The first four records get the kind's title type before the rows are filled, so the rows can
    // read it; a list of 2 marks just those 2.
    for (int64_t i = 1; i <= std::min<int64_t>(n, 4); ++i)
        if (list[i].isTable()) list[i].set("titleType", Value(kind_.titleType));
    rank_list->updateScrollData(list, false, true);
    showNoBody(n == 0);
    const std::string gold = common::PathTool::getCommonRes("gold");
    const std::string c309 = config::ConfigColor::tranformC3bTostr(309);
    const std::string c310 = config::ConfigColor::tranformC3bTostr(310);
    const std::string need = std::to_string(answer["need_gold"].toInt(0));
    const std::string next = std::to_string(answer["next_rank"].toInt(0));
    // The values fill the marks of moreLine from left to right: picture, colour, amount, colour,
    // place. A kind's text must keep its marks in that order.
    rankDescLabel->setString(
        common::StringUtil::fillMarks(kind_.moreLine, {gold, c309, need, c310, next}));
    // A missing my_ord counts as 0, which means the player has no place.
    const int64_t myOrd = answer["my_ord"].toInt(0);
    // Below first place the line filled above stays as it is, and the list moves to the player's
    // own row, as the place serves as the row's index.
    if (myOrd > 1) {
        myRankLbl->setString(std::to_string(myOrd));
        rank_list->scrollToIndex(myOrd, true);
    } else if (myOrd == 1) {
        // In first place nobody is ahead, so the line above is replaced.
        myRankLbl->setString("1");
        rank_list->scrollToIndex(1, true);
        // With a single player listed, or with no gap, there is no lead to tell, and a plain line
        // is shown. Otherwise the amount reads as the lead: a next_rank of 2 and a need_gold of
        // 500 say the player is 500 ahead of place 2.
        if (n < 2 || answer["need_gold"].toInt(0) == 0)
            rankDescLabel->setString(common::StringUtil::fillMarks(
                "当前排名第<div fontcolor=%s>1</div>，再接再厉", {c310}));
        else
            rankDescLabel->setString(common::StringUtil::fillMarks(
                "领先第 <div fontcolor=%s>%s</div>名<img src='%s' scale=0.4 /><div "
                "fontcolor=%s>%s</div>，再接再厉",
                {c310, next, gold, c309, need}));
    } else {
        // Without a place the list starts at its first row, provided it has one. The line about
        // the missing amount stays.
        myRankLbl->setString("未上榜");
        if (n > 0) rank_list->scrollToIndex(1, true);
    }
    gotoBtn->setBtnLabel(kind_.buttonLabel);
}

void RankActionBase::setSelectData(const Value& record) {
    if (!record.isTable()) return;
    // Kept for the search button, which reads the player and server ids from it at the time of the
    // press.
    selectData = record;
    // The text fields are shown at once from the record, while the figure is not: it is drawn when
    // a show-data event arrives.
    RoleCtrl::getInstance().sender10959(record["rid"].toInt(0), record["srv_id"].toText(""));
    rank_label->setString("第" + std::to_string(record["ord"].toInt(0)) + "名");
    showName->setString(record["name"].toText(""));
    // The picture is chosen by the number in the record, so 0 loads "sex_0"; a missing value also
    // counts as 0.
    common::loadSpriteTexture(
        showSex, common::PathTool::getCommonRes("sex_" + std::to_string(record["sex"].toInt(0))));
    // Must follow setString, as it uses the name's new width. A name centred at 150 and 80 wide
    // puts the picture at 150 + 40 + 5 = 195.
    showSex->setPositionX(showName->getPositionX() + showName->getContentSize().width / 2 + 5);
}

void RankActionBase::initRpgRoleModel(const std::string& res, const std::string& appearance,
                                      int64_t career) {
    if (!engine::isLive(right_column)) return;
    // The texts are captured by value, because the references passed in may be gone when the delay
    // ends.
    common::delayRun(
        right_column, kModelDelay, common::bindAlive(this, [this, res, appearance, career] {
            // Tested again, as the window may have been closed during the delay.
            if (!engine::isLive(model_plate)) return;
            // The former figure is taken off first, so figures do not pile up. When two answers
            // arrive within the delay, the one that runs later replaces the other.
            if (role_model && engine::isLive(role_model)) role_model->removeFromParent();
            // The resource name must be a plain one; other text becomes an empty name.
            role_model = common::BaseRole::create(rank::plainName(res), appearance, career);
            role_model->setName("role_model");
            role_model->setAnimation(0, "stand", true);
            // The same point as the plate's picture, so the figure stands on it.
            role_model->setPosition({80, 20});
            model_plate->addChild(role_model);
        }));
}

// Switches the right column between the vacant state and a chosen player. setRankData calls it
// before it scrolls to a row, so a selection made after that finds the name already at its place
// for a real player.
void RankActionBase::showNoBody(bool flag) {
    for (const auto& l : noBodyLbl)
        l->setVisible(flag);
    findBtn->setVisible(!flag);
    if (flag) {
        rank_label->setString("虚位以待");
        showName->setString("虚位以待");
        // With no picture beside it the name stands in the middle of the plate, at 170.
        showName->setPositionX(170);
        showSex->setVisible(false);
    } else {
        // Moved 20 to the left, to 150, which makes room for the picture after the name.
        showName->setPositionX(170 - 20);
        showSex->setVisible(true);
    }
}

void RankActionBase::setLessTime(int64_t seconds) {
    // The countdown holds the window weakly, so it does not keep a closed window alive. When the
    // window or its label is gone the function returns false, which ends the ticking.
    rank::startCountdown(time_label, seconds, [weak = common::weakSelf(this)](int64_t s) {
        const auto self = weak.lock();
        if (!self || !engine::isLive(self->time_label)) return false;
        if (s > 0) {
            self->time_label->setString(common::TimeTool::GetTimeFormatDayII(s));
        } else {
            self->time_label->setString("活动已结束");
            // Once the event has ended the caption is emptied and the time label takes its place
            // at the left, so no gap stays before the closing text.
            self->time_desc_label->setString("");
            self->time_label->setPositionX(self->time_desc_label->getPositionX());
        }
        return true;
    });
}

}  // namespace game
