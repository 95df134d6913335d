/*
 * Lays out the equipment page and switches its right side to match what is picked in the slot
 * list. New builds the list and the cost strip and links the callbacks; setDataVo then names the
 * tab and refreshes the list, whose clicks arrive in onSlotClick. For a worn item that method
 * hands the item to the upper view of its kind and to the cost strip; for an empty slot it puts on
 * a candidate or shows a shop offer. The upper views are built at their first opening and
 * afterwards only shown or hidden, until DeleteMe releases them.
 */
#include "game/equip/ui/equip_lev_view.h"

#include "base/feature_links.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/equip_cost_view.h"
#include "game/equip/ui/equip_off_view.h"
#include "game/equip/ui/inlay/inlay_list_item.h"
#include "game/equip/ui/inlay/inlay_list_view.h"
#include "game/equip/ui/inlay/inlay_pack_view.h"
#include "game/equip/ui/left_side/equip_list_item.h"
#include "game/equip/ui/left_side/equip_list_view.h"
#include "game/equip/ui/lev/equip_lev_top.h"
#include "game/equip/ui/xilian/equip_star_top.h"

namespace game {

namespace {

using common::GoodsVo;
using engine::Value;

// The columns must fit the page: 5 + 310 + 10 + 723 = 1048 of its 1053 width. The two halves must
// fit the area: 310 + 253 = 563 of 564, so raising one means lowering the other.
constexpr double kLeftWidth = 310, kRightWidth = 723, kAreaHeight = 564;
constexpr double kTopHeight = 310, kBottomHeight = 253;

std::shared_ptr<engine::Widget> area(const engine::NodePtr& parent, const char* name, double x,
                                     double y, double w, double h) {
    auto a = engine::Widget::create();
    a->setName(name);
    a->setContentSize(w, h);
    a->setAnchorPoint(0, 0);
    a->setPosition(x, y);
    parent->addChild(a);
    return a;
}

}  // namespace

// The callbacks need a weak_ptr to the page, which exists only after make_shared, so they are
// attached here and not in the constructor. They hold it weakly because the page owns the list and
// the button: a strong copy would close a circle and keep the page alive.
std::shared_ptr<EquipLevView> EquipLevView::New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                                const std::string& tab) {
    auto view = std::make_shared<EquipLevView>(ctrl, parent, tab);
    std::weak_ptr<EquipLevView> weak = view;
    view->equip_list = EquipListView::New(&ctrl, view->left_area, Value(tab));
    view->equip_cost = EquipCostView::New(ctrl, view->bottom_area, tab);
    view->equip_list->addClickCallBack([weak](EquipListItem& cell, const common::GoodsVoPtr& item,
                                              const Value& kind, std::optional<int64_t> pos) {
        if (auto self = weak.lock()) self->onSlotClick(cell, item, kind.toText(), pos);
    });
    view->tips_btn->addTouchEventListener(
        [weak](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            if (auto self = weak.lock()) self->onTipsBtn();
        });
    // This event opens the tips that onTipsBtn could not show for want of data. The handle is kept
    // for DeleteMe to unbind.
    view->get_xilian_tao =
        services::GlobalEvent::getInstance().Bind(EquipEvents::GET_XILIXN_TAO, [weak](const auto&) {
            if (auto self = weak.lock()) self->showXilianTips();
        });
    return view;
}

EquipLevView::EquipLevView(EquipCtrl& c, const engine::NodePtr& parent, const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {
    root_wnd = engine::Widget::create();
    root_wnd->setName("equip_lev_view");
    root_wnd->setContentSize(kWidth, kHeight);
    root_wnd->setAnchorPoint(0, 0);
    // Without a live parent the tree is still built, only unattached, so the list and the strip
    // made in New have their areas either way.
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    left_area = area(root_wnd, "left_area", 5, 6, kLeftWidth, kAreaHeight);
    right_area = area(root_wnd, "right_area", 5 + kLeftWidth + 10, 6, kRightWidth, kAreaHeight);
    top_area = area(right_area, "top_area", 0, kAreaHeight - kTopHeight, kRightWidth, kTopHeight);
    bottom_area = area(right_area, "bottom_area", 0, 0, kRightWidth, kBottomHeight);

    common::createSprite(common::PathTool::getBgRes("bg_6"), kWidth - 40, kHeight - 40, root_wnd);
    common::createSprite(common::PathTool::getBgRes("bg_7"), kWidth - 40, kHeight - 40, root_wnd);
    tips_btn = common::CustomButton::New(root_wnd, common::PathTool::getCommonRes("tanhao"));
    tips_btn->getRoot()->setName("tips_btn");
    tips_btn->setScale(1.15);
    tips_btn->setPosition(kWidth - 40, kHeight - 40);
}

EquipLevView::~EquipLevView() {
    DeleteMe();
}

// The middle argument is not used, and an itemId that is not a number counts as none. The tab is
// stored before the list is refreshed, so a view first built by a later selection gets the new
// tab. After DeleteMe only type changes, as the list and the button are null.
void EquipLevView::setDataVo(const std::string& tab, const Value&, const Value& itemId) {
    type = tab;
    if (equip_list) {
        equip_list->setDataVo(
            Value(tab), Value(),
            itemId.isNumber() ? std::optional<int64_t>(itemId.toInt()) : std::nullopt);
    }
    if (!tips_btn) return;
    if (tab == EQUIP_OPEN_TYPE::XI_LIAN) {
        tips_btn->setBtnStateImg(common::PathTool::getImage("role", "star_btn"),
                                 common::PathTool::getImage("role", "star_btn1"));
    } else if (tab == EQUIP_OPEN_TYPE::INLAY) {
        tips_btn->setBtnStateImg(common::PathTool::getImage("role", "jewel_btn"),
                                 common::PathTool::getImage("role", "jewel_btn1"));
    } else if (tab == EQUIP_OPEN_TYPE::UPDATE_LEV || tab == EQUIP_OPEN_TYPE::STRENGTHEN) {
        tips_btn->setBtnStateImg(common::PathTool::getImage("role", "make_btn"),
                                 common::PathTool::getImage("role", "make_btn1"));
    } else {
        const std::string image = common::PathTool::getCommonRes("tanhao");
        tips_btn->setBtnStateImg(image, image);
    }
}

void EquipLevView::onSlotClick(EquipListItem& cell, const common::GoodsVoPtr& item,
                               const std::string& kind, std::optional<int64_t> slotPos) {
    if (deleted_) return;
    if (item) {
        openTakeOffView(false);
        // Opening has to come before setDataVo: the first opening creates the view, and star_attr
        // is null until then. The same order holds for the other two kinds.
        if (kind == EQUIP_OPEN_TYPE::XI_LIAN) {
            openXilianView(true);
            star_attr->setDataVo(item, kind);
            openUpdateLevView(false);
            openInlayView(false);
        } else if (kind == EQUIP_OPEN_TYPE::INLAY) {
            openInlayView(true);
            inlay_list->setDataVo(item);
            openXilianView(false);
            openUpdateLevView(false);
        } else if (kind == EQUIP_OPEN_TYPE::UPDATE_LEV || kind == EQUIP_OPEN_TYPE::QUALITY ||
                   kind == EQUIP_OPEN_TYPE::STRENGTHEN) {
            openUpdateLevView(true);
            equip_attr->setDataVo(item, kind);
            openInlayView(false);
            openXilianView(false);
        }
        if (equip_cost) {
            // The jewel pack takes heights 0 to 302 of the right area, over the strip's 0 to 253,
            // so for jewels the strip is hidden and not given the item.
            equip_cost->setVisible(kind != EQUIP_OPEN_TYPE::INLAY);
            if (kind != EQUIP_OPEN_TYPE::INLAY) equip_cost->setDataVo(item, kind);
        }
        return;
    }
    openUpdateLevView(false);
    openInlayView(false);
    openXilianView(false);
    if (equip_cost) equip_cost->setVisible(false);
    // A candidate is put on at once, with no detail shown. It may be an item record or a plain
    // one, so its id is read from the record if there is one, else from the id field, with 0 when
    // that is missing.
    if (cell.isCanEquip()) {
        const Value candidate = cell.getCanPutVo();
        const GoodsVo* vo = GoodsVo::of(candidate);
        BackPackCtrl::getInstance().send_10511(vo ? vo->id : candidate["id"].toInt(0), 0,
                                               common::RoleConstants::HERO_BID);
        return;
    }
    openTakeOffView(true);
    // {offered item, its shop entry} for the slot.
    const Value offer =
        base::FeatureLinks::call("RoleCalculate.getEquipByShop", {Value(slotPos.value_or(0))});
    // The pair is indexed from 1. setShopEquip ignores a nil half, so without an offer the view
    // keeps what it last showed. A slot that came without a position was asked for as 0.
    takeOff_view->setShopEquip(offer[1], offer[2]);
}

// Closing a view that was never opened builds nothing. The tab in type matters only when the view
// is built; each item's kind reaches it later through setDataVo.
void EquipLevView::openUpdateLevView(bool flag) {
    if (flag && !equip_attr) equip_attr = EquipLevTop::New(*ctrl, top_area, type);
    if (equip_attr) equip_attr->setVisible(flag);
}

void EquipLevView::openXilianView(bool flag) {
    if (flag && !star_attr) star_attr = EquipStarTop::New(*ctrl, top_area, type);
    if (star_attr) star_attr->setVisible(flag);
}

void EquipLevView::openInlayView(bool flag) {
    // Both panels and both views are built together, so inlay_list alone tells whether they exist.
    // In the 564 height the jewel list takes 304 to 564 and the pack 0 to 302.
    if (flag && !inlay_list) {
        inlay_panel = area(right_area, "inlay_panel", 0, kAreaHeight - 260, 722, 260);
        pack_panel = area(right_area, "pack_panel", 0, 0, 722, 302);
        inlay_list = InlayListView::create(ctrl, inlay_panel, Value(type));
        pack_list = InlayPackView::New(ctrl, pack_panel, Value(type));
        std::weak_ptr<EquipLevView> weak = weak_from_this();
        // A tapped socket steers the pack: a filled one passes its equipment and jewel, a locked
        // one passes nothing, and any other passes the equipment alone.
        inlay_list->addClickCallBack([weak](InlayListItem& socket) {
            auto self = weak.lock();
            if (!self || !self->pack_list) return;
            const int64_t status = socket.getStatus();
            if (status == InlayItemType::ALREADY_INLAY) {
                self->pack_list->canPickInlayVo(socket.getEquipVo(), socket.getJewelVo());
            } else if (status == InlayItemType::ON_LOCK) {
                self->pack_list->pickInlayVo();
            } else {
                self->pack_list->setDataVo(socket.getEquipVo());
            }
        });
    }
    common::doSetVisible(inlay_panel, flag);
    common::doSetVisible(pack_panel, flag);
}

void EquipLevView::openTakeOffView(bool flag) {
    if (flag && !takeOff_view) takeOff_view = EquipOffView::New(*ctrl, right_area);
    if (takeOff_view) takeOff_view->setVisible(flag);
}

Value EquipLevView::getSelectedEquipId() const {
    if (!equip_list) return {};
    const std::optional<int64_t> id = equip_list->getSelectedEquipId();
    return id ? Value(*id) : Value();
}

void EquipLevView::onTipsBtn() {
    if (!tips_btn || !tips_btn->getRoot()) return;
    const engine::Vec2 point = tips_btn->getRoot()->convertToWorldSpace({0, 0});
    auto& tips = common::CommonTipsManager::getInstance();
    if (type == EQUIP_OPEN_TYPE::XI_LIAN) {
        // The set data may not be here yet. Then this tap only sends the request, and the event
        // bound in New opens the tips later.
        if (EquipCtrl::getInstance().getData().getEquipXilianTao()) {
            showXilianTips();
        } else {
            EquipCtrl::getInstance().sender_10558();
        }
    } else if (type == EQUIP_OPEN_TYPE::INLAY) {
        tips.showEquipJewelsTips(Value(0), point);
    } else if (type == EQUIP_OPEN_TYPE::UPDATE_LEV || type == EQUIP_OPEN_TYPE::STRENGTHEN) {
        tips.showEquipLevTips(Value(0), point);
    }
}

// Reached from the tap and from the event, so it checks the data itself. It sends no request when
// there is none, so an event without data cannot start a loop of requests.
void EquipLevView::showXilianTips() {
    if (deleted_ || !tips_btn || !tips_btn->getRoot()) return;
    const auto& tao = EquipCtrl::getInstance().getData().getEquipXilianTao();
    if (!tao) return;
    const engine::Vec2 point = tips_btn->getRoot()->convertToWorldSpace({0, 0});
    common::CommonTipsManager::getInstance().showEquipXilianTips(
        Value(0), point, Value(), Value(tao->suit_lev), Value(tao->next_suit_lev));
}

void EquipLevView::setVisible(bool visible) {
    if (engine::isLive(root_wnd)) root_wnd->setVisible(visible);
}

bool EquipLevView::isVisible() const {
    return engine::isLive(root_wnd) && root_wnd->isVisible();
}

// May be called by an owner and then again by the destructor; deleted_ makes the second run do
// nothing and also turns away late slot clicks. The event is unbound first, so it cannot reach a
// half-released page, and the child views go before root_wnd, which holds their nodes.
void EquipLevView::DeleteMe() {
    if (deleted_) return;
    deleted_ = true;
    if (get_xilian_tao) services::GlobalEvent::getInstance().UnBind(get_xilian_tao);
    get_xilian_tao = 0;
    if (equip_list) equip_list->DeleteMe();
    if (equip_attr) equip_attr->DeleteMe();
    if (equip_cost) equip_cost->DeleteMe();
    if (star_attr) star_attr->DeleteMe();
    if (takeOff_view) takeOff_view->DeleteMe();
    if (inlay_list) inlay_list->DeleteMe();
    if (pack_list) pack_list->DeleteMe();
    if (tips_btn) tips_btn->DeleteMe();
    equip_list.reset();
    equip_attr.reset();
    equip_cost.reset();
    star_attr.reset();
    takeOff_view.reset();
    inlay_list.reset();
    pack_list.reset();
    tips_btn.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
}

}  // namespace game
