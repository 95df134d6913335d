/*
 * Shows the jewel list as a paged grid with counts, attributes and prices. New builds the cells
 * and then binds the page, arrow and price handlers. setItemStateByList and updateItemNum refresh
 * the bag counts and hand over to sortItemByArray, which reorders the entries, rewrites the cells
 * in place, selects a default jewel and asks for prices. The answer comes back through onPrices,
 * which fills the price labels and the shortage map. Cells stand for positions, not jewels: entry
 * i of the list is drawn by cell i + 1.
 */
#include "game/equip/ui/inlay/inlay_pack_grids.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/game_data.h"
#include "common/grids_cell.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/equip/equip_constants.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/equip_rule_support.h"
#include "game/equip/ui/inlay/inlay_view_consts.h"
#include "services/global_event.h"

namespace game {

namespace {

using engine::Value;

constexpr double kCell = 74;
using inlay_view::kCellY;
// The three offsets are measured downwards from the cell's centre, so the name, attribute and
// price hang below it in that order.
constexpr double kNameDy = 50;
constexpr double kAttrDy = 72;
constexpr double kPriceDy = 92;
constexpr double kPackFontSize = 18;
constexpr double kPageShift = 25;
constexpr double kScrollDelay = 0.05;
constexpr int64_t kRed = 311;
constexpr int64_t kPlain = 302;
constexpr int64_t kJewelA = 37521;
constexpr int64_t kJewelB = 37541;

// The jewel a career takes last, and the one it is offered first.
int64_t deferredJewel(int64_t career) {
    // This split has to agree with preferredJewel: a career's deferred jewel is the one it does
    // not prefer.
    if (career == 1 || career == 3) return kJewelB;
    if (career == 2 || career == 4 || career == 5) return kJewelA;
    return 0;  // every jewel is deferred alike
}

int64_t preferredJewel(int64_t career) {
    if (career == 2 || career == 4 || career == 5) return kJewelB;
    if (career == 1 || career == 3) return kJewelA;
    // Zero matches no jewel in the list, so the first entry stays the default.
    return 0;
}

std::string attrText(const std::string& name, int64_t value) {
    return common::StringFormat("{0}  +{1}", {Value(name), Value(value)});
}

// The first attribute of a jewel row, as the label has room for one.
std::string ownAttr(const Value& row) {
    for (const config::AttrLine& line : config::attrLines(row["attr"]))
        return attrText(line.name, static_cast<int64_t>(line.value));
    return "";
}

// What a level-up adds: the next jewel's attributes less the current one's.
// Attributes are matched by key, whatever form (map, id keys or pairs) each row uses.
std::string gainAttr(int64_t currentBid, int64_t nextBid) {
    std::map<std::string, double> current;
    for (const config::AttrLine& line :
         config::attrLines(config::ItemTable::get(currentBid)["attr"]))
        current[line.key] += line.value;
    std::string out;
    for (const config::AttrLine& line :
         config::attrLines(config::ItemTable::get(nextBid)["attr"])) {
        const auto was = current.find(line.key);
        // A key the current jewel lacks counts as 0 there. Going from 20 to 30 shows +10, and a
        // new attribute of 15 shows +15; attributes the next jewel no longer has are not listed.
        const double gain = line.value - (was == current.end() ? 0 : was->second);
        if (!out.empty()) out += " ";
        out += attrText(line.name, static_cast<int64_t>(gain));
    }
    return out;
}

}  // namespace

std::shared_ptr<InlayPackGrids> InlayPackGrids::New(const engine::NodePtr& parent, bool clip,
                                                    const engine::Size& size, int rows, int cols) {
    auto grids = std::make_shared<InlayPackGrids>(parent, clip, size, rows, cols);
    grids->createPackGrids();  // its cells' handlers reach the grids through their holder
    grids->bindHandlers();
    return grids;
}

InlayPackGrids::InlayPackGrids(const engine::NodePtr& host, bool clip, const engine::Size& size,
                               int r, int c)
    : RoleBaseTab(host, clip, size, r, c),
      parent(host),
      rows(std::max(r, 1)),
      cols(std::max(c, 1)) {
    root_wnd->setName("jewel_grid");
    one_page_num = max_num = rows * cols;
    cur_page = 1;
    createPageView();

    __page_bg->setVisible(false);
    page_container->setVisible(false);
    setLessTwoRender(false);
    const engine::Size panel = page_panel->getContentSize();
    // The extra height is taken at the bottom: a panel 100 high gets a page view 125 high that
    // starts at -25, so the upper edges still meet.
    page_view->setContentSize({panel.width, panel.height + kPageShift});
    page_view->setPosition({0, -kPageShift});
    // The page view clips its own pages; a clip on the root would cut the strip it reaches
    // below the panel, where each jewel's attribute and price hang.
    if (auto layout = std::dynamic_pointer_cast<engine::Layout>(root_wnd))
        layout->setClippingEnabled(false);
}

void InlayPackGrids::bindHandlers() {
    page_view->addEventListener(common::bindAlive(
        this, [](InlayPackGrids& self, engine::PageView*, engine::PageView::EventType) {
            // The page view counts from 0, cur_page from 1.
            self.cur_page = self.page_view->getCurrentPageIndex() + 1;
            self.checkBtnStatus();
            const int built = static_cast<int>(self.page_view->getPages().size());
            // On reaching the last built page the next one is prepared. createPageItem counts from
            // 0, so on page 2 with two pages built, passing 2 builds the third.
            if (self.cur_page + 1 <= self.pages_num && self.cur_page == built)
                self.createPageItem(self.cur_page);
        }));
    const auto turnBy = [](int step) {
        return [step](InlayPackGrids& self, engine::Widget*, engine::Widget::TouchEventType t) {
            // turnTo clamps the target, so a press on the first or last page does not run past the
            // end.
            if (t == engine::Widget::TouchEventType::ENDED) self.turnTo(self.cur_page + step);
        };
    };
    left_btn->addTouchEventListener(common::bindAlive(this, turnBy(-1)));
    right_btn->addTouchEventListener(common::bindAlive(this, turnBy(1)));
    price_handle = services::GlobalEvent::getInstance().Bind(
        EquipEvents::GET_GOODS_PRICE,
        common::bindAlive(this, [](InlayPackGrids& self, const services::EventArgs& a) {
            // The first argument holds the prices and the third the ticket; a shorter event is
            // ignored.
            if (a.size() > 2) self.onPrices(a[0], a[2].toInt(0));
        }));
}

InlayPackGrids::~InlayPackGrids() {
    // Names the class because a virtual call in a destructor would not reach an override further
    // down anyway.
    InlayPackGrids::DeleteMe();
}

void InlayPackGrids::createPackGrids() {
    one_page_num = max_num = rows * cols;
    cur_page = 1;
    const int64_t roleCareer = equip_rules::roleCareer();
    // A career that is not positive is treated as 1.
    career = roleCareer > 0 ? roleCareer : 1;
    const int64_t deferred = deferredJewel(career);
    std::vector<Entry> entries;
    for (const int64_t bid : JEWEL_LIST) {
        Entry e;
        e.vo = config::ItemTable::get(bid);
        e.bid = bid;
        // Sorted in descending order, so the deferred jewel lands at the end and lower bids lead
        // within a group. For career 1, 37521 gets 1000000 - 37521 = 962479 and the deferred 37541
        // gets 100000 - 37541 = 62459.
        e.bid_sort = (deferred == 0 || bid == deferred) ? 100000 - bid : 1000000 - bid;
        entries.push_back(std::move(e));
    }
    setData(std::move(entries));
}

void InlayPackGrids::setData(std::vector<Entry> entries) {
    list = std::move(entries);
    const int count = static_cast<int>(list.size());
    // Rounds up: 9 entries at 4 a page give (9 + 3) / 4 = 3 pages and a max_num of 12. An empty
    // list gives 0 pages, but max_num stays at one page.
    pages_num = (count + one_page_num - 1) / one_page_num;
    max_num = std::max(one_page_num, one_page_num * pages_num);
    cur_page = 1;
    // Points into a cell that is about to be destroyed, so it has to be dropped with them.
    pre_click = nullptr;
    for (auto& [index, record] : cells)
        record.cell->DeleteMe();
    cells.clear();
    page_view->removeAllPages();
    // One page is built even for an empty list; its cells are then hidden.
    for (int page = 0; page < std::max(pages_num, 1); ++page)
        createPageItem(page);
    checkBtnStatus();
    const std::weak_ptr<engine::PageView> pages = page_view;
    common::delayRun(page_view, kScrollDelay, [pages] {
        // Runs after the delay, when the page view may already be gone, hence the weak pointer.
        if (auto view = pages.lock()) view->scrollToPage(0);
    });
}

void InlayPackGrids::createPageItem(int pageIndex) {
    // Only the number of pages is checked, so pages have to be built in order, without gaps.
    if (static_cast<int>(page_view->getPages().size()) < pageIndex + 1) {
        auto page = engine::Layout::create();
        page->setContentSize(page_view->getContentSize());
        page->setCascadeOpacityEnabled(true);
        page_view->insertPage(page, pageIndex);
    }
    const engine::NodePtr page = page_view->getItem(pageIndex);
    for (int slot = 1; slot <= one_page_num; ++slot) {
        // Cell numbers run on across pages: at 4 a page, slot 2 of page index 1 is cell 6.
        const int index = pageIndex * one_page_num + slot;
        if (index > max_num) break;
        // Creates a blank record for a new index. A second call for the same page finds the cell
        // already there and refills it instead of adding another.
        CellRecord& record = cells[index];
        if (!record.cell) {
            record.cell = GridsCell::New(page);
            record.cell->setAnchorPoint(0.5, 0.5);
            record.cell->getRootWnd()->setName("jewel_" + std::to_string(index));
            record.name = common::createLabel2(kPackFontSize, kPlain, {}, {}, {}, "", page);
            record.attr = common::createLabel2(kPackFontSize, 308, {}, {}, {}, "", page);
            record.price = common::createRichLabel(kPackFontSize, 301, {0.5, 0.5});
            page->addChild(record.price);
            for (const auto& label : {record.name, record.attr})
                label->setAnchorPoint({0.5, 0.5});
        }
        // Computed from the slot and not the running index, because positions are relative to the
        // page.
        const engine::Vec2 at = getPosByIndex(slot);
        record.cell->setPosition(at.x, at.y);
        record.name->setPosition({at.x, at.y - kNameDy});
        record.attr->setPosition({at.x, at.y - kAttrDy});
        record.price->setPosition({at.x, at.y - kPriceDy});
        record.cell->clearItemData();
        record.name->setString("");
        const bool has = index <= static_cast<int>(list.size());
        // The labels are children of the page, not of the cell, so hiding the cell does not hide
        // them and each is switched separately.
        record.cell->setVisible(has);
        record.name->setVisible(has);
        record.attr->setVisible(has);
        record.price->setVisible(has);
        if (!has) continue;
        const Entry& entry = list[static_cast<size_t>(index - 1)];
        record.cell->setData(entry.vo);
        GridsCell* cell = record.cell.get();
        record.cell->addGridCallBack(common::bindAlive(
            this, [cell](InlayPackGrids& self, GridsCell* sender, TouchType type,
                         const Value& shown) { self.clickCallBack(sender, type, shown, cell); }));
        record.name->setString(entry.vo["name"].toText(""));
        if (auto color = config::ConfigColor::quality4BColor(entry.vo["quality"].toInt(1)))
            record.name->setTextColor(*color);
        record.attr->setString(ownAttr(entry.vo));
    }
}

void InlayPackGrids::readCounts() {
    // The counts are a snapshot used by the sort and the cost figures, so both callers refresh
    // them before sorting.
    for (Entry& e : list)
        e.num = equip_rules::bagCount(e.bid);
}

void InlayPackGrids::setItemStateByList(const std::set<int64_t>& hiddenTypes, int64_t need,
                                        int64_t currentBid, int64_t nextBid) {
    readCounts();
    // The flag stays on the entry, so a later updateItemNum keeps the same jewels hidden.
    for (Entry& e : list)
        e.is_enabled = hiddenTypes.contains(e.vo["type"].toInt(-1)) ? 0 : 1;
    sortItemByArray(need, currentBid, nextBid);
}

void InlayPackGrids::updateItemNum() {
    readCounts();
    // Without a need, cells show plain counts, no cost entries are made and so no prices are
    // requested.
    sortItemByArray(std::nullopt, 0, 0);
}

void InlayPackGrids::sortItemByArray(std::optional<int64_t> need, int64_t currentBid,
                                     int64_t nextBid) {
    // Costs, shortages and prices belong to the previous arrangement, so they go before the new
    // one is built.
    cost_goods_list.clear();
    less_assets_list.reset();
    priced.clear();
    // Visible entries go to the front, which the page count at the end relies on. The bag count
    // matters only between entries with equal bid_sort.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        if (a.is_enabled != b.is_enabled) return a.is_enabled > b.is_enabled;
        if (a.bid_sort != b.bid_sort) return a.bid_sort > b.bid_sort;
        return a.num > b.num;
    });
    const int64_t preferred = preferredJewel(career);
    const bool showGain = need && *need > 1 && currentBid > 0 && nextBid > 0;
    int shown = 0;
    GridsCell* defaultCell = nullptr;
    Value defaultRecord;
    for (size_t i = 0; i < list.size(); ++i) {
        // An entry whose position has no cell yet is skipped.
        const auto found = cells.find(static_cast<int>(i + 1));
        if (found == cells.end()) continue;
        CellRecord& record = found->second;
        const Entry& entry = list[i];
        record.cell->setData(entry.vo);
        record.cell->setNum(Value(entry.num));
        record.name->setString(entry.vo["name"].toText(""));
        if (auto color = config::ConfigColor::quality4BColor(entry.vo["quality"].toInt(1)))
            record.name->setTextColor(*color);
        // With a need above 1 and both bids given, the line shows the gain; with a need of 0 it is
        // blank; otherwise it is the jewel's own first attribute.
        if (showGain)
            record.attr->setString(gainAttr(currentBid, nextBid));
        else
            record.attr->setString(need && *need == 0 ? "" : ownAttr(entry.vo));
        record.price->setString("");
        // A jewel with none in the bag is disabled here yet stays visible, because visibility
        // follows the entry's own flag.
        record.cell->is_enabled = (entry.is_enabled == 0 || entry.num == 0) ? 0 : 1;
        const bool visible = entry.is_enabled != 0;
        for (const engine::NodePtr& node :
             {engine::NodePtr(record.cell->getRootWnd()), engine::NodePtr(record.name),
              engine::NodePtr(record.attr), engine::NodePtr(record.price)})
            node->setVisible(visible);
        // The first entry is the default even when every entry is hidden.
        if (i == 0) {
            defaultCell = record.cell.get();
            defaultRecord = entry.vo;
        }
        if (!visible) continue;
        ++shown;
        if (need) {
            const auto& label = record.cell->num_label;
            // Holding 3 of 4 shows 3/4 in red; from 4 upwards the text has the plain colour.
            if (*need > 0) {
                record.cell->setNum(Value(std::to_string(entry.num) + "/" + std::to_string(*need)));
                label->setTextColor(
                    config::ConfigColor::labelColor(entry.num < *need ? kRed : kPlain));
            } else {
                record.cell->setNum(Value("最高级"));
                label->setTextColor(config::ConfigColor::labelColor(kPlain));
            }
            // Records how many are missing: a need of 4 with 1 held gives 3. Zero or less means
            // the bag has enough, and onPrices then shows no price.
            cost_goods_list.push_back({entry.bid, *need - entry.num});
        }
        // The career's jewel replaces the first entry as default only if it is visible and in the
        // bag.
        if (entry.bid == preferred && record.cell->is_enabled == 1) {
            defaultCell = record.cell.get();
            defaultRecord = entry.vo;
        }
    }
    // Runs the same path as a touch, so the mark and the host's callback follow; the null sender
    // tells them apart.
    if (defaultCell != nullptr)
        clickCallBack(nullptr, TouchType::ENDED, defaultRecord, defaultCell);
    cur_page = 1;
    // Rounds up over visible entries alone: 5 shown at 4 a page make 2 pages, however many are
    // hidden.
    pages_num = shown > 0 ? (shown - 1) / one_page_num + 1 : 0;
    checkBtnStatus();
    if (engine::isLive(page_view)) page_view->scrollToPage(0);
    // Comes last, since the request is built from the finished cost list.
    requirePriceProtocal();
}

void InlayPackGrids::clickCallBack(GridsCell* sender, TouchType type, const Value& record,
                                   GridsCell* cell) {
    if (type == TouchType::ENDED) {
        // Tips open only when there is a sender, so the automatic default does not pop them up.
        if (sender != nullptr) common::TipsHelp::showGoodsTips(record["bid"].toInt());
        if (pre_click != nullptr && pre_click != cell && pre_click->isClick())
            pre_click->setGridSelected(false);
        // Zero still passes, so a jewel with none in the bag can be selected and reported; only a
        // negative value blocks it.
        if (cell->is_enabled >= 0) {
            pre_click = cell;
            cell->setGridSelected(true);
        }
    }
    if (cell->is_enabled >= 0 && callback) callback(sender, type, record);
}

void InlayPackGrids::requirePriceProtocal() {
    if (cost_goods_list.empty()) return;
    Value args = Value::table();
    for (const CostEntry& e : cost_goods_list) {
        Value one = Value::table();
        // Only ids are sent; the missing amounts stay here and are multiplied with the unit prices
        // in onPrices.
        one.set("id", e.bid);
        args.append(one);
    }
    // Overwrites the ticket of an earlier request, so that one's answer is no longer accepted.
    price_ticket = EquipCtrl::getInstance().sender_10560(args);
}

void InlayPackGrids::onPrices(const Value& prices, int64_t ticket) {
    // Prices asked for an earlier list, or by another screen, are never shown.
    if (!price_ticket || ticket != static_cast<int64_t>(*price_ticket)) return;
    // Each ticket is good for one answer; a repeat of the same event is ignored.
    price_ticket.reset();
    // The list may have been sorted again without a need since the request, leaving nothing to
    // price.
    if (cost_goods_list.empty()) return;
    // Makes the map exist even if nothing is short, so getLessPriceList can tell an empty result
    // from no answer yet, which is null.
    less_assets_list.emplace();
    priced.clear();
    const Value role = common::GameData::getInstance().getRoleVo();
    // Each price is the cost entry's of its id; one the reply leaves out stays unpriced.
    std::vector<bool> taken(cost_goods_list.size(), false);
    for (const Value& price : prices.elements()) {
        const int64_t id = price["id"].toInt();
        size_t at = 0;
        // Skips entries already matched, so if a bid occurs twice in the costs, two prices for it
        // go to one entry each.
        while (at < cost_goods_list.size() && (taken[at] || cost_goods_list[at].bid != id))
            ++at;
        // A price for an id that was not asked for is dropped.
        if (at == cost_goods_list.size()) continue;
        taken[at] = true;
        const CostEntry& cost = cost_goods_list[at];
        const int64_t code = price["type"].toInt();
        const int64_t unit = price["num"].toInt();
        priced.insert(id);
        const std::string key = config::EnumsTables::assetKey(code);
        const int64_t sum = unit * cost.num;
        // A currency without a key counts as none held.
        const int64_t held = key.empty() ? 0 : role[key].toInt(0);
        int64_t colour = kPlain;
        // With a unit price of 50 and 3 missing, sum is 150; holding 100 turns the price red and
        // records a shortage of 50.
        if (cost.num > 0 && held < sum) {
            colour = kRed;
            (*less_assets_list)[id] = {code, unit, sum, sum - held};
        }
        for (auto& [index, record] : cells) {
            // Searched by bid, because sorting decides afresh which cell shows which jewel.
            if (record.cell->getItemBid() != id) continue;
            // Enough jewels in the bag: the sum would be zero or negative, so the label is
            // cleared.
            if (cost.num <= 0) {
                record.price->setString("");
                continue;
            }
            record.price->setString(
                "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(colour) + ">" +
                std::to_string(sum) + "<img src='" + common::PathTool::getCommonRes(key) +
                "' scale=0.35 /></div>");
        }
    }
}

const std::map<int64_t, InlayPackGrids::Shortage>* InlayPackGrids::getLessPriceList() const {
    return less_assets_list ? &*less_assets_list : nullptr;
}

void InlayPackGrids::checkBtnStatus() {
    // The base version runs first, so the visibility set below has the last word.
    RoleBaseTab::checkBtnStatus();
    if (!engine::isLive(page_view)) return;
    // With fewer than two pages, swiping is off and the arrows and their backgrounds are hidden.
    const bool paged = pages_num >= 2;
    page_view->setTouchEnabled(paged);
    for (const engine::NodePtr& node :
         {engine::NodePtr(left_btn), engine::NodePtr(right_btn), engine::NodePtr(left_btn_bg),
          engine::NodePtr(right_btn_bg)})
        node->setVisible(paged);
}

void InlayPackGrids::turnTo(int page) {
    // pages_num can be 0, and clamp needs an upper bound no lower than its lower one, hence the
    // inner max.
    cur_page = std::clamp(page, 1, std::max(pages_num, 1));
    checkBtnStatus();
    page_view->scrollToPage(cur_page - 1);
}

engine::Vec2 InlayPackGrids::getPosByIndex(int i) const {
    const double width = page_panel->getContentSize().width;
    // The spare width is shared by the gaps between cells and at both edges, rounded down. A width
    // of 400 with 4 columns gives (400 - 296) / 5, so 20; slot 1 is centred at 57 and slot 2 at
    // 151.
    const double gap = std::floor((width - kCell * cols) / (cols + 1));
    return {gap + kCell / 2 + ((i - 1) % cols) * (kCell + gap), kCellY};
}

engine::Size InlayPackGrids::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void InlayPackGrids::setPosition(double x, double y) {
    root_wnd->setPosition({x, y});
}

void InlayPackGrids::setScale(double s) {
    root_wnd->setScale(s);
}

// The pointer stays valid until setData or DeleteMe clears the cells; an index without a cell
// gives null.
const InlayPackGrids::CellRecord* InlayPackGrids::cellRecord(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : &found->second;
}

void InlayPackGrids::DeleteMe() {
    // The handle is zeroed after unbinding, so the destructor can run this again after an explicit
    // call.
    if (price_handle != 0) {
        services::GlobalEvent::getInstance().UnBind(price_handle);
        price_handle = 0;
    }
    pre_click = nullptr;
    for (auto& [index, record] : cells)
        record.cell->DeleteMe();
    cells.clear();
    // The page view may still be held elsewhere, so it gets an empty callback before the base
    // class tears down its part.
    if (page_view) page_view->addEventListener(engine::PageView::PageViewCallback{});
    RoleBaseTab::DeleteMe();
}

}  // namespace game
