/*
 * Opens, fills and closes the tips window for one item record. A window comes from New, may be
 * given an opener, and is filled by setDataVo, which checks the record, hands it to GoodsBaseTips,
 * binds the bag events and attaches the root to the screen. A rejected record leaves the root
 * unattached, so isOpen also tells callers whether filling worked. Once attached, the nodes keep
 * the object alive until close removes them. fillLinks offers the same operations under string
 * names and passes role equipment on to the RoleEquipTips links.
 */
#include "game/backpack/tips/goods_tips.h"

#include <cstring>

#include "base/feature_links.h"
#include "common/common_goods_type.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_vo.h"
#include "common/node_utils.h"
#include "common/tips_help.h"
#include "common/window_placement.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/tips/goods_tips_rules.h"
#include "game/game_events.h"
#include "services/view_manager.h"

namespace game {

namespace {

using engine::Value;

// Links may be called with fewer arguments than they read; a missing one becomes nil instead of an
// access past the end.
Value argAt(const std::vector<Value>& args, size_t i) {
    return i < args.size() ? args[i] : Value();
}

// Turns a window that failed to open into nil, so callers of a link never receive an unattached
// one.
Value opened(const GoodsTipsPtr& tips) {
    return tips && tips->isOpen() ? Value::object(tips) : Value();
}

}  // namespace

void GoodsTips::fillLinks() {
    using base::FeatureLinks;
    FeatureLinks::fill("GoodsTips.openByBid", [](const std::vector<Value>& args) {
        const int64_t bid = argAt(args, 0).toInt();
        // Equipment is sorted out before a window is built, and the whole argument list goes
        // along, including the positions this link does not read itself.
        if (common::CommonGoodsType::isRoleEquip(bid)) {
            return FeatureLinks::call("RoleEquipTips.openByBid", args);
        }
        return opened(openByBid(bid, common::TipsHelp::openerArg(args, 3).get()));
    });
    FeatureLinks::fill("GoodsTips.openByVo", [](const std::vector<Value>& args) {
        const Value vo = argAt(args, 0);
        if (common::CommonGoodsType::isRoleEquip(common::itemBidOf(vo))) {
            return FeatureLinks::call("RoleEquipTips.openByVo", args);
        }
        auto tips = New();
        tips->setOpener(common::TipsHelp::openerArg(args, 3).get());
        tips->setDataVo(vo);
        return opened(tips);
    });
    FeatureLinks::fill("GoodsTips.openGoodsSource", [](const std::vector<Value>& args) {
        const Value held = argAt(args, 0);
        // The cast yields null when the held window is not an item tips, and the call then goes on
        // to the equipment tips.
        if (auto tips = held.toObject<GoodsTips>()) {
            tips->openGoodsSource();
            return Value();
        }
        return FeatureLinks::call("RoleEquipTips.openGoodsSource", args);
    });
    FeatureLinks::fill("GoodsTips.openSourceByBid", [](const std::vector<Value>& args) {
        auto tips = New();
        tips->setDataByBid(argAt(args, 0).toInt());
        // When the bid has no item row the window was never filled, so it must not be asked to
        // show its sources.
        if (!tips->isOpen()) return Value();
        tips->openGoodsSource();
        return Value::object(tips);
    });
    // A currency has no tips window of its own: its name, with the count when given, in the
    // common text box at the touch (the screen centre without one).
    FeatureLinks::fill("AssetsTips.open", [](const std::vector<Value>& args) {
        const std::string name = config::EnumsTables::assetName(argAt(args, 0).toInt());
        // An id without an asset name opens no box and gives nil.
        if (name.empty()) return Value();
        const Value count = argAt(args, 1);
        const auto& g = common::GlobalConstants::getInstance();
        const engine::Vec2 at{argAt(args, 2).toNumber(g.SCREEN_WIDTH / 2.0),
                              argAt(args, 3).toNumber(g.SCREEN_HEIGHT / 2.0)};
        // A name of Gold with a count of 50 reads "Gold x50". A count of 0 is still printed, since
        // only nil drops it.
        const std::string text = count.isNil() ? name : name + " x" + count.toText();
        return Value::object(common::CommonTipsManager::getInstance().showCommonTipsII(text, at));
    });
    // The item tips show no durability; equipment tips do.
    FeatureLinks::fill("GoodsTips.updateDurable", [](const std::vector<Value>& args) {
        if (argAt(args, 0).toObject<GoodsTips>()) return Value();
        return FeatureLinks::call("RoleEquipTips.updateDurable", args);
    });
}

// The touch listener needs weak_from_this, so the container is built after make_shared and not in
// the constructor.
std::shared_ptr<GoodsTips> GoodsTips::New() {
    auto tips = std::make_shared<GoodsTips>();
    tips->initMainContainer();
    return tips;
}

std::shared_ptr<GoodsTips> GoodsTips::openByBid(int64_t bid, const engine::Node* opener) {
    auto tips = New();
    tips->setOpener(opener);
    tips->setDataByBid(bid);
    // If it did not open, this local pointer is the only owner, and the window is destroyed on
    // return.
    return tips->isOpen() ? tips : nullptr;
}

std::shared_ptr<GoodsTips> GoodsTips::openWithButtons(const Value& vo, bool is_tabBar, bool is_role,
                                                      const Value& roleVo,
                                                      const engine::Node* opener) {
    auto tips = New();
    tips->setOpener(opener);
    tips->setDataVo(vo, is_tabBar, is_role, roleVo);
    return tips->isOpen() ? tips : nullptr;
}

void GoodsTips::hideSourceButton() {
    if (source_btn) source_btn->setVisible(false);
    // Hiding the button alone would leave its space in the panel, so the container's height goes
    // to 0 before the position is worked out again.
    if (source_container) source_container->setContentSize({WIDTH, 0});
    adjustPosition();
}

GoodsTips::GoodsTips() = default;

GoodsTips::~GoodsTips() {
    // Covers a window that goes away without close(), whose handlers would otherwise stay on the
    // bus.
    unRegisterEvent();
}

void GoodsTips::initMainContainer() {
    const auto& g = common::GlobalConstants::getInstance();
    root_wnd = engine::Layout::create();
    root_wnd->setName("goods_tips");
    root_wnd->setContentSize(
        {static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)});
    root_wnd->setTouchEnabled(true);
    root_wnd->setSwallowTouches(false);
    // Weak, because the window owns root_wnd and with it this listener.
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    root_wnd->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t != engine::Widget::TouchEventType::ENDED) return;
        if (auto self = weak.lock()) self->close();
    });
    main_container = engine::Widget::create();
    main_container->setName("main_container");
    main_container->setScale(g.SCALE_RATE);
    // The panel takes touches itself, so a tap on it does not count as one outside, which would
    // close the window.
    main_container->setTouchEnabled(true);
    main_container->setAnchorPoint(0.5, 0.5);
    main_container->setPosition(g.SCREEN_WIDTH / 2.0, g.SCREEN_HEIGHT / 2.0);
    root_wnd->addChild(main_container);
}

void GoodsTips::setDataVo(const Value& record, bool tabBar, bool role, const Value& target,
                          std::optional<int64_t> getNum, std::optional<bool> packNum) {
    const int64_t bid = common::itemBidOf(record);
    // A rejected record changes nothing: the members keep their values, no event is bound and
    // open() is not reached.
    if (record.isNil() || bid <= 0 || config::ItemTable::get(bid).isNil()) {
        engine::logError("GoodsTips: no item row for %lld", static_cast<long long>(bid));
        return;
    }
    // Stored before the base call, which is not passed the role flag or the target.
    goods_vo = record;
    is_tabBar = tabBar;
    is_role = role;
    roleVo = target;
    get_num = getNum;
    GoodsBaseTips::setDataVo(record, tabBar, getNum, packNum.value_or(true));
    registerEvents();
    open();
    // Runs last so that the walk also reaches the nodes added while the panel was filled.
    setCascadeOpacityEnabled(root_wnd, true);
}

void GoodsTips::setDataByBid(int64_t bid, std::optional<int64_t> getNum) {
    // An unknown bid gives a nil row, which setDataVo logs and rejects. The row takes the place of
    // a bag record here.
    setDataVo(config::ItemTable::get(bid), false, false, Value(), getNum);
}

void GoodsTips::setOpener(const engine::Node* opener) {
    opener_.reset();
    // The opener must already be owned by a shared_ptr, or shared_from_this throws. The const is
    // cast away only to fit the weak pointer's type.
    if (opener) opener_ = std::const_pointer_cast<engine::Node>(opener->shared_from_this());
}

void GoodsTips::open() {
    // A window already on screen stays where it is, so calling setDataVo again refills it in
    // place.
    if (!root_wnd || root_wnd->getParent()) return;
    // Over the cell or dialog it was opened from, and over every dialog shown before.
    const engine::NodePtr opener = opener_.lock();
    common::openAbove(root_wnd, opener.get());
    if (!root_wnd->getParent()) return;  // no screen layer (logged)
    // The open window lives while its nodes do.
    common::keepAliveWith(root_wnd, shared_from_this());
}

bool GoodsTips::isOpen() const {
    return root_wnd && engine::isLive(root_wnd) && root_wnd->getParent() != nullptr;
}

void GoodsTips::close() {
    if (!root_wnd || !engine::isLive(root_wnd)) return;
    unRegisterEvent();
    // Kept alive until the end of this call, whoever held the last reference.
    const std::shared_ptr<GoodsBaseTips> keep = shared_from_this();
    // This can drop the reference that keepAliveWith holds for an open window, while the lines
    // below still use members.
    root_wnd->removeFromParent();
    use_btn.reset();
    change_desc_label.reset();
    const Value held = common::TipsHelp::tips();
    // The shared slot may already hold a newer window, so it is cleared only when it still points
    // to this one.
    if (held.objectPtr<GoodsTips>() == this) common::TipsHelp::clearTips();
}

void GoodsTips::registerEvents() {
    // setDataVo may run more than once on a window; without this the earlier handles would be
    // overwritten and their handlers would fire twice.
    unRegisterEvent();
    auto& bus = services::GlobalEvent::getInstance();
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    // Wraps a handler so that it does nothing once the window is gone. The locked pointer also
    // keeps the window alive while fn runs, even when fn closes it.
    auto on = [weak](auto fn) {
        return [weak, fn](const services::EventArgs& a) {
            if (auto self = std::static_pointer_cast<GoodsTips>(weak.lock())) fn(*self, a);
        };
    };
    auto arg = [](const services::EventArgs& a, size_t i) { return i < a.size() ? a[i] : Value(); };
    sell_success_event =
        bus.Bind(BackPackEvent::SELL_GOODS_SUCCESS,
                 on([arg](GoodsTips& t, const auto& a) { t.onCountChanged(arg(a, 0)); }));
    use_success_event =
        bus.Bind(BackPackEvent::USE_GOODS_SUCCESS,
                 on([arg](GoodsTips& t, const auto& a) { t.onCountChanged(arg(a, 0)); }));
    // The event carries the bid first and the market value second; quotes for other items are
    // ignored.
    market_change_evt =
        bus.Bind(BackPackEvent::CHANGE_MARKET_VALUE, on([arg](GoodsTips& t, const auto& a) {
                     if (t.isShownBid(arg(a, 0))) t.updateMarketDescVal(arg(a, 1).toInt());
                 }));
    close_ui_evt =
        bus.Bind(BackPackEvent::GET_GIFT_ITEMS_EVT, on([arg](GoodsTips& t, const auto& a) {
                     if (t.isShownBid(arg(a, 0))) t.close();
                 }));
    // Closes whatever item is shown, as this event is not checked against a bid.
    change_sex_evt =
        bus.Bind(RoleRpgEvents::ROLE_SEX_SUCCESS, on([](GoodsTips& t, const auto&) { t.close(); }));
}

void GoodsTips::unRegisterEvent() {
    auto& bus = services::GlobalEvent::getInstance();
    for (services::GlobalEvent::Handle* h : {&sell_success_event, &use_success_event,
                                             &market_change_evt, &close_ui_evt, &change_sex_evt}) {
        // 0 marks a handle that is not bound, so this can be called repeatedly, as close() and
        // then the destructor do.
        if (*h != 0) bus.UnBind(*h);
        *h = 0;
    }
}

bool GoodsTips::isShownBid(const Value& bid) const {
    return !bid.isNil() && bid.toInt() == common::itemBidOf(goods_vo);
}

// Looks the shown stack up again by its instance id instead of trusting the event. Selling 2 of 5
// finds the stack with 3 left and refreshes the number; selling all 5 finds nothing and closes. A
// record without a positive id has no stack to look up and closes as well.
void GoodsTips::onCountChanged(const Value& bid) {
    if (!isShownBid(bid)) return;
    const common::GoodsVo* shown = common::GoodsVo::of(goods_vo);
    const int64_t id = shown ? shown->id : goods_vo["id"].toInt();
    const Value instance = id > 0 ? goods_tips_rules::mainBagItem(id) : Value();
    if (!instance.isNil() && common::itemQuantityOf(instance) > 0) {
        updateGoodsNum(instance);
    } else {
        close();
    }
}

void GoodsTips::setCascadeOpacityEnabled(const engine::NodePtr& node, bool flag) {
    if (!node) return;
    const char* kind = node->kind();
    // Matches on part of the kind name. Nodes of other kinds keep their setting, but the walk
    // still goes through them to their children.
    if (std::strstr(kind, "Layout") || std::strstr(kind, "Widget")) {
        node->setCascadeOpacityEnabled(flag);
    }
    for (const engine::NodePtr& child : node->getChildren())
        setCascadeOpacityEnabled(child, flag);
}

}  // namespace game
