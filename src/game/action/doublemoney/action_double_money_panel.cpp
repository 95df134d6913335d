/*
 * Shows a recharge rebate window and fills it from a holiday record. createRootWnd sizes the frame
 * from the background art, then loadCallBack builds the rows and the button, binds the
 * GET_SINGLE_HOLIDAY event and sends the request. The event's handler reads the record from the
 * controller's data and gives it to setDataVo, which sets the countdown, the row texts and the
 * rule. Row backgrounds are made up front, while their text labels are made with the first data
 * and reused for later records.
 */
#include "game/action/doublemoney/action_double_money_panel.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_tools.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

using engine::Value;

namespace {

// Row i, counted from 1, stands at 380 - 75 * (i - 1), which puts the four rows at 380, 305, 230
// and 155.
constexpr double kRowStep = 75, kRowTop = 380, kRowX = 60;
constexpr const char* kTimeCaption = "活动剩余时间：";
constexpr double kTimeCaptionX = 400, kTimeX = 530;
constexpr double kTitleFallbackW = 300, kTitleFallbackH = 50;

engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

}  // namespace

ActionDoubleMoneyPanel::ActionDoubleMoneyPanel(ActionCtrl* ctrl) : ctrl(ctrl) {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void ActionDoubleMoneyPanel::createRootWnd() {
    // The background's own size gives the content area; the panel's until the art has one.
    const auto bg =
        common::createImage(nullptr, common::PathTool::getActionRes("action_doublemoney_bg"));
    // The picture has no parent yet, because its size is needed to build the frame. It joins the
    // frame's panel further down, at order -1 so that it lies behind the other children.
    bg->setName("frame_bg");
    const engine::Size bgSize = festival::artSize(bg, kPanel);
    frame =
        festival::buildOwnFrame(kPanel, engine::Rect{festival::kFrameInset, festival::kFrameInset,
                                                     bgSize.width - 2 * festival::kFrameInset,
                                                     bgSize.height - festival::kFrameTitleBand});
    root_wnd = frame.layer;
    open_actionUi = frame.panel;
    bg->setPosition(kPanel.width / 2, kPanel.height / 2);
    frame.panel->addChild(bg, -1);
    // The background is centred in the panel, so its top edge is at half the sum of both heights:
    // art 600 high in the 660 panel ends at 630. The title's lower edge is placed there.
    const double bgTop = (kPanel.height + bgSize.height) / 2;
    const auto titleBg = common::createImage(
        frame.panel, common::PathTool::getActionRes("action_doublemoney_titleBg"), kPanel.width / 2,
        bgTop, {0.5, 0});
    titleBg->setName("frame_title");
    // The fallback size gives the caption a centre to stand on while the title art has no size of
    // its own.
    const engine::Size titleSize = festival::artSize(titleBg, {kTitleFallbackW, kTitleFallbackH});
    common::createLabel(24, palette(302), {}, titleSize.width / 2, titleSize.height / 2, "充值回馈",
                        titleBg, 2, {0.5, 0.5})
        ->setName("window_title");
}

// For a window destroyed without closeCallBack, which otherwise unbinds the event and zeroes the
// handle.
ActionDoubleMoneyPanel::~ActionDoubleMoneyPanel() {
    if (get_single_evt) services::GlobalEvent::getInstance().UnBind(get_single_evt);
}

// 1017 wins when both holidays are open. It is also the answer when neither is, so the request has
// an id to ask for in each case.
int64_t ActionDoubleMoneyPanel::holidayBid() const {
    if (ctrl->isOpenActivity(1017)) return 1017;
    if (ctrl->isOpenActivity(91017)) return 91017;
    return 1017;
}

void ActionDoubleMoneyPanel::loadCallBack() {
    // Both lists are filled from the front and matched by index, so leftovers from an earlier load
    // would shift the texts onto the wrong rows.
    descBg.clear();
    richLabel.clear();
    festival::bindOwnFrame(
        frame,
        [weak = common::weakSelf(this)] {
            const auto self = weak.lock();
            return self && self->need_close;
        },
        common::bindAlive(this, [this] { close(); }));
    const auto panel = frame.content;
    const engine::Size size = panel->getContentSize();
    common::createImage(panel, common::PathTool::getActionRes("action_doublemoney_txt"), 200,
                        size.height - 80);
    time_desc_label = common::createLabel(18, palette(302), {}, kTimeCaptionX, size.height - 70,
                                          kTimeCaption, panel, 2, {0, 0.5});
    time_label =
        common::createLabel(18, palette(310), {}, kTimeX, size.height - 70, "", panel, 2, {0, 0.5});
    time_label->setName("time_label");
    common::createLabel(18, palette(302), {}, 400, size.height - 100, "活动内容：", panel, 2,
                        {0, 0.5});
    rule_label =
        common::createLabel(18, palette(309), {}, 490, size.height - 100, "", panel, 2, {0, 0.5});
    rule_label->setName("rule_label");
    for (int i = 1; i <= kRows; ++i) {
        auto bg =
            common::createImage(panel, common::PathTool::getActionRes("action_doublemoney_descBg"),
                                size.width / 2, kRowTop - kRowStep * (i - 1));
        bg->setName("row_" + std::to_string(i));
        auto gold = common::createImage(
            bg, common::PathTool::getActionRes("action_catrotate_gold" + std::to_string(i)), 30,
            bg->getContentSize().height / 2);
        // The pictures grow with the row number: 0.55, 0.6, 0.65 and 0.7.
        gold->setScale(0.5 + 0.05 * i);
        descBg.push_back(bg);
    }
    goBtn = common::createButton(panel, "", size.width / 2, 50, {},
                                 common::PathTool::getActionRes("fest_btn"), 24, palette(304));
    goBtn->setImageLabel(common::PathTool::getTxtRes("qwcz"));
    goBtn->getRoot()->setName("go_btn");
    goBtn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            // Nothing after close() uses a member, because closing may destroy the window.
            close();
            ChongzhiCtrl::getInstance().openView(Value(ChongZhiConst::YUANBAO));
        }));
    // Bound only while no handle is held, so loading twice does not handle each event twice.
    // closeCallBack sets the handle to 0, which lets a later load bind again.
    if (!get_single_evt)
        get_single_evt = services::GlobalEvent::getInstance().Bind(
            ActionConstants::GET_SINGLE_HOLIDAY,
            common::bindAlive(this, [this](const services::EventArgs& a) {
                if (a.empty()) return;
                // The event names a holiday and does not carry its record. Other holidays are
                // dropped here, but both ids of this window are accepted, whichever one was asked
                // for.
                const int64_t bid = a[0].toInt();
                if (bid != 1017 && bid != 91017) return;
                if (const HolidayDetailPtr r = ctrl->getData().getSingleHolidayByBid(bid))
                    setDataVo(r);
            }));
    // Sent last, when the labels and the event binding are in place to take the answer.
    ctrl->sender16603(holidayBid());
}

void ActionDoubleMoneyPanel::openCallBack() {}

void ActionDoubleMoneyPanel::setDataVo(const HolidayDetailPtr& record) {
    if (!record || !engine::isLive(time_label)) return;
    setLessTime(record->secondsLeft());
    renderContent(record->aim_list);
    rule_label->setString(record->client_reward);
}

// Stops at the shorter of the two lists: aims beyond the rows are not drawn, and rows beyond the
// aims stay as they are.
void ActionDoubleMoneyPanel::renderContent(const std::vector<HolidayAim>& aims) {
    for (size_t i = 0; i < aims.size() && i < descBg.size(); ++i) {
        const HolidayAim& aim = aims[i];
        // Labels are added in row order, so label i always belongs to background i. Later records
        // only change its text.
        if (i >= richLabel.size()) {
            auto label = common::createRichLabel(20, 302, {0, 0.5}, {kRowX + 40, 0}, 0, 0, 450);
            label->setPositionY(descBg[i]->getContentSize().height / 2);
            label->setName("row_text");
            descBg[i]->addChild(label);
            richLabel.push_back(label);
        }
        // The first argument is the number of claims left and the third is the rebate figure.
        // Without them the row counts as claimed and the figure stays empty.
        const int64_t left = aim.int_args.empty() ? 0 : aim.int_args[0].val;
        const std::string figure =
            aim.int_args.size() >= 3
                ? "<div fontcolor=#FFFCA000>" + std::to_string(aim.int_args[2].val) + "</div>"
                : std::string();
        const std::string icon =
            "<img src='" + common::PathTool::getCommonRes("gold") + "' scale=0.4 />";
        // With 2 left the row ends in "可领2 次)", with 0 in "已领取)". The bracket closed here is not
        // opened in this method; that is left to the template.
        const std::string tail =
            left >= 1 ? "可领<div fontcolor=#ff00ff00>" + std::to_string(left) + "</div> 次)"
                      : std::string("已领取)");
        // The server's template takes the figure and the icon in its two marks, as text: it is
        // never read as a format of its own.
        richLabel[i]->setString(festival::fillMarks(aim.aim_str, {figure, icon}) + " " + tail);
    }
}

// Turns a duration into a moment on the server's clock: 60 seconds left at 1000 becomes the end
// time 1060.
void ActionDoubleMoneyPanel::setLessTime(int64_t seconds) {
    festival::eventEndCountdownTo(countdown_, time_label, time_desc_label,
                                  common::TimeTool::serverNow() + seconds, {kTimeCaption, kTimeX});
}

void ActionDoubleMoneyPanel::closeCallBack() {
    // The texts go before the backgrounds that hold them. Each node is checked first, since it may
    // already have gone with the window.
    for (const auto& l : richLabel)
        if (engine::isLive(l)) l->removeFromParent();
    for (const auto& b : descBg)
        if (engine::isLive(b)) b->removeFromParent();
    richLabel.clear();
    descBg.clear();
    if (goBtn) goBtn->DeleteMe();
    goBtn.reset();
    if (get_single_evt) services::GlobalEvent::getInstance().UnBind(get_single_evt);
    get_single_evt = 0;
}

}  // namespace game
