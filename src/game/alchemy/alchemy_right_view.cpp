/*
 * Shows the selected slot with its reward, turns button presses into requests to AlchemyCrtl, and
 * keeps a growing record of what was filled and refined. setDataVo stores and draws the slot, and
 * setDataState then sets the buttons from that slot and from AlchemyData, so the slot has to be
 * set first. updateAwardList adds the entries not yet recorded and has drawRecords lay out the
 * whole list again. The press methods check the current data themselves and change nothing on the
 * panel; it is redrawn when the setters are called again.
 */
#include "game/alchemy/alchemy_right_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/goods_sources.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/tips_format.h"
#include "common/tips_help.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/alchemy/alchemy_calculate.h"
#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_data.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// The least height a record line takes, however small its text is.
constexpr double kLineMin = 30;
constexpr double kRefineExtra = 3;
// Help can be asked from the fifth filled slot on: 4 is refused, 5 passes.
constexpr int64_t kMinHelpFilled = 5;
constexpr double kExpGap = 6;

// Gives the colour text for a fontcolor attribute. A row without a quality counts as quality 1,
// and a quality without a colour falls back to palette entry 302.
std::string qualityText(int64_t bid) {
    const Value row = config::ItemTable::get(bid);
    const auto c = config::ConfigColor::qualityColor(row["quality"].toInt(1));
    return c ? config::ConfigColor::colorText(*c) : config::ConfigColor::tranformC3bTostr(302);
}

std::string itemName(int64_t bid) {
    return config::ItemTable::get(bid)["name"].toText();
}

// The experience icon of a record line; none when the image is missing, so the line stays
// valid markup.
std::string expIcon() {
    const std::string path = PathTool::getItemRes("practice_exp");
    return path.empty() ? std::string() : "<img src='" + path + "' scale=0.35 />";
}

std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* name,
                                             const std::string& label, double x, double y) {
    auto b = common::CustomButton::New(parent, PathTool::getBtnRes("btn1"));
    b->setBtnLabel(label);
    b->setPosition(x, y);
    b->getRoot()->setName(name);
    return b;
}

}  // namespace

std::pair<std::shared_ptr<engine::Widget>, std::shared_ptr<base::SizedLabel>>
AlchemyRightView::createTitleTxt(const std::string& text, double x, double y) {
    auto made = common::ornamentTitle(text, x, y);
    return {made.strip, made.label};
}

AlchemyRightView::AlchemyRightView(AlchemyCrtl& c, const engine::NodePtr& container) : ctrl(c) {
    root_wnd = engine::Node::create();
    root_wnd->setName("AlchemyRightView");
    root_wnd->setContentSize(kWidth, kHeight);
    if (container) container->addChild(root_wnd);
    // The record.
    root_wnd->addChild(createTitleTxt("炼丹记录", kWidth / 2, kHeight - 5).first);
    record_scroll = engine::ScrollView::create();
    record_scroll->setName("record");
    record_scroll->setContentSize(kWidth, kRecordHeight);
    // The record spans y 295 to 445: 480 - 35 - 150 = 295 is its lower edge. The empty label sits
    // at its middle, 480 - 35 - 75 = 370.
    record_scroll->setPosition(0, kHeight - 35 - kRecordHeight);
    root_wnd->addChild(record_scroll);
    empty_label = common::createLabel(20, {}, {}, kWidth / 2, kHeight - 35 - kRecordHeight / 2,
                                      std::string("暂无记录"), root_wnd, 2, {0.5, 0.5});
    empty_label->setName("empty");
    // The selected slot.
    top_goods = common::GoodsItem::New(root_wnd);
    // Placed by its centre, left of its texts.
    top_goods->setAnchorPoint(0.5, 0.5);
    top_goods->setPosition(60, 210);
    top_goods->setDefaultTip(true);
    top_goods->root_wnd->setName("top_goods");
    reward_label = common::createRichLabel(20, 302, {0, 0.5}, {110, 235}, 0, 0, 280);
    reward_label->setName("reward");
    reward_label->setString("放入炼丹材料奖励");
    root_wnd->addChild(reward_label);
    common::createImage(root_wnd, PathTool::getItemRes("practice_exp"), 125, 195);
    exp_label = common::createLabel(20, config::ConfigColor::labelColor(161), {}, 145, 195,
                                    std::string(), root_wnd, 2, {0, 0.5});
    exp_label->setName("exp");
    exp_name =
        common::createLabel(20, {}, {}, 200, 195, std::string("修炼经验"), root_wnd, 2, {0, 0.5});
    exp_name->setName("exp_name");
    exp_tips = common::CustomButton::New(root_wnd, PathTool::getCommonRes("tanhao2"));
    exp_tips->getRoot()->setName("exp_tips");
    // Needs the number, the caption and the tips button, so it runs only after all three are made.
    layExpLine();
    // Captures nothing of the view, so the destructor need not clear it as it does the three press
    // handlers.
    exp_tips->addTouchEventListener([](engine::Button* b, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED || !b) return;
        common::CommonTipsManager::getInstance().showCommonTipsII("修炼经验用于提升修炼技能等级",
                                                                  b->getTouchEndPosition());
    });
    put_btn = button(root_wnd, "put_btn", "放 入", 120, 140);
    // Made without a label; setDataState writes it together with the count of requests.
    help_btn = button(root_wnd, "help_btn", "", 290, 140);
    // The refining.
    bottom_goods = common::GoodsItem::New(root_wnd);
    // Placed by its centre, left of its texts.
    bottom_goods->setAnchorPoint(0.5, 0.5);
    bottom_goods->setPosition(60, 55);
    bottom_goods->setData(
        common::plainItem(AlchemyConstants::LIANDAN_BID, AlchemyConstants::ALCHEMY_NUM));
    bottom_goods->setDefaultTip(true);
    bottom_goods->root_wnd->setName("bottom_goods");
    common::createLabel(20, {}, {}, 110, 55, std::string("放满八个材料，可炼丹"), root_wnd, 2,
                        {0, 0.5})
        ->setName("refine_hint");
    refine_btn = button(root_wnd, "refine_btn", "炼 丹", 320, 55);
    // The handlers hold a plain pointer to this view, which the destructor therefore has to take
    // out of the buttons. Only the end of a touch runs the method.
    const auto bind = [](const std::shared_ptr<common::CustomButton>& b,
                         void (AlchemyRightView::*fn)(), AlchemyRightView* self) {
        b->addTouchEventListener([self, fn](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) (self->*fn)();
        });
    };
    bind(put_btn, &AlchemyRightView::pressPutIn, this);
    bind(help_btn, &AlchemyRightView::pressHelp, this);
    bind(refine_btn, &AlchemyRightView::pressRefine, this);
}

void AlchemyRightView::layExpLine() {
    // The caption and its tips follow the number, however many digits it has.
    const double nameX = exp_label->getPositionX() + exp_label->getContentSize().width + kExpGap;
    exp_name->setPositionX(nameX);
    const engine::Size tips = exp_tips->getRoot()->getContentSize();
    // Half the button's width is added so that its left edge, not its centre, comes one gap after
    // the caption.
    exp_tips->setPosition(nameX + exp_name->getContentSize().width + kExpGap + tips.width / 2,
                          exp_name->getPositionY());
}

// The buttons are shared and may outlive the view, so the handlers pointing at it are emptied
// before the root is removed.
AlchemyRightView::~AlchemyRightView() {
    for (const auto& b : {put_btn, help_btn, refine_btn})
        if (b) b->addTouchEventListener({});
    if (root_wnd) root_wnd->removeFromParent();
}

void AlchemyRightView::setDataVo(const AlchemyVoPtr& slot) {
    good_info = slot;
    if (!slot) {
        reward_label->setString("放入炼丹材料奖励");
        return;
    }
    // The item is made with count 0, since the count line is written separately by setNum below.
    if (const Value item = common::plainItem(slot->item_bid, 0);
        common::GoodsItem::canShow(item, "alchemy slot")) {
        top_goods->setData(item);
    } else {
        top_goods->setData(engine::Value());
    }
    reward_label->setString(
        common::tipsFormat("放入<div fontcolor=%s>%s</div>奖励",
                           {Value(qualityText(slot->item_bid)), Value(itemName(slot->item_bid))}));
    exp_label->setString(std::to_string(slot->xiu_exp));
    // The new number may be wider or narrower than the last, so the line is laid out again after
    // each change.
    layExpLine();
    // Only the held count is used for drawing; pressPutIn asks again whether it is enough at the
    // moment of the press.
    const auto [enough, held] = AlchemyCalculate::isCanFullGoods(*slot);
    (void)enough;
    // Shows held against needed, so 3 in the bag for a need of 5 reads "3/5". A finished slot
    // needs nothing more and gets an empty text.
    top_goods->setNum(slot->isFinish() ? Value("")
                                       : Value(common::tipsFormat(
                                             "%s/%s", {Value(held), Value(slot->item_num)})));
}

// Reads good_info, so it belongs after setDataVo for the same slot. On another role's furnace the
// help and refine buttons are hidden, and the put-in button is worded as helping.
void AlchemyRightView::setDataState(bool isSelf) {
    is_self = isSelf;
    const AlchemyData& d = ctrl.getData();
    help_btn->setVisible(is_self);
    refine_btn->setVisible(is_self);
    help_btn->setBtnLabel(common::tipsFormat(
        "求助%s/%s", {Value(d.getHelpNum()), Value(AlchemyConstants::HELP_NUM)}));
    // A filled slot locks the button whoever owns the furnace. With no slot the button stays
    // touchable, and pressPutIn ignores the press.
    if (good_info && good_info->isFinish()) {
        put_btn->setBtnLabel("已放入");
        put_btn->setGrayAndUnClick(true);
    } else {
        put_btn->setGrayAndUnClick(false);
        put_btn->setBtnLabel(is_self ? "放 入" : "帮助放入");
    }
    checkAlchemyBtn();
}

void AlchemyRightView::checkAlchemyBtn() {
    const AlchemyData& d = ctrl.getData();
    const bool full = d.isFullMatrialNum();
    // Grey but still touchable: a press explains what is missing.
    refine_btn->setChildUnEnabled(!full, refine_btn->getRoot());
    refine_btn->setBtnLabel(d.isFinishAlchemy() ? "已炼丹" : "炼 丹");
    // The glow shows only while refining is possible: it appears when the last material is in and
    // goes once the refining is done. partical doubles as the flag, so repeated calls never add a
    // second one.
    const bool ready = full && !d.isFinishAlchemy();
    if (ready && !partical) {
        partical = common::createEffectSpine("E60533", {0, 0}, {0.5, 0.5}, true);
        partical->setName("E60533");
        partical->setPosition(refine_btn->getRoot()->getContentSize().width / 2,
                              refine_btn->getRoot()->getContentSize().height / 2);
        refine_btn->getRoot()->addChild(partical);
    } else if (!ready && partical) {
        partical->removeFromParent();
        partical.reset();
    }
}

// Slot numbers identify the lines, and 0 stands for the refining, so updateAwardList can run
// repeatedly without listing anything twice.
bool AlchemyRightView::checkIsHasOrd(int64_t ord) const {
    return std::any_of(record_server.begin(), record_server.end(),
                       [ord](const Entry& e) { return e.ord == ord; });
}

// Entries are only ever added to the record during the view's life. Whether ord is given decides
// the end they go to; its value is not compared.
void AlchemyRightView::updateAwardList(std::optional<int64_t> ord) {
    const AlchemyData& d = ctrl.getData();
    std::vector<Entry> added;
    // The refining goes into the batch before the slots, so it stands above the slots added in the
    // same call. It is recorded only on one's own furnace.
    if (is_self && d.isFinishAlchemy() && !checkIsHasOrd(0))
        added.push_back({0, AlchemyConstants::LIANDAN_BID, AlchemyConstants::ALCHEMY_NUM, 0, true});
    for (const auto& slot : d.getMatrialList()) {
        if (!slot->isFinish() || checkIsHasOrd(slot->ord)) continue;
        // The record is not extended until after the loop, so a number repeated within this batch
        // has to be looked for in added.
        if (std::any_of(added.begin(), added.end(),
                        [&](const Entry& e) { return e.ord == slot->ord; }))
            continue;
        added.push_back({slot->ord, slot->item_bid, slot->item_num, slot->xiu_exp, false});
    }
    if (ord)
        record_server.insert(record_server.begin(), added.begin(), added.end());
    else
        record_server.insert(record_server.end(), added.begin(), added.end());
    drawRecords();
}

// Works in two passes: every text is set first, because its height is known only then, and the
// lines are placed once the total is known.
void AlchemyRightView::drawRecords() {
    const double width = kWidth - 40;
    std::vector<double> heights;
    for (size_t i = 0; i < record_server.size(); ++i) {
        const Entry& e = record_server[i];
        // Labels are made only when the record outgrows those at hand; earlier ones are reused
        // with new text, so txt_list never shrinks.
        if (i >= txt_list.size()) {
            auto label = common::createRichLabel(18, 302, {0, 1}, {20, 0}, 0, 0, width);
            label->setName("record" + std::to_string(i + 1));
            record_scroll->addChild(label);
            txt_list.push_back(label);
        }
        const auto& label = txt_list[i];
        label->setVisible(true);
        if (e.is_jingdan)
            label->setString(common::tipsFormat(
                "<div>炼丹成功，获得<div fontcolor=%s>%s*%s</div></div>",
                {Value(qualityText(e.item_bid)), Value(itemName(e.item_bid)), Value(e.item_num)}));
        else
            label->setString(common::tipsFormat(
                "<div>成功提交 <div fontcolor=%s>%s*%s</div>，获得<div "
                "fontcolor=%s>%s</div>%s</div>",
                {Value(qualityText(e.item_bid)), Value(itemName(e.item_bid)), Value(e.item_num),
                 Value(config::ConfigColor::tranformC3bTostr(310)), Value(e.xiu_exp),
                 Value(expIcon())}));
        // A text 24 high takes 30, or 33 when it is the refining line.
        heights.push_back(std::max(label->getContentSize().height, kLineMin) +
                          (e.is_jingdan ? kRefineExtra : 0));
    }
    // Hides labels beyond the record's end so that they show no old text.
    for (size_t i = record_server.size(); i < txt_list.size(); ++i)
        txt_list[i]->setVisible(false);
    double total = 0;
    for (const double h : heights)
        total += h;
    // Never lower than the visible area, so a short record starts at the top. Lines of 30 and 33
    // total 63, inner stays 150, and their top edges lie at 150 and 120.
    const double inner = std::max(total, kRecordHeight);
    record_scroll->setInnerContainerSize({kWidth, inner});
    double y = inner;
    for (size_t i = 0; i < heights.size(); ++i) {
        txt_list[i]->setPosition(20, y);
        y -= heights[i];
    }
    empty_label->setVisible(record_server.empty());
    // Comes after the inner size and positions are set, so the view shows the first line, where
    // entries added in front appear.
    record_scroll->jumpToTop();
}

// ---- presses

void AlchemyRightView::pressPutIn() {
    if (!good_info) return;
    // Checked again here because setDataState locks the button only when it is called, and the
    // slot may have been filled since.
    if (good_info->isFinish()) {
        common::message(std::string("该位置已放入物品"));
        return;
    }
    if (AlchemyCalculate::isCanFullGoods(*good_info).first) {
        // One's own slot and another role's slot are filled through different requests, both
        // naming the slot by its ord.
        if (ctrl.getData().isSelf())
            ctrl.sender14806(good_info->ord);
        else
            ctrl.helpGoods(good_info->ord);
        return;
    }
    // Too few goods in the bag: besides the message, the item's tips open with the places to get
    // it.
    common::message(std::string("放入物品不足"));
    common::showGoodsTipsWithSources(good_info->item_bid);
}

// The order of the checks decides which message appears: the limit on requests comes first, then
// the five filled slots, and only then the selected slot itself. With the limit reached and 4
// slots filled, the limit is named.
void AlchemyRightView::pressHelp() {
    const AlchemyData& d = ctrl.getData();
    if (d.getHelpNum() >= AlchemyConstants::HELP_NUM) {
        common::message(std::string("今天求助已达到上限"));
        return;
    }
    if (d.getFinishNum() < kMinHelpFilled) {
        common::message(std::string("没满5个不能求助"));
        return;
    }
    if (!good_info) return;
    if (good_info->isHelp()) {
        common::message(std::string("已求助"));
        return;
    }
    ctrl.sender14811(good_info->ord);
}

// Reached even while the button is grey, since checkAlchemyBtn leaves it touchable. Missing
// materials are reported before a finished refining, and the request goes out only when both
// checks pass.
void AlchemyRightView::pressRefine() {
    const AlchemyData& d = ctrl.getData();
    if (!d.isFullMatrialNum()) {
        common::message(std::string("放入所有材料才可以开始炼丹"));
        return;
    }
    if (d.isFinishAlchemy()) {
        common::message(std::string("已完成今日炼丹"));
        return;
    }
    ctrl.sender14807();
}

}  // namespace game
