/*
 * Shows three gift packs with their rewards, a countdown and a recharge prompt, and sends the
 * claim when a reached pack is tapped. Opening asks the server for the holiday; a
 * GET_SINGLE_HOLIDAY event for kBid then brings the stored record into setDataVo, which refreshes
 * the time, pack states and texts and selects a pack. Selecting rebuilds the reward strip and
 * moves the arrow. The widget arrays are filled in loadCallBack, so it has to run before any
 * record is drawn. Pack states live in item_status, which taps and closing both read.
 */
#include "game/action/skypresent/sky_present_panel.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/actions.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/skypresent/sky_present_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Marks the shake action, so that stopping it leaves other actions on the gift picture alone.
constexpr int kShakeTag = 36141;
constexpr double kSlotStep = 170, kGiftY = 330;
constexpr double kStripH = 100, kPlateW = 125, kPlateH = 25;
constexpr const char* kLang = common::PathTool::kLang;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// Gives the amount a pack still asks for, or 0 when the pack has no arguments. updateLabel takes 0
// as nothing left to recharge.
int64_t firstArg(const HolidayAim& aim) {
    return aim.int_args.empty() ? 0 : aim.int_args.front().val;
}

void removeIcon() {
    Value icon = Value::table();
    icon.set("label", Value("天降豪礼"));
    // This is the same name closeCallBack uses to look up the activity icon, so the two have to
    // stay equal.
    icon.set("name", Value("skypresent"));
    ActivityCtrl::getInstance().iconHandler(icon, false);
}

}  // namespace

SkyPresentPanel::SkyPresentPanel(SkyPresentCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void SkyPresentPanel::createRootWnd() {
    frame =
        festival::buildOwnFrame(kPanel, engine::Rect{festival::kFrameInset, festival::kFrameInset,
                                                     kPanel.width - 2 * festival::kFrameInset,
                                                     kPanel.height - festival::kFrameTitleBand});
    root_wnd = frame.layer;
    open_actionUi = frame.panel;
    common::createImage(frame.panel, common::PathTool::getActionRes("action_skypresent_bg"),
                        kPanel.width / 2, kPanel.height / 2, {0.5, 0.5}, false, -1)
        ->setName("frame_bg");
    frame.title = common::createImage(frame.panel, common::PathTool::getTxtRes("skypresent"),
                                      kPanel.width / 2, kPanel.height, {0.5, 1});
    frame.title->setName("frame_title");
}

SkyPresentPanel::~SkyPresentPanel() {
    // Covers a window destroyed without going through closeCallBack, which sets the handle to 0
    // after unbinding. The check keeps one handle from being unbound twice.
    if (get_single_evt) services::GlobalEvent::getInstance().UnBind(get_single_evt);
}

void SkyPresentPanel::loadCallBack() {
    // State from an earlier load is dropped before the widgets are rebuilt. With index empty, the
    // first tap on any pack counts as a new selection.
    data.clear();
    index.reset();
    item_status.clear();
    item_effects.clear();
    itemList.clear();
    festival::bindOwnFrame(
        frame,
        [weak = common::weakSelf(this)] {
            const auto self = weak.lock();
            return self && self->need_close;
        },
        common::bindAlive(this, [this] { close(); }));
    const auto panel = frame.content;
    const engine::Size size = panel->getContentSize();
    common::createImage(panel, common::PathTool::getCommonRes("clock"), 40, size.height - 40);
    time_label = common::createRichLabel(18, 302, {0, 0.5}, {60, size.height - 40}, 0, 0, 600);
    time_label->setName("time_label");
    time_label->setString("活动剩余时间：<div fontcolor=" + festival::colourText(310) +
                          ">20时20分</div>");
    panel->addChild(time_label);
    desc_label = common::createRichLabel(18, 302, {0, 0.5}, {60, size.height - 70}, 0, 0, 800);
    desc_label->setString("活动内容：<div fontcolor=" + festival::colourText(316) +
                          ">活动期间，充值达指定金额，可开启限时礼包</div>");
    panel->addChild(desc_label);
    goods_bg = common::createLayout(panel, (size.width - kStripW) / 2, 110,
                                    engine::Size{kStripW, kStripH});
    band.create(goods_bg, 0, 0, engine::Size{kStripW, kStripH});
    goods_bg->setName("goods_bg");
    auto strip_bg = common::createImage(goods_bg, common::PathTool::getCommonRes("bg_83"),
                                        kStripW / 2, kStripH / 2);
    strip_bg->setName("goods_strip_bg");
    common::sizeImage(*strip_bg, {kStripW, kStripH});
    // The arrow stands on the strip's top edge, pointing up at the selected gift.
    bg_jiantou = common::createImage(goods_bg, common::PathTool::getCommonRes("bg_jiantou6"),
                                     kStripW / 2, kStripH, {0.5, 0});
    bg_jiantou->setName("goods_arrow");
    need_label = common::createRichLabel(18, 302, {0.5, 0.5}, {size.width / 2, 240}, 0, 0, 800);
    need_label->setName("need_label");
    panel->addChild(need_label);
    gotoBtn = common::createButton(panel, "马上充值", size.width / 2, 55, engine::Size{145, 56},
                                   common::PathTool::getBtnRes("btn1"), 24, palette(304));
    gotoBtn->getRoot()->setName("goto_btn");
    gotoBtn->addTouchEventListener([](engine::Button*, common::CustomButton::TouchType t) {
        if (t == common::CustomButton::TouchType::ENDED)
            ChongzhiCtrl::getInstance().openView(Value(ChongZhiConst::YUANBAO));
    });
    for (size_t i = 0; i < 3; ++i) {
        // Slots 0, 1 and 2 stand at -170, 0 and +170 from the middle of the panel. The glow,
        // picture and name plate share this x, and the finish mark sits 40 to its right.
        const double x = size.width / 2 + kSlotStep * (static_cast<double>(i) - 1);
        auto glow = common::createEffectSpine("E60062", {x, kGiftY}, {0.5, 0.5}, true);
        glow->setScale(0.75);
        glow->setOpacity(70);
        glow->setVisible(false);
        panel->addChild(glow);
        effect_list[i] = glow;
        gift_list[i] = common::createImage(
            panel, common::PathTool::getActionRes("action_gift" + std::to_string(i + 1)), x,
            kGiftY);
        gift_list[i]->setName("gift_" + std::to_string(i + 1));
        gift_list[i]->setScale(0.8);
        gift_list[i]->setTouchEnabled(true);
        const auto& gift = gift_list[i];
        // The slot number is captured by value, because the callback runs long after the loop
        // variable is gone.
        common::handleTouchEnded(
            gift, common::bindAlive(this, [this, i](engine::Widget*) { onGiftTap(i); }));
        auto plate =
            common::createImage(panel, common::PathTool::getCommonRes("bg_82"), x, kGiftY - 80);
        plate->setName("name_plate_" + std::to_string(i + 1));
        common::sizeImage(*plate, {kPlateW, kPlateH});
        name_label_List[i] =
            common::createLabel(17, palette(302), {}, x, kGiftY - 80, "礼包", panel, 2, {0.5, 0.5});
        finish_icon_list[i] =
            common::createImage(panel, common::PathTool::getTxtRes("finish"), x + 40, kGiftY - 40);
        finish_icon_list[i]->setScale(0.85);
        finish_icon_list[i]->setVisible(false);
        finish_icon_list[i]->setName("finish_" + std::to_string(i + 1));
    }
    // The handle doubles as a flag: a load that finds it set does not bind again, which would
    // handle each event twice.
    if (!get_single_evt)
        get_single_evt = services::GlobalEvent::getInstance().Bind(
            ActionConstants::GET_SINGLE_HOLIDAY,
            common::bindAlive(this, [this](const services::EventArgs& a) {
                // The event serves all holidays and its first argument says which one changed.
                // Others are ignored, and the record is read from the controller's data rather
                // than from the event.
                if (a.empty() || a[0].toInt() != kBid) return;
                setDataVo(ActionCtrl::getInstance().getData().getSingleHolidayByBid(kBid));
            }));
}

void SkyPresentPanel::openCallBack() {
    // Until a record arrives the window shows the placeholder texts set in loadCallBack.
    ActionCtrl::getInstance().sender16603(kBid);
}

std::string SkyPresentPanel::rechargePrompt(const HolidayAim& aim) const {
    // {0} is the highlight colour and is used twice, {1} the amount still to recharge and {2} the
    // pack's name. An amount of 60 and a name "A" ask for 60 more to open "A".
    return common::StringFormat(
        "再充值<div fontsize=26 fontcolor={0}>{1}</div>元宝，即可开启<div fontsize=26 "
        "fontcolor={0}>{2}</div>",
        {Value(festival::colourText(316)), Value(firstArg(aim)), Value(aim.aim_str)});
}

std::string SkyPresentPanel::congratsPrompt(const HolidayAim& aim) const {
    return common::StringFormat("恭喜您获得 <div fontsize=26 fontcolor={0}>{1}</div>",
                                {Value(festival::colourText(316)), Value(aim.aim_str)});
}

void SkyPresentPanel::setLessTime(int64_t seconds) {
    if (!engine::isLive(time_label)) return;
    // This handler may outlive the window inside the countdown, so it captures a weak pointer to
    // the label and not this. The activity icon is handled even if the label is gone.
    const auto ended = [weak = std::weak_ptr<common::RichLabel>(time_label)](size_t spaces) {
        if (const auto label = weak.lock(); engine::isLive(label))
            label->setString(std::string(spaces, ' ') + "活动已结束");
        removeIcon();
    };
    // With no time left, a countdown from an earlier record must be stopped first, or its next
    // tick would write a time over the end text.
    if (seconds <= 0) {
        festival::stopCountdown(time_label);
        ended(13);
        return;
    }
    // The last second still counts; the end shows once the time left is below it.
    festival::countdownTo(
        time_label, common::TimeTool::serverNow() + seconds,
        common::bindAlive(
            this,
            [this](int64_t s) {
                if (!engine::isLive(time_label)) return;
                time_label->setString(common::StringFormat(
                    "活动剩余时间：<div fontcolor={0}>{1}</div>",
                    {Value(festival::colourText(310)),
                     Value(common::TimeTool::GetTimeFormatDayII(std::max<int64_t>(s, 0)))}));
            }),
        [ended] { ended(12); });
}

void SkyPresentPanel::setDataVo(const HolidayDetailPtr& record) {
    // Without a record, or once the label is no longer live, nothing is changed. The live label
    // stands for the whole set of widgets made in loadCallBack.
    if (!record || !engine::isLive(time_label)) return;
    // A negative remainder is treated as 0, which takes the ended path in setLessTime.
    setLessTime(std::max<int64_t>(record->remain_sec, 0));
    data = record->aim_list;
    if (data.size() > 3)
        engine::logError("gift packs %lld: %zu packs, the window shows the first 3",
                         static_cast<long long>(kBid), data.size());
    item_effects = record->item_effect_list;
    updateLabel();
    // Both limits are needed: the widget arrays hold three slots, while the record may hold fewer
    // packs or more.
    for (size_t i = 0; i < 3 && i < data.size(); ++i) {
        // Status 1 is a reached pack waiting to be claimed, which glows and shakes; 2 is a claimed
        // one, which gets the finish mark; with 0 the pack shows neither.
        const int64_t status = data[i].status;
        item_status[i] = status;
        effect_list[i]->setVisible(status == 1);
        shake(i, status == 1);
        finish_icon_list[i]->setVisible(status == 2);
        gift_list[i]->setScale(0.8);
    }
    // This return also protects the next line, where size() - 1 on an empty list would wrap round
    // to a huge number.
    if (data.empty()) return;
    // Picks the first shown pack not yet claimed, or the last shown one if there is none. Statuses
    // 2, 1, 0 choose slot 1; 2, 2, 2 choose slot 2; a single claimed pack chooses slot 0.
    size_t chosen = std::min<size_t>(2, data.size() - 1);
    for (size_t i = 0; i < 3 && i < data.size(); ++i)
        if (data[i].status == 0 || data[i].status == 1) {
            chosen = i;
            break;
        }
    select(chosen);
    // select leaves the prompt alone, so the text from updateLabel stands unless the chosen pack
    // can be claimed, when the congratulation replaces it. This has to come after updateLabel.
    if (data[chosen].status == 1) need_label->setString(congratsPrompt(data[chosen]));
}

void SkyPresentPanel::updateLabel() {
    for (size_t i = 0; i < 3 && i < data.size(); ++i)
        name_label_List[i]->setString(data[i].aim_str);
    // The prompt follows the first pack that still asks for an amount: with 0, 0 and 300 it speaks
    // of the third. If none asks for anything, it congratulates on the last pack.
    for (const HolidayAim& aim : data)
        if (firstArg(aim) > 0) {
            need_label->setString(rechargePrompt(aim));
            return;
        }
    if (!data.empty()) need_label->setString(congratsPrompt(data.back()));
}

void SkyPresentPanel::select(size_t slot) {
    index = slot;
    createGoods(slot);
    // The gift's x is in the panel's space and the arrow's in the strip's, so the strip's own x is
    // taken off. Slots 0, 1 and 2 put the arrow at 55, 225 and 395 on the 450-wide strip.
    bg_jiantou->setPositionX(gift_list[slot]->getPositionX() - goods_bg->getPositionX());
    // One pack is enlarged at a time; the other two go back to 0.8, the scale they were created
    // with.
    for (size_t i = 0; i < 3; ++i)
        gift_list[i]->setScale(i == slot ? 1 : 0.8);
}

void SkyPresentPanel::createGoods(size_t slot) {
    // The old cells go before the slot is checked, so a slot without data leaves the strip empty
    // instead of showing another pack's rewards.
    for (const auto& c : itemList)
        c->DeleteMe();
    itemList.clear();
    if (slot >= data.size()) return;
    const std::vector<HolidayAim::Item> items =
        kit::shownItems(data[slot].item_list, "sky present rewards");
    const double n = static_cast<double>(items.size());
    // Cells are 84 apart. When the band reports that they need dragging they start at 0, otherwise
    // they are centred: three cells take 252 units and start at (450 - 252) / 2 = 99.
    const double x0 = band.lay(n * 84) ? 0 : (kStripW - n * 84) / 2;
    for (size_t k = 0; k < items.size(); ++k) {
        auto cell = common::AwardItem::New(band.view());
        cell->setData(items[k].bid, items[k].num);
        cell->addDefaultTip();
        cell->setPosition(x0 + 84 * static_cast<double>(k), 10);
        // The effect list belongs to the whole record, not to one pack, so it is searched by item
        // id for each cell.
        for (const auto& e : item_effects) {
            if (e.bid != items[k].bid) continue;
            if (e.effect_1 > 0) cell->addItemEffect("E60542", true);
            if (e.effect_2 > 0)
                cell->addItemTag(common::PathTool::getActionRes(
                    std::string("txt_") + kLang + "_tag_" + std::to_string(e.effect_2)));
        }
        itemList.push_back(cell);
    }
}

void SkyPresentPanel::shake(size_t slot, bool on) {
    const auto& gift = gift_list[slot];
    // Stopping may catch the gift up to 3 units off its place, so the height is set back before
    // anything else. This also keeps a repeated call from stacking a second shake on the first.
    gift->stopAllActionsByTag(kShakeTag);
    const double x = gift->getPositionX();
    gift->setPosition({x, kGiftY});
    if (!on) return;
    // One round waits 2 seconds and then makes four jolts of 0.16 seconds, 2.64 seconds in all.
    // Each jolt ends with Place at kGiftY, so the gift waits at its resting height.
    std::vector<engine::FiniteActionPtr> steps{engine::DelayTime::create(2)};
    for (int i = 0; i < 4; ++i) {
        steps.push_back(engine::MoveTo::create(0.08, {x, kGiftY - 3}));
        steps.push_back(engine::MoveTo::create(0.08, {x, kGiftY + 3}));
        steps.push_back(engine::Place::create({x, kGiftY}));
    }
    auto action = engine::RepeatForever::create(engine::Sequence::create(steps));
    action->setTag(kShakeTag);
    gift->runAction(action);
}

void SkyPresentPanel::onGiftTap(size_t slot) {
    // Taps before the first record, on a slot without a pack, or on a pack without arguments do
    // nothing.
    if (data.empty() || slot >= data.size() || data[slot].int_args.empty()) return;
    // Tapping the pack already selected skips the rebuild of its cells but still goes on to the
    // status check, so a pack selected by setDataVo can be claimed with one tap.
    if (!index || *index != slot) {
        select(slot);
        need_label->setString(rechargePrompt(data[slot]));
    }
    // The contains check avoids operator[] adding an entry for an unknown slot. Such a slot counts
    // as status 0, for which nothing is sent.
    const int64_t status = item_status.contains(slot) ? item_status[slot] : 0;
    if (status == 2) {
        need_label->setString(congratsPrompt(data[slot]));
        common::message(std::string("该礼包已领取"));
    } else if (status == 1) {
        ActionCtrl::getInstance().sender16604(kBid, data[slot].aim, 0);
        // The shake ends with the tap, without waiting for an answer. The next record through
        // setDataVo sets it again from the pack's status.
        shake(slot, false);
    }
}

void SkyPresentPanel::closeCallBack() {
    // The icon keeps its particle while a shown pack can still be claimed. If no record ever
    // arrived, the map is empty and the particle is removed.
    const bool claimable = std::any_of(item_status.begin(), item_status.end(),
                                       [](const auto& p) { return p.second == 1; });
    if (!claimable)
        if (const auto icon = ActivityCtrl::getInstance().getActivityItem("skypresent"))
            icon->removeParticle();
    for (const auto& c : itemList)
        c->DeleteMe();
    itemList.clear();
    if (gotoBtn) gotoBtn->DeleteMe();
    gotoBtn.reset();
    if (get_single_evt) services::GlobalEvent::getInstance().UnBind(get_single_evt);
    // Zero tells the destructor that there is nothing left to unbind, and lets a later load bind
    // again.
    get_single_evt = 0;
}

}  // namespace game
