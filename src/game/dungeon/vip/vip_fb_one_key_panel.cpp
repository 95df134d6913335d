/*
 * Shows what sweeping all single dungeons of one kind would bring, free sweeps on the left and
 * paid resets on the right, and sends the request once confirmed. setType() picks the kind, drops
 * the old summary and asks for a new one. The answer arrives as an event in updateInfo(), which
 * fills both halves, the two question texts and the button states. A tap goes through onLeft() or
 * onRight() to ask(), which ties the dialog to a quote of the summary shown. The summary and the
 * values derived from it must therefore change together.
 */
#include "game/dungeon/vip/vip_fb_one_key_panel.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/dungeon_tables.h"
#include "config/vip_single_tables.h"
#include "config/world_table_support.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/paid_requests.h"

namespace game {

using config::fillDesignText;
using engine::Value;

namespace {

// What a sweep of the summary buys: the resets' price (for the sweep of all), the kind and each
// dungeon with its free and bought counts.
PaidRequests::Quote sweepQuote(const engine::Value& summary, bool all, int64_t kind) {
    // The goods start with the sweep-all flag and the kind, then hold three numbers per dungeon.
    // For kind 2 and a dungeon 10 with 1 free sweep, 2 resets and a price of 50, the free sweep
    // gives price 0 and {0, 2, 10, 1, 0}, the full one price 50 and {1, 2, 10, 1, 2}.
    PaidRequests::Quote quote{0, {all ? 1 : 0, kind}};
    const engine::Value list = summary["list"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const engine::Value e = list[i];
        // A negative price counts as 0, as in the sum updateInfo() displays, so the quote and the
        // price on screen agree.
        if (all) quote.price += std::max<int64_t>(0, e["need_gold"].toInt(0));
        quote.goods.push_back(e["bid"].toInt(0));
        quote.goods.push_back(e["free_cnt"].toInt(0));
        // A free sweep buys no resets, so its quote stays the same when only the buyable count
        // changes.
        quote.goods.push_back(all ? e["can_buy_cnt"].toInt(0) : 0);
    }
    return quote;
}

constexpr double kPanelWidth = 718;
constexpr double kPanelHeight = 373;
constexpr double kHalfWidth = 340;
constexpr double kTitleWidth = 255;
constexpr double kTitleHeight = 30;
constexpr double kUpperHeight = 163;
constexpr double kLowerHeight = 84;
// The four columns start at 10, 93, 176 and 259, within the pane's 340 points.
constexpr double kCellStep = 83;
constexpr double kRowStep = 79;
constexpr double kCellX = 10;
// Used only for the scrolled width of the chance pane; the cells there stand kCellStep apart like
// the others.
constexpr double kChanceStep = 84;
constexpr size_t kPerRow = 4;
constexpr size_t kPerPage = 2 * kPerRow;

// Confirmation texts by the role's vip_diamond: 0 none, 1 diamond VIP, 2 permanent.
constexpr const char* kLeftText[] = {
    "是否花费<div fontcolor=#00ff00>%s</div>分钟对<div fontcolor=#00ff00>%s</div>进行<div "
    "fontcolor=#00ff00>%s</div>次免费扫荡?\n<div "
    "fontcolor=#00ff00>(成为钻石VIP可立即完成扫荡，并额外增加1次免费扫荡机会哟~)</div>",
    "是否对<div fontcolor=#00ff00>%s</div>进行<div fontcolor=#00ff00>%s</div>次免费扫荡?\n<div "
    "fontcolor=#00ff00>(成为永久钻石VIP，所有副本可额外免费扫荡1次哟~)</div>",
    "是否对<div fontcolor=#00ff00>%s</div>进行<div fontcolor=#00ff00>%s</div>次免费扫荡?\n<div "
    "fontcolor=#00ff00>(您是永久钻石VIP，尊享副本额外扫荡1次的特权哟~)</div>"};
// updateInfo() fills the marks by position. Entry 0 takes price, minutes, names and total; entries
// 1 and 2 take price, names, resets and total. A text whose marks change order needs the matching
// call changed with it.
constexpr const char* kRightText[] = {
    "是否花费<div fontcolor=#00ff00>%s</div>元宝在<div fontcolor=#00ff00>%s</div>分钟内对<div "
    "fontcolor=#00ff00>%s</div>总共完成<div fontcolor=#00ff00>%s</div>次扫荡?\n<div "
    "fontcolor=#00ff00>(成为钻石VIP可立即完成扫荡，并额外增加1次免费扫荡机会哟~)</div>",
    "是否花费<div fontcolor=#00ff00>%s</div>元宝对<div fontcolor=#00ff00>%s</div>分别重置<div "
    "fontcolor=#00ff00>%s</div>次并总共完成<div fontcolor=#00ff00>%s</div>次扫荡?\n<div "
    "fontcolor=#00ff00>(成为永久钻石VIP，所有副本可额外免费扫荡1次哟~)</div>",
    "是否花费<div fontcolor=#00ff00>%s</div>元宝对<div fontcolor=#00ff00>%s</div>分别重置<div "
    "fontcolor=#00ff00>%s</div>次并总共完成<div fontcolor=#00ff00>%s</div>次扫荡?\n<div "
    "fontcolor=#00ff00>(您是永久钻石VIP，尊享副本额外扫荡1次的特权哟~)</div>"};

int64_t diamond() {
    // The result indexes the three-entry text arrays, so it must stay within 0 to 2; a stored 5
    // reads as 2.
    return std::clamp<int64_t>(common::GameData::getInstance().getRoleVo()["vip_diamond"].toInt(0),
                               0, 2);
}

}  // namespace

std::shared_ptr<VipFbOneKeyPanel> VipFbOneKeyPanel::New(DungeonCtrl& ctrl) {
    return std::make_shared<VipFbOneKeyPanel>(ctrl);
}

VipFbOneKeyPanel::VipFbOneKeyPanel(DungeonCtrl& owner) : ctrl(owner) {
    bgReSize = engine::Size{750, 528};
}

VipFbOneKeyPanel::~VipFbOneKeyPanel() {
    // Unbinds the event handlers even if the panel is dropped without being closed. After a normal
    // close this second run finds the handles already 0.
    closeCallBack();
}

void VipFbOneKeyPanel::createTitle(const engine::NodePtr& parent, double x, double y,
                                   const std::string& text) {
    // The strip hangs from its top left corner, so y - 15, half its height of 30, is the middle
    // line for the text and the image.
    auto strip = common::createSizedImage(parent, common::PathTool::getBgRes("bg_jianbian9"),
                                          {kTitleWidth, kTitleHeight}, x, y, {0, 1});
    strip->setName("title_strip");
    common::createLabel(20, {}, {}, x + 10, y - 15, text, parent, 2, {0, 0.5});
    // The offset allows 22 points for each of four characters, the length of both titles used
    // here; it does not follow a longer text.
    common::createImage(parent, common::PathTool::getBgRes("bg_20"), x + 10 + 22 * 4, y - 15);
}

VipFbOneKeyPanel::Half VipFbOneKeyPanel::buildHalf(double x, bool right) {
    const auto panel = getPanelContainer();
    Half half;
    // Everything in the half is placed downwards from here, at 433: the upper pane's backing
    // covers y 220 to 383, the second title hangs from 210, and the lower backing covers 86 to
    // 170.
    const double top = kPanelHeight + 60;
    half.count = common::createLabel(
        20, {}, {}, x, top,
        std::string(right ? "重置并扫荡全部副本次数:0" : "扫荡全部免费副本次数:0"), panel);
    half.count->setName(right ? "right_count" : "left_count");
    createTitle(panel, x, top - 10, "扫荡奖励");
    const std::string side = right ? "right" : "left";
    // Each pane stands on its backing, the inner backing of the framed windows.
    const auto backing = [&](const char* pane, double height, double y) {
        common::createSizedImage(panel, common::PathTool::getBgRes("bg_2"), {kHalfWidth, height}, x,
                                 y, {0, 0})
            ->setName(side + "_" + pane + "_back");
    };
    backing("upper", kUpperHeight, top - 50 - kUpperHeight);
    half.upper = common::createScrollView(kHalfWidth, kUpperHeight, x, top - 50 - kUpperHeight,
                                          panel, engine::ScrollView::Direction::HORIZONTAL);
    half.upper->setBounceEnabled(false);
    half.upper->setName(right ? "right_upper" : "left_upper");
    createTitle(panel, x, top - 60 - kUpperHeight, "几率获得");
    const double lowerY = top - 100 - kUpperHeight - kLowerHeight;
    backing("lower", kLowerHeight, lowerY);
    half.lower = common::createScrollView(kHalfWidth, kLowerHeight, x, lowerY, panel,
                                          engine::ScrollView::Direction::HORIZONTAL);
    half.lower->setBounceEnabled(false);
    half.lower->setName(right ? "right_lower" : "left_lower");
    half.arrowL = common::createImage(panel, common::PathTool::getCommonRes("btn_jiantou1"), x - 8,
                                      lowerY + kLowerHeight / 2);
    half.arrowR = common::createImage(panel, common::PathTool::getCommonRes("btn_jiantou1"),
                                      x + kHalfWidth + 8, lowerY + kLowerHeight / 2);
    for (const auto& arrow : {half.arrowL, half.arrowR}) {
        arrow->setScale(0.75);
        arrow->setVisible(false);
        arrow->setName("chance_arrow");
    }
    // Mirrors the right arrow. It has to follow the loop, whose setScale() would overwrite the
    // negative x scale.
    half.arrowR->setScaleX(-0.75);
    return half;
}

void VipFbOneKeyPanel::loadCallBack() {
    const auto panel = getPanelContainer();
    const double middle = panel->getContentSize().width / 2;
    auto back =
        common::createSizedImage(panel, common::PathTool::getBgRes("bg_1"),
                                 {kPanelWidth, kPanelHeight}, middle, 60 + kPanelHeight / 2);
    back->setName("one_key_back");
    // The line between the two halves, a divider stood upright.
    auto line = common::createSizedImage(panel, common::PathTool::getCommonRes("line"),
                                         {kPanelHeight - 20, 2}, middle, 60 + kPanelHeight / 2,
                                         {0.5, 0.5}, common::SizedFill::Stretch);
    line->setRotation(90);
    line->setName("half_line");
    // The left half ends 9 points before the middle (-359 + 10 + 340 = -9) and the right one
    // starts 9 points after it, which leaves the dividing line an equal gap on both sides.
    left_ = buildHalf(middle - kPanelWidth / 2 + 10, false);
    right_ = buildHalf(middle + 9, true);
    price_ = common::createRichLabel(20, 302, {0, 0.5}, {middle + 200, kPanelHeight + 35});
    price_->setName("price");
    panel->addChild(price_);
    const auto makeButton = [&](const char* label, double x, const char* name) {
        auto button = common::createButton(panel, label, x, 30, engine::Size{145, 55},
                                           common::PathTool::getBtnRes("btn1"), 24);
        button->getRoot()->setName(name);
        return button;
    };
    freeBtn = makeButton("免费扫荡", middle - 200, "free_btn");
    allBtn = makeButton("全部扫荡", middle + 200, "all_btn");
}

void VipFbOneKeyPanel::openCallBack() {
    // Needs the buttons made by loadCallBack(), so that must have run before the panel opens.
    freeBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onLeft();
        }));
    allBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onRight();
        }));
    auto& bus = services::GlobalEvent::getInstance();
    // A handle of 0 means not bound. Opening again without a close keeps the existing binding; a
    // second one would run the handler twice for each event.
    if (data_evt == 0)
        data_evt = bus.Bind(DungeonConst::GET_FUBEN_DATA,
                            common::bindAlive(this, [this](const services::EventArgs& a) {
                                if (!a.empty()) updateInfo(a[0]);
                            }));
    const auto answer = common::bindAlive(this, &VipFbOneKeyPanel::onSweepAnswer);
    if (free_evt == 0) free_evt = bus.Bind(DungeonConst::GET_FREE_SAODANG_DATA, answer);
    if (all_evt == 0) all_evt = bus.Bind(DungeonConst::GET_ALL_SAODANG_DATA, answer);
}

void VipFbOneKeyPanel::closeCallBack() {
    auto& bus = services::GlobalEvent::getInstance();
    // The exchange leaves 0 behind, so a later run does not unbind the old handle again and
    // openCallBack() can bind anew.
    bus.UnBind(std::exchange(data_evt, 0));
    bus.UnBind(std::exchange(free_evt, 0));
    bus.UnBind(std::exchange(all_evt, 0));
    specialStatus = false;
    cells_.clear();
}

void VipFbOneKeyPanel::setType(int64_t kind) {
    // Any kind other than 2 is taken as 1, so the rest of the panel has just two cases to tell
    // apart.
    type = kind == 2 ? 2 : 1;
    // Until the kind's own summary arrives nothing of an earlier one may be confirmed.
    resetSummary();
    updateTitle(common::PathTool::getTxtRes(type == 2 ? "flyup_fuben" : "xixingzhilu"));
    // Sent last: the type and the cleared state must be in place before an answer can come, or the
    // answer would be checked against the old kind or wiped by the reset.
    ctrl.sender21314(type);
}

void VipFbOneKeyPanel::clearPanes() {
    for (Half* half : {&left_, &right_})
        for (const auto& pane : {half->upper, half->lower})
            if (pane) pane->removeAllChildren();
    cells_.clear();
    // Forgetting the shown rewards goes with removing their cells. Otherwise the next summary with
    // the same rewards would compare equal in updateInfo() and leave the panes empty.
    shown_.clear();
}

void VipFbOneKeyPanel::resetSummary() {
    data = Value();
    status = 0;
    freeTime = 0;
    sumTime = 0;
    specialStatus = false;
    l_alertStr.clear();
    r_alertStr.clear();
    clearPanes();
    // The count label stands for all the widgets, which loadCallBack() makes together. Before that
    // only the data is reset, so setType() may come first.
    if (!left_.count) return;
    left_.count->setString("扫荡全部免费副本次数:0");
    right_.count->setString("重置并扫荡全部副本次数:0");
    price_->setString("");
    for (Half* half : {&left_, &right_}) {
        half->arrowL->setVisible(false);
        half->arrowR->setVisible(false);
    }
    // The buttons lose their grey but cannot start a sweep yet: with freeTime and sumTime at 0,
    // onLeft() and onRight() end in a message.
    for (const auto& button : {freeBtn, allBtn}) {
        button->setGrayAndUnClick(false);
        button->setTouchEnabled(true);
    }
}

void VipFbOneKeyPanel::updateInfo(const Value& summary) {
    if (!summary.isTable() || !left_.upper) return;
    // A late summary of the other kind would price the sweep of this one.
    if (summary["type"].toInt(type) != type) {
        engine::logError("one-key sweep: a summary of kind %lld reached the window of kind %lld",
                         static_cast<long long>(summary["type"].toInt(0)),
                         static_cast<long long>(type));
        return;
    }
    const bool fly = type == 2;
    data = summary;
    status = summary["status"].toInt(0);
    int64_t freeCount = 0;
    int64_t buy = 0;
    int64_t goldSum = 0;
    int64_t time = 0;
    std::vector<config::SweepAllLine> lines;
    std::vector<std::string> names;
    const Value list = summary["list"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value e = list[i];
        const int64_t bid = e["bid"].toInt(0);
        // Negative counts are raised to 0 so that one entry cannot lower the sum of the others.
        const int64_t f = std::max<int64_t>(0, e["free_cnt"].toInt(0));
        const int64_t b = std::max<int64_t>(0, e["can_buy_cnt"].toInt(0));
        freeCount += f;
        buy += b;
        goldSum += std::max<int64_t>(0, e["need_gold"].toInt(0));
        lines.push_back({bid, f, b});
        time += config::singleSweep(bid, fly).sweepTime;
        // A dungeon without a text name is missing from the question's list of names only; its
        // counts, price and rewards are still included.
        if (const Value name = config::dungeonRow(bid)["name"]; name.isText())
            names.push_back(name.toText());
    }
    // Two dungeons with 1 free sweep each, one of them with 2 resets, give freeCount 2, buy 2 and
    // a total of 4.
    const int64_t all = buy + freeCount;
    const config::SweepAllRewards rewards = config::singleSweepAllRewards(lines, fly);
    const auto place = [this](const engine::ScrollViewPtr& pane,
                              const std::vector<config::AwardCell>& cells, bool grid) {
        for (size_t i = 0; i < cells.size(); ++i) {
            auto cell = common::AwardItem::New(pane);
            cell->setData(cells[i].id, cells[i].count);
            cell->addDefaultTip();
            cell->setAnchorPoint(0, 1);
            // The sure rewards fill a pane's two rows of four, then the next pane's width to its
            // right: the pane scrolls sideways to them.
            const size_t page = grid ? i / kPerPage : 0;
            // In the grid, index 13 falls on page 1, column 1, row 1, so its left edge is at 340 +
            // 10 + 83 = 433, one row step below the top row. Without the grid all cells form one
            // row, and index 5 stands at 10 + 5 * 83 = 425.
            const size_t column = grid ? i % kPerRow : i;
            const size_t row = grid ? i % kPerPage / kPerRow : 0;
            cell->setPosition(
                kHalfWidth * static_cast<double>(page) + kCellX +
                    kCellStep * static_cast<double>(column),
                pane->getContentSize().height - 5 - kRowStep * static_cast<double>(row));
            cells_.push_back(cell);
        }
    };
    std::vector<std::vector<config::AwardCell>> shown{rewards.left, rewards.right, rewards.chance};
    // A summary with unchanged rewards keeps the cells already standing; the counts, texts and
    // buttons further down are refreshed either way.
    if (shown != shown_) {
        clearPanes();
        // Stored after clearPanes(), which empties shown_.
        shown_ = std::move(shown);
        for (const auto& [half, cells] :
             {std::pair{&left_, &rewards.left}, {&right_, &rewards.right}}) {
            place(half->upper, *cells, true);
            // Rounds up to whole pages: 9 cells need (9 + 7) / 8 = 2 pages, 680 points wide. With
            // no cells it gives 0, and the max below keeps the inner width at one pane.
            const size_t pages = (cells->size() + kPerPage - 1) / kPerPage;
            half->upper->setInnerContainerSize(
                {kHalfWidth * static_cast<double>(std::max<size_t>(pages, 1)), kUpperHeight});
        }
        for (Half* half : {&left_, &right_}) {
            // Both halves show the same chance rewards, as they do not depend on which sweep is
            // chosen.
            place(half->lower, rewards.chance, false);
            // The arrows appear just when there is something to scroll to: four cells need 336
            // points and fit in 340, five make the inner width 420.
            const bool many = rewards.chance.size() > kPerRow;
            half->arrowL->setVisible(many);
            half->arrowR->setVisible(many);
            half->lower->setInnerContainerSize(
                {std::max(kHalfWidth, kChanceStep * static_cast<double>(rewards.chance.size())),
                 kLowerHeight});
        }
    }
    left_.count->setString("扫荡全部免费副本次数:" + std::to_string(freeCount));
    right_.count->setString("重置并扫荡全部副本次数:" + std::to_string(all));
    price_->setString("重置花费:" + fillDesignText("%s<img src=%s scale='0.35' />",
                                                   {std::to_string(goldSum),
                                                    common::PathTool::getCommonRes("gold")}));
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i)
        joined += (i ? "、" : "") + names[i];
    const std::string minutes = common::TimeTool::GetTimeMSII(time);
    // The questions are written here, while the sums are at hand, and onLeft() and onRight()
    // merely pass them on. Only the texts for level 0 name the sweep time, as the others promise
    // an immediate finish.
    const int64_t d = diamond();
    const auto n = [](int64_t v) { return std::to_string(v); };
    l_alertStr = d == 0 ? fillDesignText(kLeftText[0], {minutes, joined, n(freeCount)})
                        : fillDesignText(kLeftText[d], {joined, n(freeCount)});
    r_alertStr =
        d == 0 ? fillDesignText(kRightText[0], {n(goldSum), minutes, joined, n(all)})
               : fillDesignText(kRightText[d], {n(goldSum), joined, n(all - freeCount), n(all)});
    freeTime = freeCount;
    sumTime = all;
    freeBtn->setGrayAndUnClick(status == 1 || freeCount == 0);
    allBtn->setGrayAndUnClick(status == 1 || all == 0);
    // With nothing to pay there is no reset to sell, so the full sweep is refused even if free
    // sweeps remain. With 3 free sweeps and a price of 0 the total is 3 and the line above leaves
    // the button lit; this one greys it.
    specialStatus = goldSum <= 0;
    if (specialStatus) allBtn->setGrayAndUnClick(true);
    // Grey buttons still answer a tap with their reason.
    freeBtn->setTouchEnabled(true);
    allBtn->setTouchEnabled(true);
}

void VipFbOneKeyPanel::onLeft() {
    if (status == 1) return common::message("扫荡中~");
    if (freeTime == 0) return common::message("没有免费扫荡次数~");
    ask(l_alertStr, false);
}

void VipFbOneKeyPanel::onRight() {
    // Tested first, so that a tap points to the free sweep whenever there is no reset to buy, even
    // while a sweep is running.
    if (specialStatus) return common::message("副本可重置次数为0，只能进行免费扫荡~");
    if (status == 1) return common::message("扫荡中~");
    if (sumTime == 0) return common::message("没有重置副本次数~");
    ask(r_alertStr, true);
}

void VipFbOneKeyPanel::ask(const std::string& text, bool all) {
    // Copied now because setType() may switch the panel to the other kind while the dialog is
    // open; the quote and the request keep the kind that was asked about.
    const int64_t kind = type;
    // The sweep button may be the dialog's cancel button, whose callback a dismissal runs too:
    // only a tap on it sweeps (and pays for the resets).
    DungeonCtrl& owner = ctrl;
    // The summary the question showed; a newer one (or a sweep begun) pays nothing.
    const auto now = [weak = engine::weakSelf(this), all,
                      kind]() -> std::optional<PaidRequests::Quote> {
        // Gives no quote once the panel is gone, a sweep is running or the kind has changed.
        // Otherwise it reads the data anew: if the question showed a price of 100 and a later
        // summary says 150, the two quotes differ.
        const auto self = weak.lock();
        if (!self || self->status == 1 || self->type != kind) return std::nullopt;
        return sweepQuote(self->data, all, kind);
    };
    // Takes the quote as asked, the means to take it again, the request, and a callback that puts
    // the question anew. That callback reads the alert text when it runs, so it shows the latest
    // summary. The request uses the controller and not the panel, so the controller has to outlive
    // the dialog.
    const auto sweep = PaidRequests::onTap(
        sweepQuote(data, all, kind), now,
        [&owner, all, kind](const PaidRequests::Quote&) {
            if (all)
                owner.sender21316(kind);
            else
                owner.sender21315(kind);
        },
        common::bindAlive(this, [this, all] { ask(all ? r_alertStr : l_alertStr, all); }));
    // Level 2 has no higher level to offer, so its dialog is a plain cancel and sweep. The lower
    // levels get the sweep on the left button and the way to the VIP panel on the other, which is
    // why the callbacks change places below.
    const int64_t d = diamond();
    const std::string become = "成为钻石" + common::GlobalConstants::getInstance().GVIP2;
    const auto toJewel = [d](common::CommonAlert&) {
        // Fired before the VIP panel opens; in the other order the event would go out with that
        // panel already open.
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        if (d == 0)
            base::FeatureLinks::call("JewelVipCtrl.openActivatePanel");
        else
            base::FeatureLinks::call("JewelVipCtrl.openJewelVipBecomingPanel", {Value(true)});
    };
    // showLeftApply: the left button is the "cancel" one, its callback fifth.
    if (d == 2)
        common::CommonAlert::showLeftApply(text, "取消", sweep, "立即扫荡", {},
                                           common::CommonAlert::type::rich);
    else
        common::CommonAlert::showLeftApply(text, "立即扫荡", toJewel, become, sweep,
                                           common::CommonAlert::type::rich);
}

void VipFbOneKeyPanel::onSweepAnswer(const services::EventArgs& args) {
    // Only an answer whose tips is 1 counts; an empty event or a missing field leaves the panel as
    // it is.
    if (args.empty() || args[0]["tips"].toInt(0) != 1) return;
    // Only a role without diamond VIP has the panel closed after the sweep; for levels 1 and 2 it
    // stays open.
    if (diamond() == 0) close();
}

}  // namespace game
