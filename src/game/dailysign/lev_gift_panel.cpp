/*
 * Keeps a scrolling list of rows in step with the bag's gift states and the role's level. build
 * makes one record per configured level, binds the events and runs updateData, which finds the
 * levels still open, lays out a row for each and chooses between free pack and offer from the
 * bag's list. A row's tap reaches noteRequest, and the open event later uses that note to fly the
 * right icons. The handlers hold the page weakly, and DeleteMe unbinds them.
 */
#include "game/dailysign/lev_gift_panel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/gift_tables.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "game/backpack/back_pack_events.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/game_events.h"
#include "game/goods_flight.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr const char* kEmptyText = "所有礼包都领取完啦！快去大战西行路上的妖魔鬼怪吧！";
constexpr const char* kGuideClear = "GuiderConst.ClearGuideData";
constexpr int kScrollAfter = 4;

// There may be no view at the moment of an event, and then there is no dot to refresh.
void refreshTabDot() {
    if (DailySignView* view = DailySignCtrl::getInstance().getView()) view->checkLevTishi();
}

// The bag's level-gift state list; nil before its first answer.
Value stateList() {
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    if (!bag.hasData()) return Value();
    const Value& list = bag.getData().getGiftStatus();
    return list.isTable() ? list : Value();
}

}  // namespace

std::shared_ptr<LevGiftPanel> LevGiftPanel::New(const engine::NodePtr& parent) {
    auto page = std::make_shared<LevGiftPanel>(Token{});
    page->build(parent);
    return page;
}

engine::NodePtr LevGiftPanel::rootWnd() const {
    return root_;
}

bool LevGiftPanel::emptyShown() const {
    return tips_label && tips_label->isVisible();
}

void LevGiftPanel::build(const engine::NodePtr& parent) {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    root_->setPosition(185, 15);
    root_->setTouchEnabled(true);
    root_->setName("lev_gift_panel");
    if (parent) parent->addChild(root_);
    common::keepAliveWith(root_, shared_from_this());
    scroll_ = common::createScrollView(kScrollWidth, kScrollHeight, (kWidth - kScrollWidth) / 2, 55,
                                       root_);
    scroll_->setName("gift_scroll");
    tips_label = common::createLabel2(20, 310, {}, {}, {}, kEmptyText, root_);
    tips_label->setAnchorPoint({0.5, 0.5});
    tips_label->setPosition(kWidth / 2, kHeight / 2);
    auto role_lev = common::createRichLabel(22, 302, {0, 0.5}, {30, 28}, 0, 0, 400);
    role_lev->setString(
        common::StringFormat("当前人物等级：<div fontcolor={0}>{1}</div>",
                             {Value(common::tranformC3bTostr(161)),
                              Value(common::GameData::getInstance().getRoleLev())}));
    root_->addChild(role_lev);

    // Records are made once, in the config's order; later refreshes change only their visibility
    // and claim state.
    for (const int64_t lev : config::GiftTables::levelGiftLevels()) {
        LevGiftRecord r;
        r.lev = lev;
        r.gift_bid = config::GiftTables::levelGift(lev)["bid"].toInt(0);
        gifts_.push_back(r);
    }

    const std::weak_ptr<LevGiftPanel> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    update_state_evt = bus.Bind(BackPackEvent::UPDATE_GIFT_LEV, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->updateData();
    });
    open_gift_event = bus.Bind(BackPackEvent::OPEN_GIFT_LEV, [weak](const services::EventArgs& a) {
        const auto self = weak.lock();
        if (self && !a.empty()) self->flyToBackPack(a[0].toInt(0));
    });
    // Without a role nothing is bound and update_lev_evt stays 0, which DeleteMe tests before it
    // unbinds.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        update_lev_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            // The first argument names the attribute that changed. Changes other than the level
            // cannot unlock a pack, so they cost no redraw.
            if (a.empty() || !a[0].isText() || a[0].toText() != "lev") return;
            if (const auto self = weak.lock()) {
                self->updateData();
                refreshTabDot();
            }
        });
    // Fills the page at once if the bag has already answered; otherwise the rows wait for
    // UPDATE_GIFT_LEV.
    updateData();
}

// Does nothing until the bag's list exists, since claimed and unclaimed levels could not be told
// apart. Rows are reused by slot: all are hidden, then one is shown per open level, so a list that
// got shorter leaves its surplus rows hidden.
void LevGiftPanel::updateData() {
    const Value list = stateList();
    if (list.isNil()) return;
    // The levels the rows showed: a row handed another level under a finger taps nothing.
    std::map<int64_t, int64_t> shown;
    for (auto& [slot, row] : items_) {
        if (row->root()->isVisible() && row->getDataInfo()) shown[slot] = row->getDataInfo()->lev;
        row->root()->setVisible(false);
    }
    DailySignCtrl& ctrl = DailySignCtrl::getInstance();
    int64_t listed = 0;
    for (LevGiftRecord& r : gifts_) {
        r.is_show = !ctrl.isLevAllFinish(r.lev);
        if (r.is_show) ++listed;
    }
    tips_label->setVisible(listed == 0);
    // Never smaller than the viewport, so a short list still starts at the top: 3 rows need 401
    // and get 500, while 5 rows need and get 665.
    const double height = std::max(kPitch * static_cast<double>(listed) + 5, kScrollHeight);
    scroll_->setInnerContainerSize({kScrollWidth, height});
    const std::weak_ptr<LevGiftPanel> weak = weak_from_this();
    int64_t slot = 0;
    for (LevGiftRecord& r : gifts_) {
        if (!r.is_show) continue;
        ++slot;
        auto& row = items_[slot];
        if (!row) {
            row = LevGiftItem::New();
            scroll_->addChild(row->root());
            // The page owns the row and the row owns this callback, so a shared pointer to the
            // page would form a cycle.
            row->on_request = [weak](int64_t lev, const auto& icons) {
                if (const auto self = weak.lock()) self->noteRequest(lev, icons);
            };
        }
        // Rows belong to slots, not levels. When level 10 is finished, slot 1 may pass to level
        // 20, and a press begun on the old pack would otherwise act on the new one when released.
        if (const auto was = shown.find(slot); was != shown.end() && was->second != r.lev)
            engine::cancelPressesUnder(*row->root());
        row->root()->setVisible(true);
        // Positions count up from the bottom: with a height of 665, slot 1 sits at 533 and slot 5
        // at 5. A row is 127 high, so a pitch of 132 leaves a gap of 5.
        row->root()->setPosition(kScrollWidth / 2, height - kPitch * static_cast<double>(slot));
        const Value* state = nullptr;
        for (const Value& e : list.elements())
            if (e["lev"].toInt(-1) == r.lev) state = &e;
        const Value row_cfg = config::GiftTables::levelGift(r.lev);
        // An entry in the bag's list means the free pack was claimed, so the row moves on to its
        // offer if the level has one. No entry means unclaimed.
        if (state) {
            r.time = (*state)["time"].toInt(0);
            r.flag = (*state)["flag"].toInt(0);
            r.lev_btn = 1;
            if (config::GiftTables::hasLimitedOffer(row_cfg)) {
                r.limit_bid = row_cfg["limit_bid"].toInt(0);
                row->updateBuyLevInfo(r);
            } else {
                r.limit_bid = 0;
                row->setDataVo(r);
            }
        } else {
            // The records outlive a refresh, so values from an earlier claim state must be cleared
            // here.
            r.time = r.flag = r.lev_btn = r.limit_bid = 0;
            row->setDataVo(r);
        }
    }
}

void LevGiftPanel::noteRequest(int64_t level,
                               const std::vector<std::pair<int64_t, engine::Vec2>>& icons) {
    // One note at a time: a newer request replaces an older one.
    pending_ = Pending{level, icons};
}

void LevGiftPanel::flyToBackPack(int64_t level) {
    // What the claim gave flies: the icons the row showed when the player touched it. The
    // refresh before this shows the level's offer, which was not received.
    if (pending_ && pending_->level == level) {
        for (const auto& [bid, at] : pending_->icons)
            fireShowGoods(bid, at);
    } else {
        // Without a note for this level, only a visible row that still shows the free pack may fly
        // its icons; the offer's icons were not received.
        for (auto& [slot, row] : items_) {
            const auto& info = row->getDataInfo();
            if (row->root()->isVisible() && info && info->lev == level && !row->offerShown())
                row->flyToBackPack();
        }
    }
    // Dropped after an event for another level too, so an old note cannot serve a later one.
    pending_.reset();
    refreshTabDot();
}

// Accepts the level as text or number and finds the last open level not above it. With 10 to 60
// open in steps of 10, level 50 is place 5 of 6, and the list scrolls to floor(83.3) = 83 percent.
// Places 1 to 4 leave the list where it is.
bool LevGiftPanel::updateSecondArgsName(const Value& subName) {
    const int64_t level =
        subName.isText() ? std::atoll(subName.toText().c_str()) : subName.toInt(0);
    int64_t listed = 0;
    int64_t p = 0;
    for (const LevGiftRecord& r : gifts_) {
        if (!r.is_show) continue;
        ++listed;
        if (r.lev <= level) p = listed;
    }
    if (p > kScrollAfter && listed > 0)
        scroll_->scrollToPercentVertical(
            std::min(100.0, std::floor(static_cast<double>(p) / static_cast<double>(listed) * 100)),
            0.1, false);
    return true;
}

void LevGiftPanel::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    if (update_state_evt) bus.UnBind(update_state_evt);
    if (open_gift_event) bus.UnBind(open_gift_event);
    // Back to 0 once unbound, so a second call does not unbind the same handle again.
    update_state_evt = open_gift_event = 0;
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo(); role && update_lev_evt)
        role->UnBind(update_lev_evt);
    update_lev_evt = 0;
    for (auto& [slot, row] : items_)
        row->DeleteMe();
    items_.clear();
    if (root_) root_->stopAllActions();
    bus.Fire(kGuideClear, {Value("gift")});
}

}  // namespace game
