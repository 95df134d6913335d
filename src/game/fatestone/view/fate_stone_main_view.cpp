/*
 * Shows the stones worn by one selected wearer and lets the player take them off, strengthen them
 * or resolve stones. The wearer column reports a selection to onWearer, which stores the record
 * and passes it on to the bag, the six cells and the summary lines. Global events about worn
 * stones run the same cell and summary refresh, so requests sent from the buttons do not touch the
 * display themselves. Objects must come from New, since build and bindEvents need a shared owner,
 * and DeleteMe ends the page.
 */
#include "game/fatestone/view/fate_stone_main_view.h"

#include <cmath>
#include <numbers>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/error_handling.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "engine/core/log.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/fate_stone_data.h"
#include "game/fatestone/pack/fate_stone_pack_grids.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/fatestone/pack/fate_stone_tips.h"
#include "game/fatestone/view/fate_stone_equip_cell.h"
#include "game/fatestone/view/fate_stone_list_view.h"

namespace game {

using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

namespace {

// Must equal the size of the cells array in the class, because cell() checks a slot against this
// number and then indexes the array with slot - 1.
constexpr int64_t kSlots = 6;
// The id handed to isMoneyIn when a take-off cost is confirmed.
constexpr int64_t kCrystal = 44;
// The bag: five cells a row, four rows a page. Its grid area is the grid itself; its suit tabs
// stand left of it, its filter row above it and its page bar under it, so the bag's column runs
// from the tabs' left edge to the page's right edge.
constexpr int kBagRows = 4;
constexpr int kBagCols = 5;
constexpr double kBagGridWidth = kBagCols * FateStonePackGrids::kCellSize;
constexpr double kBagGridHeight = kBagRows * FateStonePackGrids::kCellSize;
constexpr double kBagX = FateStoneMainView::kWidth - kBagGridWidth;
constexpr double kBagColumnX = kBagX - FateStonePackView::kTabWidth;
// From the page bar (under the grid) to the tabs' top (62 over the grid), centred in the height.
constexpr double kPageBarRoom = FateStonePackView::kPageBtnSize + 10;
constexpr double kTabsOverGrid = 62;
constexpr double kBagY =
    (FateStoneMainView::kHeight - kPageBarRoom - kBagGridHeight - kTabsOverGrid) / 2 + kPageBarRoom;
// The ring is centred between the wearer column and the bag's tabs; the cells of slots 2, 3, 5
// and 6 keep clear of the wearer name at its centre.
constexpr double kRingX =
    FateStoneMainView::kListWidth + (kBagColumnX - FateStoneMainView::kListWidth) / 2;
constexpr double kRingY = 400;
// The ring's lowest cell centre is at 400 - 130 = 270; a further 45 and 10 down puts the first
// line's top at 215.
constexpr double kSummaryTop = kRingY - FateStoneMainView::kRingRadiusY - 45 - 10;
constexpr double kSummaryStep = 22;
constexpr size_t kSummaryLines = 5;
// The buttons under the ring reach under the bag's tabs, which end above them.
constexpr double kButtonY = 28;
constexpr double kButtonStep = 130;
// The three buttons stand at kRingX - 70, kRingX + 60 and kRingX + 190. With a width of 120 and a
// step of 130 there is a gap of 10 between neighbours.
constexpr double kButtonX = kRingX + 60;
constexpr double kMainLabelSize = 20;

std::string tenths(double v) {
    // Shown numbers print in their shortest form (80, 3.5).
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    std::string s = engine::formatText("%.1f", v);
    return s;
}

}  // namespace

// Building and binding cannot move into the constructor: shared_from_this and weak_from_this work
// only once make_shared has finished.
std::shared_ptr<FateStoneMainView> FateStoneMainView::New(FateStoneCtrl& ctrl,
                                                          const engine::NodePtr& container) {
    auto self = std::make_shared<FateStoneMainView>(ctrl);
    self->build(container);
    self->bindEvents();
    return self;
}

FateStoneMainView::~FateStoneMainView() {
    unbindEvents();
}

void FateStoneMainView::build(const engine::NodePtr& container) {
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize({kWidth, kHeight});
    root_wnd->setName("fate_stone_main_view");
    common::keepAliveWith(root_wnd, shared_from_this());
    container->addChild(root_wnd);

    list_container = common::createLayout(root_wnd, 0, 0, engine::Size{kListWidth, kHeight});
    list_container->setName("wearers");
    list_view = FateStoneListView::New(ctrl, list_container);
    // The child views and cells keep a weak pointer, so their callbacks do not own the page and do
    // nothing once it is gone.
    const std::weak_ptr<FateStoneMainView> weak = weak_from_this();
    list_view->addClickCallBack([weak](FateStoneListItem*, const Value& record, bool role) {
        if (const auto self = weak.lock()) self->onWearer(record, role);
    });

    const engine::Size bagArea{kBagGridWidth, kBagGridHeight};
    bag_container = common::createLayout(root_wnd, kBagX, kBagY, bagArea);
    bag_container->setName("bag");
    // The unworn stones, in the wearing mode: a tap opens the wear tips.
    const int64_t open = base::Config::get("StorageConstant")["stone_bag_vol_def"]["val"].toInt(0);
    backPackView = FateStonePackView::New(bag_container, true, bagArea, kBagRows, kBagCols,
                                          Bag_Code::FATESTONE_PACK,
                                          BackPackConst::Use_Code::IN_FATESTONE_BACKPACK, open);

    wearer_name = common::createLabel(kMainLabelSize + 2, config::ConfigColor::labelColor(302), {},
                                      kRingX, kRingY, "", root_wnd, 2, {0.5, 0.5});
    wearer_name->setName("wearer_name");
    // The slots are 60 degrees apart, starting at 90 degrees and turning clockwise. Slot 2 is at
    // 30 degrees, about 94 right of the centre and 65 above it; slot 4 is at -90 degrees, 130
    // straight below.
    const double step = 2 * std::numbers::pi / static_cast<double>(kSlots);
    for (int64_t slot = 1; slot <= kSlots; ++slot) {
        auto c = FateStoneEquipCell::create(slot);
        const double angle = std::numbers::pi / 2 - step * static_cast<double>(slot - 1);
        c->getRoot()->setPosition(kRingX + kRingRadiusX * std::cos(angle),
                                  kRingY + kRingRadiusY * std::sin(angle));
        c->addClickCallBack([weak](FateStoneEquipCell& tapped) {
            if (const auto self = weak.lock()) self->selectCell(tapped.getCellPos());
        });
        root_wnd->addChild(c->getRoot());
        cells[static_cast<size_t>(slot - 1)] = std::move(c);
    }
    // The label tops run from 215 down to 127 in steps of 22. The texts start empty and are filled
    // by refreshSummary.
    for (size_t i = 0; i < kSummaryLines; ++i) {
        auto l = common::createLabel(kMainLabelSize - 2, config::ConfigColor::labelColor(302), {},
                                     kRingX, kSummaryTop - kSummaryStep * static_cast<double>(i),
                                     "", root_wnd, 2, {0.5, 1});
        l->setName("summary_" + std::to_string(i + 1));
        summary_labels.push_back(std::move(l));
    }
    // Each button's action is copied into its handler and receives the live page as an argument,
    // so it need not capture this. Only the ENDED touch acts; the other touch phases are ignored.
    const auto button = [&](const char* label, const char* name, double x, auto fn) {
        auto b = common::createButton(root_wnd, label, x, kButtonY, engine::Size{120, 50}, "", 24);
        b->getRoot()->setName(name);
        b->addTouchEventListener(common::bindAlive(
            this,
            [fn](FateStoneMainView& self, engine::Button*, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                common::runMethod({self.weak_from_this(), {}}, "FateStoneMainView.button",
                                  [&self, &fn] { fn(self); });
            }));
        return b;
    };
    // The slot is read when the button is tapped, not when it is built, so the action follows the
    // current selection.
    takeoff_btn = button("卸下", "takeoff_btn", kButtonX - kButtonStep,
                         [](FateStoneMainView& v) { v.takeOffStone(v.selected_slot); });
    strength_btn =
        button("强化", "strength_btn", kButtonX, [](FateStoneMainView& v) { v.openStrength(); });
    resolve_btn = button("分解", "resolve_btn", kButtonX + kButtonStep,
                         [](FateStoneMainView& v) { v.openResolve(); });
}

// Every handle goes into events, which is the only record unbindEvents has to work from. A binding
// added here without being stored there would outlast the page.
void FateStoneMainView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<FateStoneMainView> weak = weak_from_this();
    const auto refresh = [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) {
            self->refreshCells();
            self->refreshSummary();
        }
    };
    for (const char* e :
         {FateStoneConst::PUTON_FATESTONE_EVT, FateStoneConst::PUTOFF_FATESTONE_EVT,
          FateStoneConst::UPDATE_FATESTONE_DATA, FateStoneConst::STRENGTH_FATESTONE_SUCC})
        events.push_back(bus.Bind(e, refresh));
    events.push_back(bus.Bind(BackPackEvent::GET_ALL_DATA, [refresh](const services::EventArgs& a) {
        // The first argument tells which bag was loaded. Only the two bags of worn stones matter
        // to the cells and the sums; an event without arguments counts as bag 0.
        const int64_t bag = a.empty() ? 0 : a[0].toInt();
        if (bag == Bag_Code::FATESTONE_ROLEPACK || bag == Bag_Code::FATESTONE_HEROPACK) refresh(a);
    }));
}

// Clearing the list makes a repeated call harmless, which is needed because DeleteMe and the
// destructor both come here.
void FateStoneMainView::unbindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : events)
        bus.UnBind(h);
    events.clear();
}

void FateStoneMainView::updateDataVo(std::optional<int64_t> partnerId) {
    // The column selects the role, or the partner asked for, and reports it (onWearer).
    list_view->setDataVo(partnerId);
    // A partner asked for while the column stands is selected at once when it is built; one on
    // a page not built yet is selected when that page comes.
    if (partnerId) list_view->selectPartner(*partnerId);
    // Redraws the cells even if the column reported no new selection.
    refreshCells();
}

// The record and the role flag must be set before the refreshes, because wearerId() reads both. It
// also needs the cells and labels, so build registers this callback but leaves the first selection
// to updateDataVo. Slot 0 clears the selection, so that the buttons do not act on a slot picked
// for the previous wearer.
void FateStoneMainView::onWearer(const Value& record, bool role) {
    selectHeroVo = record;
    selectIsRole = role;
    if (backPackView) backPackView->setDataVo(role, record);
    selectCell(0);
    wearer_name->setString(record["name"].toText());
    refreshCells();
    refreshSummary();
}

// The value 0 stands for the role in the stone lookup and in the take-off request alike.
int64_t FateStoneMainView::wearerId() const {
    return selectIsRole ? 0 : selectHeroVo["id"].toInt(0);
}

// Slots count from 1, so slot 6 is array index 5. The "nothing selected" value 0 gives null, which
// the button actions answer with a message.
FateStoneEquipCell* FateStoneMainView::cell(int64_t slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return cells[static_cast<size_t>(slot - 1)].get();
}

// One pass sets the chosen cell and clears the others, so at most one is marked. The number is
// stored unchecked; cell() does the range check when it is used.
void FateStoneMainView::selectCell(int64_t slot) {
    selected_slot = slot;
    for (const auto& c : cells)
        c->setSelected(c->getCellPos() == slot);
}

// Leaves the cells alone until a wearer has been selected. A slot without a stone is emptied only
// if it still shows one, so cells already empty are not cleared again.
void FateStoneMainView::refreshCells() {
    if (selectHeroVo.isNil()) return;
    const FateStoneData& state = ctrl.getData();
    for (const auto& c : cells) {
        if (auto vo = state.getFateStoneVoByIdPos(wearerId(), c->getCellPos()))
            c->putOnEquip(vo);
        else if (!c->isTakeOff())
            c->takeOffEquip();
    }
}

// Lists the active suits first, then the flat sums, then the percentages. The result can be longer
// than the number of labels, and it is empty without a wearer or a list of worn stones.
std::vector<std::string> FateStoneMainView::summaryLines() const {
    std::vector<std::string> lines;
    if (selectHeroVo.isNil()) return lines;
    const FateStoneData& state = ctrl.getData();
    const FateStoneData::ItemMap* worn =
        selectIsRole ? state.getRoleFateStoneList() : &state.getPartnerFateStoneById(wearerId());
    if (!worn) return lines;
    for (const auto& [suit, count] : FateStoneCalculate::isActivateStoneSuit(worn)) {
        // A suit needs a positive threshold and enough stones to reach it. With a threshold of 2,
        // three stones give a line ending in "3/2", while a single stone gives none.
        if (count.activate_num <= 0 || count.num < count.activate_num) continue;
        std::string name;
        // The suit's display name comes from the item configuration of a worn stone of that group,
        // as the count holds only numbers.
        for (const auto& [id, vo] : *worn)
            if (vo && FateStoneCalculate::getGroupIdByItemBid(vo->bid) == suit)
                name = config::destinyItem(vo->bid)["group_name"].toText();
        lines.push_back(name + " " + std::to_string(count.num) + "/" +
                        std::to_string(count.activate_num));
    }
    const auto [flat, percent] = FateStoneCalculate::getSumAttrsByEquipList(*worn);
    for (const auto& [key, value] : flat)
        lines.push_back(FateStoneCalculate::getAttrName(key) + " +" + tenths(value));
    for (const auto& [key, value] : percent)
        lines.push_back(FateStoneCalculate::getAttrName(key) + " +" + tenths(value) + "%");
    return lines;
}

void FateStoneMainView::refreshSummary() {
    const std::vector<std::string> lines = summaryLines();
    // Labels past the last line get an empty text, which wipes what the previous wearer left: with
    // three lines, labels 4 and 5 are cleared. Lines past the fifth are not shown.
    for (size_t i = 0; i < summary_labels.size(); ++i)
        summary_labels[i]->setString(i < lines.size() ? lines[i] : "");
}

// Sends the request at once when the take-off is free, otherwise after a confirmation. The cells
// change only when an event reports new data.
void FateStoneMainView::takeOffStone(int64_t slot) {
    const FateStoneEquipCell* c = cell(slot);
    if (!c || !c->getEquipVo()) {
        common::message(std::string("请先选择已镶嵌的晶石"));
        return;
    }
    const common::GoodsVoPtr vo = c->getEquipVo();
    const int64_t cost = FateStoneCalculate::getTakeOffCostByEquipVo(*vo);
    // Stone and wearer are fixed at the tap, so choosing another wearer while the question is open
    // does not redirect the request.
    const int64_t partner = wearerId();
    // Capturing this is fine here because send runs only inside this call. The dialog's callback
    // may run much later and therefore locks a weak pointer instead.
    const auto send = [this, vo, partner] { ctrl.sender21432(vo->id, 0, 0, partner); };
    if (cost <= 0) {
        send();
        return;
    }
    const std::weak_ptr<FateStoneMainView> weak = weak_from_this();
    common::CommonAlert::show(
        "卸下需要消耗" + std::to_string(cost) + "晶石碎片，是否卸下？", "确定",
        [weak, vo, partner, cost](common::CommonAlert&) {
            const auto self = weak.lock();
            // The balance is checked on confirmation, as it may have changed while the dialog
            // stood. If the check fails, nothing is sent.
            if (!self || !common::isMoneyIn(kCrystal, Value(cost))) return;
            self->ctrl.sender21432(vo->id, 0, 0, partner);
        },
        "取消");
}

void FateStoneMainView::openStrength() {
    const FateStoneEquipCell* c = cell(selected_slot);
    if (!c || !c->getEquipVo()) {
        common::message(std::string("请先选择已镶嵌的晶石"));
        return;
    }
    // The bag code must match the kind of wearer, since the role's worn stones and the partners'
    // are kept under different codes.
    ctrl.openStrengthPanel(
        c->getEquipVo(), selectIsRole, selectHeroVo,
        selectIsRole ? Bag_Code::FATESTONE_ROLEPACK : Bag_Code::FATESTONE_HEROPACK);
}

// Needs no selected cell, unlike the other two buttons.
void FateStoneMainView::openResolve() {
    ctrl.openResolvePanel();
}

engine::NodePtr FateStoneMainView::guideFirstBagCell() const {
    // An empty bag's cells stand too, but there is no stone to touch.
    if (!backPackView || !backPackView->pack_grids || backPackView->pack_grids->pack_data.empty())
        return nullptr;
    // Grid cells are counted from 1 here, so this is the first one.
    const auto cell = backPackView->pack_grids->cellAt(1);
    return cell ? cell->getRootWnd() : nullptr;
}

engine::NodePtr FateStoneMainView::guideTipsRoot() const {
    if (!backPackView || !backPackView->showEquipTips || !backPackView->showEquipTips->isOpen())
        return nullptr;
    return backPackView->showEquipTips->getRootWnd();
}

engine::NodePtr FateStoneMainView::guideTipsFirstButton() const {
    // This check also covers the pointers used on the next line: a root exists only if the bag
    // view and its tips do.
    if (!guideTipsRoot()) return nullptr;
    const auto& buttons = backPackView->showEquipTips->btn_list;
    if (buttons.empty() || !buttons.front() || !buttons.front()->getRoot()) return nullptr;
    return buttons.front()->getRoot()->shared_from_this();
}

// Hides the root only. The event handlers stay bound, so a hidden page keeps its cells and sums up
// to date.
void FateStoneMainView::setVisible(bool on) {
    root_wnd->setVisible(on);
}

// Events go first, so that none refreshes a page whose parts are being released. The bag view's
// pointer is cleared because onWearer and the guide methods test it before use.
void FateStoneMainView::DeleteMe() {
    unbindEvents();
    if (list_view) list_view->DeleteMe();
    list_view.reset();
    if (backPackView) backPackView->DeleteMe();
    backPackView.reset();
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace game
