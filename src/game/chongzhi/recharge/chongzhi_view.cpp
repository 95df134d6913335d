/*
 * Builds the products page and switches it between a scrolling grid of one kind's products and the
 * VIP rights page. open() picks the kind and asks the model for its list; the cells are made when
 * UPDATE_SRV_DATA reaches renderList(), which reads the data the model holds. A tap on a cell
 * comes back to selectedHandler(), where a first tap selects and the next one buys. The callbacks
 * hold weak pointers, so an event that comes after the page is gone does nothing. DeleteMe() gives
 * back the bindings taken by bindEvents(), and the destructor runs it too.
 */
#include "game/chongzhi/recharge/chongzhi_view.h"

#include <algorithm>

#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "engine/platform/store_payment.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/activity/activity_ctrl.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/chongzhi/recharge/cz_cell.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/vip/vip_bar_ui.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;

namespace {

constexpr double kW = ChongzhiView::kWidth, kH = ChongzhiView::kHeight;
constexpr double kScrollX = 25, kScrollY = 50, kScrollW = 880, kScrollH = 450;
constexpr double kCellGapX = 15, kCellGapY = 10;
constexpr double kRowH = CZCell::kHeight + kCellGapY;
constexpr double kBarY = 540;
// Two full rows of kColumns. An eighth product still leaves the arrow off; a ninth turns on the
// arrow and the bounce.
constexpr int kVisibleCells = 8;
// The arrow image points right: a quarter turn back points it down.
constexpr double kArrowDown = -90;

// The model itself: a view torn down by a reset must not set the controller up again.
ChongzhiModel& model() {
    return ChongzhiModel::getInstance();
}

}  // namespace

// The object is owned by a shared_ptr before build() runs, because build() and bindEvents() call
// weak_from_this(), which is empty until then. A kind that kindOf() does not accept becomes
// YUANBAO.
std::shared_ptr<ChongzhiView> ChongzhiView::create(const engine::NodePtr& parent,
                                                   const Value& kind) {
    auto view = std::make_shared<ChongzhiView>(Token{});
    view->type = ChongZhiConst::kindOf(kind).value_or(ChongZhiConst::YUANBAO);
    view->build(parent);
    return view;
}

ChongzhiView::~ChongzhiView() {
    DeleteMe();
}

void ChongzhiView::build(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{kW, kH});
    root->setName("chongzhi_view");
    common::createImage(root, common::PathTool::getChongzhiNewRes("bg_19"), kW / 2, kH / 2 - 24);
    const std::weak_ptr<ChongzhiView> weak = weak_from_this();
    // The bar's button switches the mode by is_vip_type. The way to the rights page calls
    // openTab() directly, so type keeps the product kind and no list is requested; the way back
    // goes through open(), which requests the ingot list again.
    vip_bar = std::make_unique<VipBarUI>(root, "", [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (self->is_vip_type)
            self->open(Value(ChongZhiConst::YUANBAO));
        else
            self->openTab(ChongZhiConst::VIP, Value(VipModel::getInstance().getOpenDefaultLev()));
    });
    vip_bar->getRoot()->setPosition(25, kBarY);
    vip_bar->updateBar();
    scroll = common::createScrollView(kScrollW, kScrollH, kScrollX, kScrollY, root);
    scroll->setName("product_scroll");
    arrow =
        common::createImage(root, common::PathTool::getCommonRes("jiant2"), kW / 2, kScrollY - 12);
    arrow->setName("down_arrow");
    arrow->setRotation(kArrowDown);
    arrow->setVisible(false);
    girl_bg = common::createImage(root, common::PathTool::getChongzhiRes("chongzhi_girl_bg"), -90,
                                  kH / 2);
    girl_bg->setName("discount_girl");
    girl_text_bg = common::createImage(root, common::PathTool::getChongzhiRes("chongzhi_bg1"), -90,
                                       kH / 2 + 150);
    girl_label = common::createRichLabel(20, 302, {0.5, 0.5}, {-90, kH / 2 + 150}, 0, 0, 200);
    girl_label->setName("discount_text");
    root->addChild(girl_label);
    for (const auto& n : std::initializer_list<engine::NodePtr>{girl_bg, girl_text_bg, girl_label})
        n->setVisible(false);
    bindEvents();
    // Set after all nodes exist: isOpen() needs both flags, so the list handler cannot draw into a
    // half-built page.
    isCompleted = true;
    isOpen_ = true;
}

void ChongzhiView::bindEvents() {
    ChongzhiModel& m = model();
    // The model stores one handle for this event. An earlier view's handle is cleared before it is
    // overwritten, otherwise the model could no longer unbind it. list_evt_ keeps a copy by which
    // DeleteMe() knows whether the stored handle is still its own.
    m.clearViewEventId(m.vLayout_data_event);
    const std::weak_ptr<ChongzhiView> weak = weak_from_this();
    list_evt_ = m.vLayout_data_event = services::GlobalEvent::getInstance().Bind(
        ChongzhiEvent::UPDATE_SRV_DATA, [weak](const services::EventArgs&) {
            if (const auto self = weak.lock(); self && self->isOpen()) self->renderList();
        });
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role_bound_ = true;
        updateAccEvt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            const auto self = weak.lock();
            // The VIP progress row depends on gold_acc, so other attributes are ignored. The empty
            // test must come before a[0] is read.
            if (!self || a.empty() || a[0].toText() != "gold_acc") return;
            for (const auto& cell : self->czCellList)
                if (cell->type == ChongZhiConst::YUANBAO) cell->showGoldProgress();
        });
    }
}

void ChongzhiView::open(const Value& kind, const Value& vipLev) {
    // A kind that kindOf() does not accept keeps the present type. isOpen_ is set before the
    // request, so the list handler passes its isOpen() test however soon the event comes.
    type = ChongZhiConst::kindOf(kind).value_or(type);
    isOpen_ = true;
    model().requestChongZhiInfo(type);
    openTab(type, vipLev);
    if (type == ChongZhiConst::YUANBAO) showChargeDisCountUi();
}

void ChongzhiView::openTab(int64_t kind, const Value& vipLev) {
    const auto& k = common::GlobalConstants::getInstance();
    std::string title;
    if (kind == ChongZhiConst::VIP) {
        is_vip_type = true;
        scroll->setVisible(false);
        arrow->setVisible(false);
        title = common::PathTool::getVipRes("txt_cn_vright");
        // Made on the first visit and then kept; later switches just enable or disable it below.
        if (!vip_ui) vip_ui = std::make_unique<VipRight>(root, engine::Size{kScrollW, kScrollH});
        vip_ui->getRoot()->setPosition(kScrollX, kScrollY);
        vip_ui->openLev(vipLev.isNil() ? VipModel::getInstance().getOpenDefaultLev()
                                       : vipLev.toInt(0));
        vip_bar->setBtnName("充值");
    } else {
        is_vip_type = false;
        scroll->setVisible(true);
        // Whether there are more rows is known once the list is drawn, so renderList() is what
        // turns the arrow on.
        arrow->setVisible(false);
        title = common::PathTool::getTxtRes("chongzhi");
        vip_bar->setBtnName(common::StringFormat("{0}特权", {Value(k.GVIP2)}));
    }
    if (vip_ui) vip_ui->setCustomEnabled(is_vip_type);
    // The event goes out on a change of title, so opening the same mode again does not fire it.
    if (title != title_res) {
        title_res = title;
        services::GlobalEvent::getInstance().Fire(ChongzhiEvent::CHANGE_TITLE_EVT, {Value(title)});
    }
}

void ChongzhiView::renderList() {
    // The selection is dropped with the old grid, so the first tap on a new cell selects and
    // cannot confirm a purchase chosen before the redraw.
    if (const auto sel = selectedItem.lock()) sel->stopAction();
    selectedItem.reset();
    for (const auto& cell : czCellList)
        if (engine::isLive(cell->getRoot())) cell->getRoot()->removeFromParent();
    czCellList.clear();
    const auto& data = model().getSrvData();
    std::vector<ChargeProductPtr> list;
    // Without data the grid ends up empty. Ingot products pass through shownIngotProducts(); other
    // kinds are taken as they are.
    if (data)
        list = data->type == ChongZhiConst::YUANBAO ? shownIngotProducts(data->list) : data->list;
    // The cells take their kind from the data, not from type, because the two can differ while
    // another kind's list is awaited.
    const int64_t kind = data ? data->type : ChongZhiConst::YUANBAO;
    const auto n = static_cast<int>(list.size());
    // Rounds up: 8 products give 11 / 4 = 2 rows, 9 give 12 / 4 = 3.
    const int rows = (n + kColumns - 1) / kColumns;
    const double innerH = std::max(kScrollH, rows * kRowH);
    scroll->setInnerContainerSize(engine::Size{kScrollW, innerH});
    const auto inner = scroll->getInnerContainer();
    const std::weak_ptr<ChongzhiView> weak = weak_from_this();
    for (int i = 0; i < n; ++i) {
        const int row = i / kColumns, col = i % kColumns;
        // y counts up from the bottom, so row 0 gets innerH - CZCell::kHeight and each further row
        // lies kRowH lower. Index 5 lands in row 1, column 1.
        const engine::Vec2 at{col * (CZCell::kWidth + kCellGapX),
                              innerH - (row + 1) * kRowH + kCellGapY};
        auto cell = CZCell::create(inner, at, list[static_cast<size_t>(i)], kind);
        cell->getRoot()->setName("cz_cell_" + std::to_string(i + 1));
        cell->addCallBack([weak](CZCell& c) {
            if (const auto self = weak.lock()) self->selectedHandler(c);
        });
        czCellList.push_back(std::move(cell));
    }
    const bool more = n > kVisibleCells;
    // A list can arrive while the rights page is showing, so the mode counts as well.
    arrow->setVisible(more && !is_vip_type);
    scroll->setBounceEnabled(more);
    if (type == ChongZhiConst::YUANBAO) showChargeDisCountUi();
}

void ChongzhiView::selectedHandler(CZCell& cell) {
    const auto current = selectedItem.lock();
    // CZCell::onTouched() raises apply after this call, so the selecting tap sees 0 and the next
    // one sees 1 and buys. showTips() then sets apply back to 0: a third tap on the same cell asks
    // again and a fourth buys.
    if (current.get() != &cell) {
        if (current) current->stopAction();
        selectedItem = cell.weak_from_this();
        cell.selected = true;
        cell.showAction();
    } else if (cell.apply == 1) {
        // The point card's store page opens at the confirming tap, as every product pays.
        if (cell.isClient) engine::StorePayment::get().sdkPayMoney(0, "", 1);
        cell.chongzhiHandler();
    }
}

void ChongzhiView::showChargeDisCountUi() {
    const bool on =
        type == ChongZhiConst::YUANBAO &&
        static_cast<bool>(ActivityCtrl::getInstance().getActivityItem("action_discount"));
    isLimitDiscount = on;
    for (const auto& n : std::initializer_list<engine::NodePtr>{girl_bg, girl_text_bg, girl_label})
        if (engine::isLive(n)) n->setVisible(on);
    const int64_t rate = model().getChargeReturnRate();
    // The rate is inserted as a whole percent: 20 reads "20%".
    if (on && rate > 0 && girl_label)
        girl_label->setString(common::StringFormat(
            "大人，首充可获得\n<div fontsize=25 fontcolor={0}>{1}%</div> 额外返利哦~",
            {Value(common::tranformC3bTostr(309)), Value(rate)}));
}

void ChongzhiView::DeleteMe() {
    // An explicit call is followed by the destructor's, so the second one must do nothing.
    if (deleted_) return;
    deleted_ = true;
    // A newer view's binding stays.
    ChongzhiModel& m = model();
    if (m.vLayout_data_event == list_evt_) m.clearViewEventId(m.vLayout_data_event);
    list_evt_ = 0;
    // The role is looked up again and tested, since it may be gone by the time the page is torn
    // down.
    if (role_bound_)
        if (RoleVo* role = RoleCtrl::self().getRoleVo()) role->UnBind(updateAccEvt);
    role_bound_ = false;
    updateAccEvt = 0;
    if (vip_ui) vip_ui->closeView();
    vip_ui.reset();
    isOpen_ = false;
    girl_bg.reset();
    girl_text_bg.reset();
    girl_label.reset();
}

}  // namespace game
