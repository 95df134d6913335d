/*
 * Builds a 400 by 290 reward popup that is filled in one of two ways: setData for a tower floor,
 * setCustomData for a list handed over by another feature. Both turn their input into Entry
 * records and pass them to showList, which rebuilds the scroll area and makes the cells over the
 * following frames. For a tower floor the claim button goes through claim, which sends 13037. The
 * dialog stays open until REWARD_SUCCESSED arrives, then sends 13034 and closes. Callbacks hold
 * weak pointers, so a pending listener or timer does not keep the dialog alive.
 */
#include "game/demontower/demon_tower_reward_ui.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/world_table_support.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_events.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kRewardWidth = 400;
constexpr double kRewardHeight = 290;
constexpr double kListW = 255;
constexpr double kListH = 93;
constexpr double kStepX = 90;
constexpr double kStepY = 80;
// The centre of the first column: three columns fill the list's width.
constexpr double kFirstX = (kListW - 2 * kStepX) / 2;
// Largest count shown digit for digit: 99999 stays as it is, while 100000 goes through
// convertToMiriade in showList.
constexpr int64_t kPlainCount = 99999;

}  // namespace

// The constructor is protected, so make_shared can't reach it. The shared_ptr has to own the
// object before initView or initEvent runs, because both call weak_from_this.
std::shared_ptr<DemonTowerRewardUI> DemonTowerRewardUI::New() {
    return std::shared_ptr<DemonTowerRewardUI>(new DemonTowerRewardUI());
}

DemonTowerRewardUI::DemonTowerRewardUI()
    : DemonTowerDialog("DemonTowerRewardUI", kRewardWidth, kRewardHeight) {}

DemonTowerRewardUI::~DemonTowerRewardUI() = default;

void DemonTowerRewardUI::initView() {
    auto bg = common::createImage(main_container, PathTool::getBgRes("bg_31"), kRewardWidth / 2,
                                  kRewardHeight / 2);
    common::sizeImage(*bg, {kRewardWidth, kRewardHeight});
    title_label =
        common::createLabel(20, engine::Color4B{251, 241, 176, 255}, {}, kRewardWidth / 2,
                            kRewardHeight - 35, std::string(), main_container, 2, {0.5, 0.5});
    title_label->setName("title_label");
    scroll_view =
        common::createScrollView(kListW, kListH, (kRewardWidth - kListW) / 2, 90, main_container);
    scroll_view->setName("scroll_view");
    // With a width of 140, taking 70 off the middle gives x = 130, which centres the button if it
    // is placed by its left edge.
    upgrade_btn = common::createButton2(PathTool::getBtnRes("btn1"), main_container, 140, 52, 24,
                                        304, "领取", kRewardWidth / 2 - 70, 20);
    upgrade_btn->getRoot()->setName("upgrade_btn");
    // weak_from_this yields the base dialog type, so a callback needing members of this class
    // casts after locking. close() needs no cast.
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    upgrade_btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = std::static_pointer_cast<DemonTowerRewardUI>(weak.lock()))
            self->claim();
    });
    auto shut = common::CustomButton::New(main_container, PathTool::getBtnRes("close"));
    shut->setPosition(kRewardWidth - 20, kRewardHeight - 20);
    shut->getRoot()->setName("close_btn");
    shut->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->close();
    });
}

void DemonTowerRewardUI::initEvent() {
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    // The handler locks itself into a local shared_ptr, which keeps the dialog alive while close()
    // tears it down. dung_bid is sent before closing, so the request still names the dungeon this
    // reward belonged to.
    reward_successed = services::GlobalEvent::getInstance().Bind(
        DemonTowerEvent::REWARD_SUCCESSED, [weak](const services::EventArgs&) {
            const auto self = std::static_pointer_cast<DemonTowerRewardUI>(weak.lock());
            if (!self) return;
            DemonTowerCtrl::getInstance().send_13034(self->dung_bid);
            self->close();
        });
}

// Exchanging the handle for 0 makes a second call harmless: the binding is released once and the
// check then fails. Clearing cells drops the dialog's own references to the award items.
void DemonTowerRewardUI::closeCallBack() {
    if (reward_successed)
        services::GlobalEvent::getInstance().UnBind(std::exchange(reward_successed, 0));
    cells.clear();
}

// Without main_container nothing is stored or drawn, so the call has effect only while the view
// exists. The fields are set before the button and list are drawn, and claim later reads is_pass,
// dung_bid and ceng from them.
void DemonTowerRewardUI::setData(int64_t floor, const Value& clear_item, const Value& clear_asset,
                                 std::optional<bool> pass, int64_t bid) {
    if (!main_container) return;
    ceng = floor;
    dung_bid = bid;
    // An absent flag counts as not passed, so the button is disabled and claim refuses as well.
    is_pass = pass.value_or(false);
    title_label->setString(config::fillDesignText(
        "%s第%s层 - 首次通过奖励",
        {DemonTowerCtrl::self().getTowerName(), config::chineseNumeral(floor)}));
    common::setChildUnEnabled(!is_pass, upgrade_btn->getButton()->shared_from_this());
    // Rows are read as {id, count} with indices from 1. A row without a numeric id is skipped, and
    // a missing count becomes 0. The order of the two sources decides the order of the cells.
    std::vector<Entry> list;
    for (const Value& source : {clear_item, clear_asset})
        for (int64_t i = 1; i <= source.size(); ++i)
            if (source[i][1].isNumber())
                list.push_back({source[i][1].toInt(), source[i][2].toInt(0)});
    showList(list, 0);
}

// Rows here use the named keys bid and num instead of positions. Title, floor and pass flag are
// left untouched.
void DemonTowerRewardUI::setCustomData(const Value& list, const Value& arg) {
    if (!main_container) return;
    std::vector<Entry> entries;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["bid"].isNumber())
            entries.push_back({list[i]["bid"].toInt(), list[i]["num"].toInt(0)});
    const double n = static_cast<double>(entries.size());
    // Centres a short row: one entry shifts by 90 * 2 / 2 = 90 and lands at 127.5, the middle of
    // the 255 wide list. Two entries shift by 45 and stand at 82.5 and 172.5. From three on the
    // columns fill the width and no shift is needed.
    showList(entries, entries.size() < 3 ? kStepX * (3 - n) / 2 : 0);
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    upgrade_btn->addTouchEventListener(
        [weak, arg](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            base::FeatureLinks::call("TowerCtrl.gainCrossAward", {arg});
            if (const auto self = weak.lock()) self->close();
        });
}

// Replaces whatever the list held. shift moves all columns to the right, and positions follow from
// the index alone, so cells can be made later without measuring their neighbours.
void DemonTowerRewardUI::showList(const std::vector<Entry>& list, double shift) {
    scroll_view->removeAllChildren();
    cells.clear();
    const int64_t n = static_cast<int64_t>(list.size());
    // Rows are counted with integer division: 3 entries need one row (80, raised to the visible
    // 93), 4 need two (160). For an empty list (0 - 1) / 3 truncates to 0, so the height is still
    // 93.
    const double inner = std::max(kStepY * static_cast<double>((n - 1) / 3) + kStepY, kListH);
    scroll_view->setInnerContainerSize({kListW, inner});
    const engine::NodePtr container = scroll_view->getInnerContainer();
    const std::weak_ptr<DemonTowerDialog> weak = weak_from_this();
    for (int64_t i = 1; i <= n; ++i) {
        const Entry e = list[static_cast<size_t>(i - 1)];
        const double x = shift + kFirstX + kStepX * static_cast<double>((i - 1) % 3);
        // y grows upwards, so rows are counted down from the top of the inner container. With 4
        // entries the inner height is 160, the first row is centred at 120 and the second at 40.
        const double y = inner - kStepY * static_cast<double>((i - 1) / 3) - kStepY / 2;
        // One cell a frame, on the dialog's root: cells not yet made die with it.
        common::delayRun(root_wnd, static_cast<double>(i) / 60, [weak, container, e, x, y, i] {
            const auto self = std::static_pointer_cast<DemonTowerRewardUI>(weak.lock());
            if (!self) return;
            auto cell = common::AwardItem::New(container);
            cell->setAnchorPoint(0.5, 0.5);  // placed by its centre
            cell->setPosition(x, y);
            cell->setData(e.bid, e.num);
            if (e.num > kPlainCount && cell->num_label)
                cell->num_label->setString(common::convertToMiriade(Value(e.num)).toText(""));
            cell->addDefaultTip();
            cell->getRoot()->setName("reward_" + std::to_string(i));
            self->cells.push_back(cell);
        });
    }
}

// Checks the flag again on the tap, so the request is not sent for an unpassed floor even if the
// tap gets through the disabled look. The dialog isn't closed here: the success event does that.
void DemonTowerRewardUI::claim() {
    if (!is_pass) {
        common::message(std::string("通关后才能领取"));
        return;
    }
    DemonTowerCtrl::getInstance().send_13037(dung_bid, ceng);
}

}  // namespace game
