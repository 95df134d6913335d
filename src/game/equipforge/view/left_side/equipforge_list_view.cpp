/*
 * Builds the scrolling column of equipment rows, keeps one row selected and passes the selection
 * to the page through click_call_back. A touch on a row and an event that changes a worn item both
 * end in clickCallBack, the one place that points pre_select_item at a row. Handlers fill the row
 * from the bag first and select it second, so the page receives the new item. Callbacks and fired
 * events can lead back to DeleteMe, which empties item_list, so code that goes on afterwards asks
 * alive() again.
 */
#include "game/equipforge/view/left_side/equipforge_list_view.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/alive_binding.h"
#include "common/common_goods_type.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/view/left_side/equipforge_list_item.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

namespace {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
namespace Bag_Code = BackPackConst::Bag_Code;

constexpr double kGap = 5;
constexpr int64_t kRecastLevel = 40;

// Only a real boolean true passes; a number or text counts as false, whatever truthy() would say.
bool exactlyTrue(const Value& v) {
    return v.isBool() && v.toBool();
}

BackPackData& bags() {
    return BackPackCtrl::getInstance().getData();
}

Value roleRecord() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record() : Value();
}

// The display position of a server slot number, or none.
std::optional<int64_t> displayPos(int64_t slot) {
    // Server slots and display positions are numbered separately, so item->pos has to pass through
    // here before getItem. A result of 0 matches no row, since rows are numbered from 1.
    const Value row = config::EquipRuleTables::slotRow(slot);
    if (row.isNil()) return std::nullopt;
    return row["pos"].toInt(0);
}

// The level in the item table's row for the bid, not the strengthen level kept on the item itself.
int64_t itemLev(const GoodsVo& item) {
    return config::ItemTable::get(item.bid)["lev"].toInt(0);
}

// A bag item handed back by a rule of the role service, or null for false or nothing.
GoodsVoPtr fittingItem(const Value& answer) {
    if (!answer.truthy()) return nullptr;
    return GoodsVo::ptrOf(answer);
}

}  // namespace

EquipForgeListView::EquipForgeListView(EquipForgeCtrl* ctrl, const engine::NodePtr& parent_wnd)
    : ctrl(ctrl), parent_wnd(parent_wnd) {
    const engine::Size size =
        engine::isLive(parent_wnd) ? parent_wnd->getContentSize() : engine::Size{300, 600};
    root_wnd = engine::Node::create();
    root_wnd->setName("equip_list");
    root_wnd->setContentSize(size);
    if (engine::isLive(parent_wnd)) parent_wnd->addChild(root_wnd);
    scroll_view = common::createScrollView(size.width, size.height, 0, 0, root_wnd);
}

// Rows and handlers are set up only after make_shared: they bind to this through its shared
// ownership, which does not exist yet inside the constructor.
std::shared_ptr<EquipForgeListView> EquipForgeListView::New(EquipForgeCtrl* ctrl,
                                                            const engine::NodePtr& parent_wnd) {
    auto list = std::make_shared<EquipForgeListView>(ctrl, parent_wnd);
    list->createItems();
    list->bindEvents();
    return list;
}

EquipForgeListView::~EquipForgeListView() {
    DeleteMe();
}

void EquipForgeListView::createItems() {
    const int64_t count = common::RoleConstants::EQUIPS_NUM;
    const engine::Size view = scroll_view->getContentSize();
    const double rowH = EquipForgeListItem::kHeight;
    // Ten rows would need 10 * 105 + 5 = 1055. A view 600 high then scrolls, while one 1200 high
    // keeps 1200 and leaves free space under the rows.
    const double height = std::max(view.height, count * (rowH + kGap) + kGap);
    scroll_view->setInnerContainerSize({view.width, height});
    const auto inner = scroll_view->getInnerContainer();
    for (int64_t pos = 1; pos <= count; ++pos) {
        auto row = std::make_shared<EquipForgeListItem>(inner, pos);
        const double x = std::max(0.0, (view.width - EquipForgeListItem::kWidth) / 2);
        // Counted down from the top edge: at a height of 1055, row 1 gets y 950 and row 10 gets 5,
        // which is the bottom gap.
        row->setPosition(x, height - pos * (rowH + kGap));
        row->addCallBack(common::bindAlive(
            this, [](EquipForgeListView& self, EquipForgeListItem* r, const GoodsVoPtr& item,
                     int64_t p) { self.clickCallBack(r, item, p); }));
        item_list.emplace(pos, std::move(row));
    }
}

EquipForgeListItem* EquipForgeListView::getItem(int64_t pos) const {
    const auto it = item_list.find(pos);
    return it == item_list.end() ? nullptr : it->second.get();
}

// An empty optional equals no number, so a row without an id is not matched even when id 0 is
// asked for.
EquipForgeListItem* EquipForgeListView::rowOfItem(int64_t id) const {
    for (const auto& [pos, row] : item_list)
        if (row->getEquipId() == id) return row.get();
    return nullptr;
}

engine::Value EquipForgeListView::getSelectedEquipId() const {
    if (!pre_select_item) return {};
    const auto id = pre_select_item->getEquipId();
    return id ? Value(*id) : Value();
}

void EquipForgeListView::setDataVo(const std::string& tab, const engine::Value&,
                                   const engine::Value& equip_id) {
    if (!alive()) return;
    type = tab;
    this->equip_id = equip_id;
    // All rows are emptied before any is filled, so a position whose item was taken off keeps no
    // old content. pre_select_item is left alone, which lets step d return to the same row on the
    // new tab.
    for (const auto& [pos, row] : item_list) {
        row->setSelected(false);
        row->takeOffVo(tab);
    }
    // Starts high so that min finds the lowest worn position: items at 7 and 3 give 3. With fewer
    // than 100 rows, nothing worn leaves 100, getItem finds no row for it and row 1 is chosen.
    int64_t firstWorn = 100;
    for (const auto& [id, item] : bags().getBagItemList(Bag_Code::ROLE_EQUIP)) {
        if (!item) continue;
        const auto pos = displayPos(item->pos);
        EquipForgeListItem* row = pos ? getItem(*pos) : nullptr;
        if (!row) continue;
        row->setDataVo(item, tab);
        firstWorn = std::min(firstWorn, *pos);
    }
    const Value role = roleRecord();
    for (const auto& [pos, row] : item_list) {
        if (row->isHasEquip()) continue;
        const Value answer = base::FeatureLinks::call("RoleCalculate.checkBackPackEquip",
                                                      {Value(pos), role, Value(true)});
        if (GoodsVoPtr fit = fittingItem(answer)) row->canPutEquip(tab, fit);
    }

    // a. the asked item, and nothing else even when no row holds it
    if (!this->equip_id.isNil()) {
        const int64_t asked = this->equip_id.toInt(0);
        this->equip_id = Value();
        if (EquipForgeListItem* row = rowOfItem(asked))
            clickCallBack(row, row->getEquipVo(), row->pos);
        return;
    }
    // b. recast: stay on an item of the recast level, else the first such row
    if (tab == EQUIP_OPEN_TYPE::XI_LIAN) {
        const int64_t floor =
            config::EquipRuleTables::miscConstant("xilian_srv").toInt(kRecastLevel);
        const auto reaches = [floor](const EquipForgeListItem* row) {
            return row->getEquipVo() && itemLev(*row->getEquipVo()) >= floor;
        };
        // The previous row stays only if its newly filled item reaches the floor. With a floor of
        // 40, a level 30 item sends the search to the first row holding 40 or more; if there is
        // none, step d decides.
        if (pre_select_item && reaches(pre_select_item)) {
            clickCallBack(pre_select_item, pre_select_item->getEquipVo(), std::nullopt);
            return;
        }
        for (const auto& [pos, row] : item_list) {
            if (!reaches(row.get())) continue;
            clickCallBack(row.get(), row->getEquipVo(), std::nullopt);
            return;
        }
    }
    // c. inlay: the first row that can take a jewel now
    if (tab == EQUIP_OPEN_TYPE::INLAY) {
        for (const auto& [pos, row] : item_list) {
            if (!row->getEquipVo()) continue;
            if (!EquipCalculate::isInlayJewelByVo(row->getEquipVo())) continue;
            clickCallBack(row.get(), row->getEquipVo(), pos);
            return;
        }
    }
    // d. the previous row, else the lowest worn position, else row 1
    if (pre_select_item) {
        clickCallBack(pre_select_item, pre_select_item->getEquipVo(), pre_select_item->pos);
    } else if (EquipForgeListItem* row = getItem(firstWorn)) {
        clickCallBack(row, row->getEquipVo(), firstWorn);
    } else if (EquipForgeListItem* first = getItem(1)) {
        clickCallBack(first, first->getEquipVo(), 1);
    }
}

void EquipForgeListView::clickCallBack(EquipForgeListItem* row, const GoodsVoPtr& item,
                                       std::optional<int64_t> pos) {
    if (!row || !alive()) return;
    if (pre_select_item && pre_select_item != row) {
        pre_select_item->setSelected(false);
        // Moving the selection clears the recast tab's red dot.
        services::GlobalEvent::getInstance().Fire(EquipEvents::CHECK_TABBAR_STATUS,
                                                  {Value(EQUIP_OPEN_TYPE::XI_LIAN), Value(false)});
        // A listener may have closed the list, and row may be destroyed by then, because DeleteMe
        // drops the rows.
        if (!alive()) return;
    }
    // The selection is complete before the callback runs, so the page can read getSelectedItem
    // from inside it. Nothing follows the callback, as it may delete the list.
    pre_select_item = row;
    row->setSelected(true);
    if (click_call_back) click_call_back(row, item, type, pos);
}

// The id must be the one the row already holds; an event that replaces the id needs two lookups,
// as in onUpdateLev. True means a row was refilled, not that the list outlived the callback, so
// callers that continue test alive().
bool EquipForgeListView::refreshItem(int64_t bag, int64_t id) {
    EquipForgeListItem* row = rowOfItem(id);
    if (!row) return false;
    const GoodsVoPtr item = bags().getBagItemById(bag, id);
    if (!item) return false;  // the store no longer holds it: the row stays as it is
    row->setDataVo(item, type);
    clickCallBack(row, item, std::nullopt);
    return true;
}

void EquipForgeListView::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // Every handler runs only while the list lives and shows the tab it is for.
    const auto on = [&](const char* event, const std::string& tab,
                        std::function<void(const std::vector<Value>&)> fn) {
        // The handle is kept for DeleteMe to unbind. alive() covers the time when the list is
        // already deleted but a shared_ptr still holds the object.
        events_.push_back(
            bus.Bind(event, common::bindAlive(this, [this, tab, fn](const std::vector<Value>& a) {
                         if (!alive()) return;
                         // The open tab is compared when the event arrives, not when it is bound;
                         // an empty tab lets the handler run on whichever tab is open.
                         if (!tab.empty() && type != tab) return;
                         fn(a);
                     })));
    };
    // A missing argument becomes nil, and toInt(0) turns that into 0, so a short event asks for id
    // 0 instead of reading past the end.
    const auto arg = [](const std::vector<Value>& a, size_t i) {
        return i < a.size() ? a[i] : Value();
    };

    on(EquipForgeEvents::EQUIPFORGE_UPDATE_LEV, EQUIP_OPEN_TYPE::UPDATE_LEV,
       [this](const std::vector<Value>& a) { onUpdateLev(a); });
    on(EquipForgeEvents::EQUIPFORGE_STRENGTH_EVT, EQUIP_OPEN_TYPE::STRENGTHEN,
       [this, arg](const std::vector<Value>& a) {
           // This event carries bag and id at indexes 1 and 2, while the inlay and recast events
           // carry them at 0 and 1.
           refreshItem(arg(a, 1).toInt(0), arg(a, 2).toInt(0));
           if (!alive()) return;
           EquipForgeCalculate::checkIsUpdateStrength(common::RoleConstants::HERO_BID);
       });
    on(EquipForgeEvents::EQUIPFORGE_BREACH_SUCC, EQUIP_OPEN_TYPE::STRENGTHEN,
       [this](const std::vector<Value>& a) { onBreach(a); });
    const auto inlayDone = [this, arg](const std::vector<Value>& a) {
        refreshItem(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
        if (!alive()) return;
        EquipCalculate::checkIsInlayJewel(common::RoleConstants::HERO_BID);
        if (alive()) refreshUpArrows();
    };
    on(EquipEvents::EQUIP_INLAY_SUCCESS, EQUIP_OPEN_TYPE::INLAY, inlayDone);
    on(EquipEvents::JEWEL_REMOVE_SUCCESS, EQUIP_OPEN_TYPE::INLAY, inlayDone);
    on(EquipEvents::JEWEL_UPDATE_LEV, EQUIP_OPEN_TYPE::INLAY,
       [this, arg](const std::vector<Value>& a) {
           refreshItem(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
           if (alive()) refreshUpArrows();
       });
    const auto recast = [this, arg](const std::vector<Value>& a) {
        refreshItem(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
    };
    on(EquipForgeEvents::EQUIPFORGE_RECAST_SUCCESS, EQUIP_OPEN_TYPE::XI_LIAN, recast);
    on(EquipForgeEvents::EQUIPFORGE_SAVE_RECAST, EQUIP_OPEN_TYPE::XI_LIAN, recast);
    on(EquipEvents::EQUIP_LIANSHEN_SUCCESS, "", [this, arg](const std::vector<Value>& a) {
        // Handled one frame later, after the equipment controller's own redraws.
        const int64_t bag = arg(a, 0).toInt(0);
        const int64_t id = arg(a, 1).toInt(0);
        root_wnd->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0),
             engine::CallFunc::create(common::bindAlive(this, [this, bag, id] {
                 // The tab is tested here and not through on, because it can change between the
                 // event and this delayed action.
                 if (!alive() || type != EQUIP_OPEN_TYPE::QUALITY) return;
                 refreshItem(bag, id);
                 if (alive())
                     EquipCalculate::checkIsUpdateLianshen(common::RoleConstants::HERO_BID);
             }))}));
    });
    on(EquipForgeEvents::EQUIPFORGE_UPDATE_STAR, "", [this, arg](const std::vector<Value>& a) {
        // Bound without a tab because the effect event below goes out on all tabs; only the refill
        // and the check belong to the star tab.
        if (type == EQUIP_OPEN_TYPE::UPDATE_STAR) {
            refreshItem(arg(a, 0).toInt(0), arg(a, 1).toInt(0));
            if (!alive()) return;
            EquipForgeCalculate::checkIsUpdateStar(common::RoleConstants::HERO_BID);
            if (!alive()) return;
        }
        // The star-up top plays its effect on the refreshed item.
        services::GlobalEvent::getInstance().Fire(EquipForgeEvents::EQUIPFORGE_STAR_EFFECT,
                                                  {arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)});
    });
    on(EquipForgeEvents::EQUIPFORGE_RESONANCE_SUCC, EQUIP_OPEN_TYPE::RESONANCE,
       [this, arg](const std::vector<Value>& a) {
           refreshItem(Bag_Code::ROLE_EQUIP, arg(a, 0).toInt(0));
       });
    on(EquipForgeEvents::EQUIPFORGE_SAVE_RESONANCE, EQUIP_OPEN_TYPE::RESONANCE,
       [this](const std::vector<Value>& a) { onSaveResonance(a); });
    on(BackPackEvent::PUT_ON_EQUIP, "", [this](const std::vector<Value>& a) { onPutOn(a); });
    on(BackPackEvent::ADD_GOODS, "", [this](const std::vector<Value>& a) { onAddGoods(a); });
    on(EquipEvents::CHECK_EQUIP_UPDAT, "",
       [this](const std::vector<Value>& a) { onCheckEquip(a); });
}

// Levelling up gives the item a new id: the row is found by the old one and the item by the new
// one, so refreshItem cannot serve here.
void EquipForgeListView::onUpdateLev(const std::vector<Value>& a) {
    const int64_t bag = a.size() > 0 ? a[0].toInt(0) : 0;
    const int64_t oldId = a.size() > 1 ? a[1].toInt(0) : 0;
    const int64_t newId = a.size() > 2 ? a[2].toInt(0) : 0;
    EquipForgeListItem* row = rowOfItem(oldId);
    const GoodsVoPtr item = row ? bags().getBagItemById(bag, newId) : nullptr;
    if (row && item) {
        row->setDataVo(item, type);
        clickCallBack(row, item, std::nullopt);
        if (!alive()) return;
        // Has to follow the click: selecting a different row fires the same event with false,
        // which would put the light out again. A table level of 39 does nothing, 40 lights the
        // tab.
        if (itemLev(*item) >= kRecastLevel) {
            // The item can now be recast: light the recast tab.
            services::GlobalEvent::getInstance().Fire(
                EquipEvents::CHECK_TABBAR_STATUS, {Value(EQUIP_OPEN_TYPE::XI_LIAN), Value(true)});
            if (!alive()) return;
        }
    }
    EquipForgeCalculate::checkIsUpdateLev(common::RoleConstants::HERO_BID);
}

void EquipForgeListView::onBreach(const std::vector<Value>& a) {
    const int64_t bag = a.size() > 0 ? a[0].toInt(0) : 0;
    const int64_t id = a.size() > 1 ? a[1].toInt(0) : 0;
    const GoodsVoPtr item = bags().getBagItemById(bag, id);
    if (!item) return;
    const int64_t stage = item->getAttrExtByCode(GoodsVo::AttrExt::equip_breach_lev);
    const std::string effect = stage == 2 ? "E60373" : "E60375";
    const auto size = root_wnd->getContentSize();
    common::playEffectOnce(effect, size.width / 2, size.height / 2, root_wnd,
                           common::bindAlive(this,
                                             [this, item, id] {
                                                 if (!alive()) return;
                                                 // Looked up again when the callback runs, as rows
                                                 // may have been refilled meanwhile; the captured
                                                 // pointer keeps the item itself alive.
                                                 if (EquipForgeListItem* row = rowOfItem(id)) {
                                                     row->setDataVo(item, type);
                                                     clickCallBack(row, item, std::nullopt);
                                                 }
                                                 if (alive())
                                                     EquipForgeCalculate::checkIsUpdateStrength(
                                                         common::RoleConstants::HERO_BID);
                                             }),
                           true, true);
}

void EquipForgeListView::onPutOn(const std::vector<Value>& a) {
    if (a.size() < 3 || a[2].toInt(-1) != common::RoleConstants::HERO_BID) return;
    const auto pos = displayPos(a[0].toInt(0));
    EquipForgeListItem* row = pos ? getItem(*pos) : nullptr;
    const GoodsVoPtr item =
        row ? bags().getBagItemById(Bag_Code::ROLE_EQUIP, a[1].toInt(0)) : nullptr;
    if (!item) return;
    row->setDataVo(item, type);
    clickCallBack(row, item, std::nullopt);
}

void EquipForgeListView::onAddGoods(const std::vector<Value>& a) {
    if (a.size() < 2 || a[0].toInt(0) != Bag_Code::BACKPACK) return;
    const Value role = roleRecord();
    // Copied out so that the search below can leave the whole function with a plain return; inside
    // the forEach callback a return would end only that step.
    std::vector<Value> added_items;
    a[1].forEach([&](const auto&, const Value& v) {
        added_items.push_back(v);
        return true;
    });
    for (const Value& value : added_items) {
        const GoodsVoPtr added = GoodsVo::ptrOf(value);
        if (!added || !common::CommonGoodsType::isRoleEquip(added->bid)) continue;
        for (const auto& [pos, row] : item_list) {
            if (row->isHasEquip()) continue;
            const Value answer = base::FeatureLinks::call("RoleCalculate.checkEquipCell",
                                                          {value, Value(pos), role, Value(true)});
            const GoodsVoPtr fit = fittingItem(answer);
            if (!fit) continue;
            row->canPutEquip(type, fit);
            // Selected without an item, so the page puts it on at once.
            clickCallBack(row.get(), nullptr, pos);
            // One arrival is enough: if the first item fits nowhere and the second fits position
            // 4, row 4 is selected and later items are not looked at. Returning also ends the walk
            // over item_list, which the callback may have emptied.
            return;
        }
    }
}

void EquipForgeListView::onSaveResonance(const std::vector<Value>& a) {
    const int64_t id = a.empty() ? 0 : a[0].toInt(0);
    const GoodsVoPtr saved = bags().getBagItemById(Bag_Code::ROLE_EQUIP, id);
    if (!saved) return;
    // Collects the first worn item of each other type that getTaoTypeList names. Their rows are
    // refilled below without a click, since a click would move the selection away from the saved
    // item.
    std::vector<int64_t> others;
    for (const int64_t kind : EquipForgeCalculate::getTaoTypeList(saved->getType())) {
        if (kind == saved->getType()) continue;
        const auto list = bags().getGoodsListByItemType(Bag_Code::ROLE_EQUIP, kind);
        if (!list.empty() && list.front()) others.push_back(list.front()->id);
    }
    for (const auto& [pos, row] : item_list) {
        const auto held = row->getEquipId();
        if (!held) continue;
        if (*held == id) {
            row->setDataVo(saved, type);
            clickCallBack(row.get(), saved, std::nullopt);
            // The loop holds references into item_list, so it has to stop once the callback has
            // deleted the list.
            if (!alive()) return;
        } else if (std::find(others.begin(), others.end(), *held) != others.end()) {
            if (GoodsVoPtr item = bags().getBagItemById(Bag_Code::ROLE_EQUIP, *held))
                row->setDataVo(item, type);
        }
    }
}

void EquipForgeListView::onCheckEquip(const std::vector<Value>& a) {
    // The event names its tab in the first argument, so on cannot make this test: it compares with
    // a tab fixed at binding.
    if (a.size() < 3 || a[0].toText() != type) return;
    const int64_t id = a[1].toInt(0);
    for (const auto& [pos, row] : item_list)
        if (row->getEquipId() == id) row->showCircleVisible(exactlyTrue(a[2]));
}

void EquipForgeListView::refreshUpArrows() {
    for (const auto& [pos, row] : item_list)
        row->isUpdateInlay();
}

// Does its work once, however often it is called; the destructor calls it too. deleted_ is set
// first, so anything the teardown triggers already sees alive() as false.
void EquipForgeListView::DeleteMe() {
    if (deleted_) return;
    deleted_ = true;
    auto& bus = services::GlobalEvent::getInstance();
    for (const auto h : events_)
        bus.UnBind(h);
    events_.clear();
    // A plain pointer to a row of item_list, so it is cleared before the rows go and cannot
    // dangle.
    pre_select_item = nullptr;
    item_list.clear();
    if (root_wnd) root_wnd->removeFromParent();
    root_wnd = nullptr;
}

}  // namespace game
