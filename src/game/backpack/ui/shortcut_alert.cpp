/*
 * Keeps a queue of item offers and shows the best one in a small panel that acts on a tap. Bag
 * events, handled a frame late for additions and removals, turn bag changes into offers; show()
 * filters them into showBidList, and nextShow() moves the best entry from the list into vo and
 * draws it. A tap takes vo, acts on it by item type and flags, and usually ends in close(), which
 * goes straight on to nextShow(). What is on screen depends on three states together: isOpen_ for
 * the popup itself, mainHidden_ for a fight, and _isForceHide for a screen that covers it.
 */
#include "game/backpack/ui/shortcut_alert.h"

#include <memory>
#include <string>

#include "base/error.h"
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/goods_use.h"
#include "game/game_events.h"
#include "game/scene/scene_model.h"
#include "services/game_net.h"
#include "services/global_time_ticket.h"
#include "services/render_mgr.h"
#include "services/time_zone.h"
#include "services/view_manager.h"

namespace game {

namespace {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;
namespace Bag_Code = BackPackConst::Bag_Code;

constexpr double kPanelWidth = 186;
constexpr double kPanelHeight = 217;
constexpr int kHolderZ = 200;
// The constants named for gift packs, treasure maps and mission items, and the two ending in Type,
// are compared with an item row's type; kGuildItem and kValenItem are compared with a bid.
constexpr int64_t kGiftPack = 6;
constexpr int64_t kTreasureMap = 8;
constexpr int64_t kMissionItem = 35;
constexpr int64_t kGuildItem = 25910;
constexpr int64_t kValenItem = 18087;
constexpr int64_t kPartnerArtifactType = 204;
constexpr int64_t kAmuletType = 108;
// Exclusive: onAddGoods still offers a gift pack at role level 29 and stops at 30. Offers that
// reach show() by another way are not bound by it.
constexpr int64_t kBagGiftLevelCap = 30;

std::shared_ptr<ShortcutAlert>& instanceSlot() {
    static std::shared_ptr<ShortcutAlert> slot;
    return slot;
}

// Features such as MissionHelp, RoleCalculate and GuiderCtrl are reached by name, so their headers
// are not needed here. A misspelt name is therefore not caught by the compiler.
Value link(const char* name, std::vector<Value> args = {}) {
    return base::FeatureLinks::call(name, std::move(args));
}

Value roleVo() {
    return common::GameData::getInstance().getRoleVo();
}
int64_t roleLev() {
    return roleVo()["lev"].toInt(0);
}

// An offer as the queue keeps it: from a record, or the bid and id of a bag item.
Value offerOf(const Value& given) {
    if (const common::GoodsVo* vo = common::GoodsVo::of(given)) {
        Value offer = Value::table();
        offer.set("bid", vo->bid);
        offer.set("id", vo->id);
        return offer;
    }
    return given;
}

// The end moment of a gift pack: ((y, m, d), (h, mi, s)) in the device's zone; the six
// numbers may also come as one flat list.
std::optional<int64_t> endMoment(const Value& end) {
    const bool nested = end[1].isTable();
    const Value date = nested ? end[1] : end;
    const Value clock = nested ? end[2] : end;
    const int64_t c = nested ? 0 : 3;
    if (!date[1].isNumber()) return std::nullopt;
    auto at = [](const Value& list, int64_t i) { return static_cast<int>(list[i].toInt(0)); };
    return services::TimeZone::getInstance().fromCalendar(at(date, 1), at(date, 2), at(date, 3),
                                                          at(clock, c + 1), at(clock, c + 2),
                                                          at(clock, c + 3));
}

// Compares by value because getBest() returns a fresh table, not the queued entry itself. An
// absent id counts as 0, so two offers without ids match when their bids do.
bool sameOffer(const Value& a, const Value& b) {
    return a["bid"].toInt(0) == b["bid"].toInt(0) && a["id"].toInt(0) == b["id"].toInt(0);
}

int64_t typeOf(const Value& offer) {
    return config::ItemTable::get(offer["bid"].toInt(0))["type"].toInt(0);
}

}  // namespace

// Runs while getInstance() has not yet filled the slot, so the first construction passes and one
// made beside a living instance is reported.
ShortcutAlert::ShortcutAlert(Key) {
    if (instanceSlot()) base::error("[ShortcutAlert] accempt to create a singleton twice!");
}

// The layer holds the holder as a child, so the nodes would stay on screen after a reset if they
// were not taken off here. The bus and the timer service outlive the popup as well, hence the
// unbinding and the timer's removal.
ShortcutAlert::~ShortcutAlert() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto handle : events_)
        bus.UnBind(handle);
    services::GlobalTimeTicket::getInstance().remove(kClearHideTimer);
    if (holder) holder->removeFromParent();
}

ShortcutAlert& ShortcutAlert::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The static registers the hook once, however often the popup is dropped and made again;
        // the lambda empties whatever the slot holds at that time.
        static const bool hooked = [] {
            engine::Director::getInstance().addResetHook("ShortcutAlert",
                                                         [] { instanceSlot().reset(); });
            return true;
        }();
        (void)hooked;
        // The slot is filled before initUI() runs. The weak bindings made there need an object
        // already owned by a shared_ptr, which is not yet so inside the constructor.
        slot = std::make_shared<ShortcutAlert>(Key{});
        slot->initUI();
        slot->close();
    }
    return *slot;
}

bool ShortcutAlert::hasInstance() {
    return instanceSlot() != nullptr;
}

// ---------------------------------------------------------------- nodes

void ShortcutAlert::initUI() {
    // May be called repeatedly. If the ui layer does not exist yet, isComplete stays false and
    // nothing is built or bound; nextShow() calls again for each offer it wants to display, so the
    // nodes appear once the layer does.
    if (isComplete) return;
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("ui");
    if (!layer) return;
    layoutView();
    layer->addChild(holder, kHolderZ);
    // Made during a fight, it starts hidden with the main interface.
    mainHidden_ = SceneModel::getInstance().getIsOnFight();
    initEvent();
    isComplete = true;
}

void ShortcutAlert::layoutView() {
    const auto& k = common::GlobalConstants::getInstance();
    const double rate = k.SCALE_RATE;
    const double w = k.SCREEN_WIDTH;
    const double h = k.SCREEN_HEIGHT;
    holder = engine::Widget::create();
    holder->setName("shortcut_alert");
    holder->setContentSize(w * rate, h);
    holder->setAnchorPoint(0, 0);
    // Covers the screen from its left edge, which on a screen of another width than the
    // design's lies off the layer's corner.
    holder->setPosition(w / 2 * (1 - rate), 0);
    holder->setTouchEnabled(false);

    // The anchor (1, 0.5) makes x the panel's right edge and y its middle. The guard gets the same
    // place and size and is added first, so it lies under the panel and catches a touch only when
    // the panel does not take it.
    const double x = (w - 160) * rate;
    const double y = h - 430;
    // Swallows a touch on the panel while the panel itself takes none.
    touch_guard = engine::Widget::create();
    touch_guard->setName("touch_guard");
    touch_guard->setContentSize(kPanelWidth, kPanelHeight);
    touch_guard->setAnchorPoint(1, 0.5);
    touch_guard->setPosition(x, y);
    touch_guard->setTouchEnabled(true);
    holder->addChild(touch_guard);

    panel = engine::Widget::create();
    panel->setName("panel");
    panel->setContentSize(kPanelWidth, kPanelHeight);
    panel->setAnchorPoint(1, 0.5);
    panel->setPosition(x, y);
    panel->setTouchEnabled(true);
    holder->addChild(panel);

    panel_bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_54"), kPanelWidth / 2,
                                          kPanelHeight / 2);
    panel_bg->setContentSize(kPanelWidth, kPanelHeight);
    panel->addChild(panel_bg);

    name_bg = common::createScale9Sprite(common::PathTool::getBgRes("bg_jianbian11"),
                                         kPanelWidth / 2, 185);
    name_bg->setContentSize(171, 51);
    panel->addChild(name_bg);
    name_label =
        common::createLabel(20, {}, {}, kPanelWidth / 2, 185, std::string(), panel, 2, {0.5, 0.5});
    name_label->setName("name_label");

    const std::string closeImage = common::PathTool::getBtnRes("close1");
    close_btn = engine::Button::create(closeImage, closeImage, "");
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    close_btn->setPosition(kPanelWidth - 10, kPanelHeight - 10);
    panel->addChild(close_btn, 2);

    goods_item = common::GoodsItem::New(panel);
    goods_item->setAnchorPoint(0.5, 0.5);
    goods_item->setPosition(kPanelWidth / 2, kPanelHeight / 2);
    // The icon neither takes nor swallows touches, so a tap in the middle of the panel still
    // reaches the panel's own listener.
    goods_item->setTouchEnabled(false);
    goods_item->setSwallowTouches(false);

    action_label = common::createLabel(20, config::ConfigColor::labelColor(301), {}, 93, 40,
                                       std::string(), panel, 2, {0.5, 0.5});
    action_label->setName("action_label");

    panel->addTouchEventListener(
        common::bindAlive(this, [](ShortcutAlert& self, engine::Widget*, TouchType t) {
            if (t == TouchType::ENDED) self.onPanelTouched();
        }));
    close_btn->addTouchEventListener(
        common::bindAlive(this, [](ShortcutAlert& self, engine::Widget*, TouchType t) {
            if (t != TouchType::ENDED) return;
            // The offer on display left the queue when it was shown, so clearing vo drops it for
            // good instead of putting it off.
            self.vo = Value();
            self.close();
        }));
}

void ShortcutAlert::setPanelTouchable(bool touchable) {
    if (panel) panel->setTouchEnabled(touchable);
}

void ShortcutAlert::initEvent() {
    auto& bus = services::GlobalEvent::getInstance();
    // Wraps a handler for the two bag events that wait a frame. It drops events of other bags,
    // keeps the item list in the closure, and binds weakly twice: once for the event and once for
    // the next frame, since the popup may be reset between the two.
    auto later = [this](auto fn) {
        return common::bindAlive(this, [fn](ShortcutAlert& self, const services::EventArgs& a) {
            if (a.size() < 2 || a[0].toInt(0) != Bag_Code::BACKPACK) return;
            const Value items = a[1];
            services::RenderMgr::getInstance().doNextFrame(
                common::bindAlive(&self, [fn, items](ShortcutAlert& alert) { fn(alert, items); }));
        });
    };
    events_.push_back(
        bus.Bind(BackPackEvent::ADD_GOODS, later([](ShortcutAlert& s, const Value& items) {
                     s.onAddGoods(Value(Bag_Code::BACKPACK), items);
                 })));
    events_.push_back(
        bus.Bind(BackPackEvent::DELETE_GOODS, later([](ShortcutAlert& s, const Value& items) {
                     s.onDeleteGoods(Value(Bag_Code::BACKPACK), items);
                 })));
    // What the fight hides, the offer hides with: over the fight it would take the fight's taps.
    events_.push_back(
        bus.Bind(MainContants::SHOW_UI,
                 common::bindAlive(this, [](ShortcutAlert& self, const services::EventArgs& a) {
                     if (a.empty()) return;
                     self.mainHidden_ = !a[0].truthy();
                     if (self.holder) self.holder->setVisible(self.isOpen_ && !self.mainHidden_);
                 })));
    // Runs at once rather than a frame later, and passes the bag code on unchecked, because
    // onModifyGoodsNum() has something to do for other bags too.
    events_.push_back(
        bus.Bind(BackPackEvent::MODIFY_GOODS_NUM,
                 common::bindAlive(this, [](ShortcutAlert& self, const services::EventArgs& a) {
                     if (a.size() < 2) return;
                     self.onModifyGoodsNum(a[0], a[1]);
                 })));
}

// ---------------------------------------------------------------- rules

bool ShortcutAlert::isOut(const Value& offer) const {
    if (offer.isNil()) return true;
    return offer["bid"].toInt(0) == kGuildItem && !common::GameData::getInstance().isHasGuild();
}

Value ShortcutAlert::getBagGoodsVo(int64_t id) const {
    auto& ctrl = BackPackCtrl::getInstance();
    if (!ctrl.hasData()) return {};
    const auto vo = ctrl.getData().getBackPackItemById(id);
    return vo ? common::GoodsVo::wrap(vo) : Value();
}

// Decides whether an offer may be shown now. It is asked twice, on entry to the queue and again in
// nextShow(), since level, time and bag contents can change while an offer waits. Nil gives false,
// which is how nextShow() stops on an empty queue.
bool ShortcutAlert::isOnCondition(const Value& offer) const {
    if (!offer.isTable()) return false;
    const int64_t bid = offer["bid"].toInt(0);
    const Value row = config::ItemTable::get(bid);
    if (!row.isTable()) {
        common::sendReport("不存在的物品BID" + std::to_string(bid));
        return false;
    }
    const Value role = roleVo();
    const int64_t lev = role["lev"].toInt(0);
    const int64_t need = row["lev"].toInt(0);
    const int64_t type = row["type"].toInt(0);
    // A pushed offer needs only the level: the fast_use flag, gift end time and equipment checks
    // below are skipped.
    if (offer["force"].truthy()) return need <= lev;
    if (row["fast_use"].toText() == "1") {
        // A gift pack needs a row in ItemGift. No end time, an empty one or one that cannot be
        // read means no limit; otherwise the end must lie strictly after the game's current time,
        // so the pack is refused in the very second it ends.
        if (type == kGiftPack) {
            if (need > lev) return false;
            const Value gift = base::Config::get("ItemGift")[bid];
            if (!gift.isTable()) return false;
            const Value end = gift["end_time"];
            if (!end.isTable() || end.empty()) return true;
            const std::optional<int64_t> moment = endMoment(end);
            if (!moment) return true;
            return *moment > static_cast<int64_t>(services::GameNet::getInstance().getTime());
        }
        // Bag events build offers without is_mis, so a mission item that merely lands in the bag
        // is refused here. Once queued with the flag it passes again on display, because getBest()
        // sets is_mis from the item type.
        if (type == kMissionItem) return offer["is_mis"].truthy();
        return need <= lev;
    }
    // Equipment: better than what the role wears in that slot, or the slot is empty.
    if (type < 100 || type == kAmuletType || type == kPartnerArtifactType || need > lev)
        return false;
    // The comparison needs the real bag record, so an item that has left the backpack fails. A
    // record found here also proves that the bag data is loaded, which the loop over worn
    // equipment below relies on.
    const Value item = getBagGoodsVo(offer["id"].toInt(0));
    if (item.isNil()) return false;
    if (!link("RoleCalculate.isLimitCareer", {Value(true), role, item}).truthy()) return false;
    const Value slot = base::Config::get("EqmPos_2")[type];
    if (!slot.isTable() || slot["pos"].isNil()) return false;
    if (!link("RoleCalculate.checkEquipCell", {item, slot["pos"], role, Value(true)}).truthy())
        return false;
    // The row gives two positions: pos goes to the cell check, server_pos is matched against the
    // positions of the worn items. If none matches, the slot is empty and the item passes;
    // otherwise only the answer 2 from getRoleEquipByBid lets it through.
    const int64_t serverPos = slot["server_pos"].toInt(0);
    bool taken = false;
    for (const auto& [id, worn] :
         BackPackCtrl::getInstance().getData().getBagItemList(Bag_Code::ROLE_EQUIP))
        if (worn && worn->pos == serverPos) taken = true;
    if (!taken) return true;
    return link("RoleCalculate.getRoleEquipByBid", {Value(true), role, item}).toInt(0) == 2;
}

// The first mission item in the queue wins outright. Otherwise the higher type wins, then the
// higher bid, and on a full tie the earlier entry stays. With (type 6, bid 200), (type 6, bid 300)
// and (type 50, bid 10) the third is chosen; without it, the second. The queue itself is left
// unchanged.
Value ShortcutAlert::getBest() const {
    if (showBidList.empty()) return {};
    const Value* best = nullptr;
    int64_t bestType = 0;
    for (const Value& offer : showBidList) {
        const int64_t type = typeOf(offer);
        if (type == kMissionItem) {
            best = &offer;
            bestType = type;
            break;
        }
        if (!best || type > bestType ||
            (type == bestType && offer["bid"].toInt(0) > (*best)["bid"].toInt(0))) {
            best = &offer;
            bestType = type;
        }
    }
    Value out = Value::table();
    out.set("id", (*best)["id"]);
    out.set("bid", (*best)["bid"]);
    out.set("is_lev", (*best)["is_lev"]);
    out.set("force", (*best)["force"]);
    out.set("is_mis", bestType == kMissionItem);
    return out;
}

// ---------------------------------------------------------------- offers

void ShortcutAlert::show(const Value& given) {
    const Value offer = offerOf(given);
    if (offer.isTable()) {
        // Level gifts are the same when their bids match, other offers when their ids match. An
        // offer with neither is_lev nor an id is never taken for a duplicate. The item on display
        // is compared as well, since it is no longer in the queue.
        auto duplicate = [&](const Value& other) {
            if (!other.isTable()) return false;
            if (offer["is_lev"].truthy()) return other["bid"].toInt(0) == offer["bid"].toInt(0);
            return !offer["id"].isNil() && other["id"].toInt(0) == offer["id"].toInt(0);
        };
        if (duplicate(vo)) return;
        for (const Value& queued : showBidList)
            if (duplicate(queued)) return;
    }
    if (isOut(offer) || !isOnCondition(offer)) return;
    showBidList.push_back(offer);
    // While the popup is open the new offer just waits, even if it ranks higher; it gets its turn
    // at the next nextShow().
    if (!isOpen_) nextShow();
}

void ShortcutAlert::showMis(const Value& given) {
    const Value offer = offerOf(given);
    if (!isOnCondition(offer)) return;
    showBidList.push_back(offer);
    // The offer on display goes back to the queue so that it returns later. It is pushed after the
    // new one, so if both are mission items, getBest() meets the new one first.
    if (isOpen_ && vo.isTable()) showBidList.push_back(vo);
    nextShow();
}

void ShortcutAlert::nextShow() {
    vo = getBest();
    if (!isOnCondition(vo)) return;
    initUI();
    if (!isComplete) return;
    // Undoes the lock that useGoodsHandler() sets after a mission item is used.
    setPanelTouchable(true);
    const int64_t bid = vo["bid"].toInt(0);
    if (hasEquip && common::CommonGoodsType::isOnlyEquip(bid))
        action_label->setString("点击一键穿戴");
    else if (vo["is_lev"].truthy())
        action_label->setString("点击领取");
    else
        action_label->setString("点击此处使用");
    // Removes one matching entry only. From here on the offer lives in vo alone, and the duplicate
    // check in show() has to look there too.
    for (auto it = showBidList.begin(); it != showBidList.end(); ++it) {
        if (sameOffer(*it, vo)) {
            showBidList.erase(it);
            break;
        }
    }
    update__();
    setVisible(true);
}

void ShortcutAlert::update__() {
    const Value row = config::ItemTable::get(vo["bid"].toInt(0));
    goods_item->setData(common::plainItem(vo["bid"].toInt(0)));
    goods_item->setNum(Value(""));
    name_label->setString(row["name"].toText());
    const auto colour = config::ConfigColor::quality4BColor(row["quality"].toInt(0));
    const auto fallback = config::ConfigColor::quality4BColor(1);
    // Uses the colour of the item's quality, or that of quality 1 if it has none, or the default
    // label colour if that is absent too.
    name_label->setTextColor(colour     ? *colour
                             : fallback ? *fallback
                                        : config::ConfigColor::labelColor(std::nullopt));
}

// ---------------------------------------------------------------- visibility

void ShortcutAlert::setVisible(bool flag) {
    visible = flag;
    if (holder) holder->setVisible(flag && !_isForceHide && !mainHidden_);
    isOpen_ = flag;
    if (!flag) {
        link("MissionHelp.clearCache");
        hasEquip = false;
    }
    link("GuiderCtrl.analyseShortCut");
}

// With another valid offer in the queue, the popup is hidden and opened again within this one
// call, so isOpen_ may be true when it returns.
void ShortcutAlert::close() {
    setVisible(false);
    nextShow();
}

void ShortcutAlert::hide(bool show) {
    if (holder) holder->setVisible(show && !mainHidden_);
}

void ShortcutAlert::isForceHide(bool flag) {
    setForceState(flag);
    hide(!flag);
}

void ShortcutAlert::setForceState(std::optional<bool> flag) {
    _isForceHide = flag.value_or(false);
    auto& timers = services::GlobalTimeTicket::getInstance();
    // Removing the old timer first makes a repeated call start the 3 seconds afresh. When the
    // timer fires it clears only the flag; the holder stays as it is until something next sets its
    // visibility.
    timers.remove(kClearHideTimer);
    if (!_isForceHide) return;
    timers.add(common::bindAlive(this, [](ShortcutAlert& self) { self._isForceHide = false; }),
               kForceHideSeconds, 1, kClearHideTimer);
}

void ShortcutAlert::cantMoveShow(bool flag) {
    if (isOpen_) canntMove_ = flag;
}

void ShortcutAlert::checkMoveShow() {
    // Uses setVisible() and not close(), so the popup goes away without bringing up the next
    // offer.
    if (canntMove_) setVisible(false);
}

// ---------------------------------------------------------------- the touch

void ShortcutAlert::onPanelTouched() {
    canntMove_ = false;
    useGoodsHandler();
}

void ShortcutAlert::useGoodsHandler() {
    // Nothing is on display, as after a mission item was used: the tap discards the waiting offers
    // and closes the popup.
    if (!vo.isTable()) {
        showBidList.clear();
        return close();
    }
    const Value current = vo;
    const int64_t bid = current["bid"].toInt(0);
    const Value row = config::ItemTable::get(bid);
    const int64_t type = row["type"].toInt(0);
    const bool fastUse = row["fast_use"].toText() == "1";
    auto& ctrl = BackPackCtrl::getInstance();
    // Cleared before any action starts, with the offer kept in current. Bag changes that follow
    // then do not find the used item on display, and what is left of a stack can be offered again
    // without counting as a duplicate.
    vo = Value();
    if (fastUse && type == kMissionItem && current["is_mis"].truthy()) {
        if (bid == kValenItem) {
            link("MissionCtrl.openValenSendPanel", {Value(true), Value(bid), Value(true)});
            return close();
        }
        const Value effect = row["effect"];
        if (effect.has("particle") || effect.has("animate"))
            link("MissionHelp.setIsPlay", {Value(true)});
        services::GlobalEvent::getInstance().Fire(BackPackEvent::USE_GOODS_BY_BID, {Value(bid)});
        // Locks the panel so that a second tap cannot use the item again; the guard below takes
        // such taps. A count change, the next display or a removal that leaves nothing to offer
        // unlocks it. The popup closes now only if no offer waits.
        setPanelTouchable(false);
        hasEquip = false;
        if (showBidList.empty()) close();
        return;
    }
    if ((fastUse && type < 100) || current["force"].truthy()) {
        // is_lev is tested before force. A level gift is claimed by its gift level, a forced offer
        // looks up its own id and opens the compass for a treasure map, and a plain item is found
        // again by bid at the time of the tap, so the id stored in the offer is not used.
        if (current["is_lev"].truthy()) {
            ctrl.sender_10528(link("DailySignCtrl.getGiftLevelByBid", {Value(bid)}).toInt(0));
        } else if (current["force"].truthy()) {
            const auto item = ctrl.hasData() ? ctrl.getData().getBagItemById(Bag_Code::BACKPACK,
                                                                             current["id"].toInt(0))
                                             : nullptr;
            if (item && type == kTreasureMap)
                link("TreasureCtrl.openCompass", {common::GoodsVo::wrap(item)});
        } else if (ctrl.hasData()) {
            const std::optional<int64_t> id = ctrl.getData().getBackPackBidToId(bid);
            const auto item = id ? ctrl.getData().getBackPackItemById(*id) : nullptr;
            if (item) {
                // No tips window started this use: nothing to close afterwards.
                GoodsUseHost host;
                host.roleVo = roleVo();
                GoodsUse::useGoodsFunc(common::GoodsVo::wrap(item), true, host.roleVo, host);
            }
        }
        return close();
    }
    if (common::CommonGoodsType::isOnlyEquip(bid)) ctrl.sender_10514();
    close();
}

// ---------------------------------------------------------------- bag events

void ShortcutAlert::onAddGoods(const Value&, const Value& items) {
    const int64_t lev = roleLev();
    items.forEach([&](const engine::Key&, const Value& record) {
        const common::GoodsVo* item = common::GoodsVo::of(record);
        if (!item) return;
        const bool onlyEquip = common::CommonGoodsType::isOnlyEquip(item->bid);
        // One equipment offer is enough, because the tap sends a request that names no item.
        // Further pieces are skipped until setVisible(false) clears the flag.
        if (onlyEquip && hasEquip) return;
        const int64_t type = item->getType();
        if (type == 108 || type == 109) return;
        if (type == kGiftPack && lev >= kBagGiftLevelCap) return;
        Value offer = Value::table();
        offer.set("bid", item->bid);
        offer.set("id", item->id);
        // Set before show(), because show() may display the offer at once and nextShow() reads the
        // flag to choose the label.
        if (onlyEquip) hasEquip = true;
        show(offer);
    });
}

void ShortcutAlert::onDeleteGoods(const Value&, const Value& items) {
    bool closed = false;
    // The keys are the item ids; the values are not used. Returning false ends the walk.
    items.forEach([&](const engine::Key& key, const Value&) -> bool {
        const int64_t id = key.asInt();
        if (vo.isTable() && vo["id"].toInt(0) == id && isOpen_) {
            close();
            closed = true;
            return false;
        }
        for (auto it = showBidList.begin(); it != showBidList.end(); ++it) {
            if ((*it)["id"].toInt(0) == id) {
                showBidList.erase(it);
                break;
            }
        }
        return true;
    });
    if (closed) return;
    // Nothing is shown and nothing waits, for instance when a used mission item had left the popup
    // open for a queue that is now empty. The panel is unlocked and the popup put away.
    if (showBidList.empty() && !vo.isTable()) {
        setPanelTouchable(true);
        close();
    }
}

void ShortcutAlert::onModifyGoodsNum(const Value& bag, const Value& counts) {
    // Comes before the bag check on purpose of order: a count change in another bag unlocks the
    // panel too.
    setPanelTouchable(true);
    if (bag.toInt(0) != Bag_Code::BACKPACK) return;
    counts.forEach([&](const engine::Key& key, const Value&) -> bool {
        const Value item = getBagGoodsVo(key.asInt());
        // This local vo hides the member of the same name inside the lambda; show() still compares
        // with the member.
        const common::GoodsVo* vo = common::GoodsVo::of(item);
        if (!vo) return true;
        Value offer = Value::table();
        offer.set("bid", vo->bid);
        offer.set("id", vo->id);
        show(offer);
        // Stops after the first changed item that is in the backpack. If the first of three ids is
        // not found and the second is, the second is offered and the third is not looked at.
        return false;
    });
}

}  // namespace game
