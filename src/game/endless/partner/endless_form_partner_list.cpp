/*
 * Fills a scrolling column with the player's own and hired partners and turns a click on one into
 * a formation or assist request. A filter choice or a list event leads to changeComboxIndex, which
 * gathers, filters and sorts the entries, then either refills the cells in place or restarts
 * through setDataVo. Cells are pooled and added a page at a time when the scroll reaches the
 * bottom, while checkVisible hides those far from view. The flag in_layout silences scroll events
 * caused by the list itself. Requests depend on the controller's type, index and block_pos, which
 * the page and the assist panel set.
 */
#include "game/endless/partner/endless_form_partner_list.h"

#include <algorithm>
#include <tuple>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_partner_const.h"
#include "game/game_events.h"
#include "game/hero/hero_equip_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kComboxWidth = 211;
constexpr double kComboxHeight = 36;
constexpr double kCellHeight = EndlessHeroPhotoItem::kHeight;

// The careers a filter position keeps; empty for "全部".
std::vector<int64_t> careersOf(int position) {
    // Positions follow the combo box built below: 2 is "前排", 3 is "中排" and 4 is "后排". Position 1
    // and unknown numbers give an empty list, which the caller takes as no filter.
    switch (position) {
        case 2:
            return {1};
        case 3:
            return {3};
        case 4:
            return {2, 4};
        default:
            return {};
    }
}

}  // namespace

std::shared_ptr<EndlessFormPartnerList> EndlessFormPartnerList::New(const engine::NodePtr& parent) {
    auto list = std::make_shared<EndlessFormPartnerList>();
    list->build();
    if (engine::isLive(parent)) parent->addChild(list->root);
    // Comes after build because the handlers reach for combox_list, and outside the constructor
    // because weak_from_this needs an owning shared_ptr.
    list->bindEvents();
    return list;
}

EndlessFormPartnerList::~EndlessFormPartnerList() {
    auto& bus = services::GlobalEvent::getInstance();
    // Covers a list that is destroyed without DeleteMe; after DeleteMe the vector is empty and
    // nothing is unbound twice.
    for (auto h : events)
        bus.UnBind(h);
}

void EndlessFormPartnerList::build() {
    root = engine::Layout::create();
    root->setName("endless_form_partner_list");
    root->setContentSize({kWidth, kHeight});
    common::keepAliveWith(root, shared_from_this());
    common::createLabel(22, config::ConfigColor::labelColor(302), {}, kWidth / 2, kHeight - 16,
                        std::string("可选伙伴"), root, 2, {0.5, 0.5})
        ->setName("title");

    scroll = engine::ScrollView::create();
    scroll->setName("partner_scroll");
    scroll->setContentSize({kWidth, kListHeight});
    scroll->setPosition({0, 0});
    scroll->setBounceEnabled(true);
    root->addChild(scroll);
    const std::weak_ptr<EndlessFormPartnerList> weak = weak_from_this();
    scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        const auto self = weak.lock();
        // Moves made while the list lays itself out are not the player's scrolling.
        if (!self || self->in_layout) return;
        if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM) {
            // New cells come out of addPage visible, so checkVisible has to follow to hide those
            // beyond the view.
            self->addPage();
            self->checkVisible();
        } else if (t == engine::ScrollView::EventType::SCROLLING ||
                   t == engine::ScrollView::EventType::CONTAINER_MOVED) {
            self->checkVisible();
        }
    });

    combox_list = common::CustomCombox::New(
        root, common::CustomComboxDirection::BOTTOM, engine::Size{kComboxWidth, kComboxHeight},
        common::PathTool::getBgRes("combox_bg1"), common::PathTool::getBgRes("combox_btn1"),
        common::PathTool::getBgRes("common_combox_bg1"));
    // The box stands by its bottom-left corner between the list's top and the title, inside
    // the column.
    combox_list->setAnchorPoint(0, 0);
    combox_list->setPosition(1, kListHeight + 8);
    // The box opens downwards over the scroll area, so it must be drawn above it.
    combox_list->setLocalZOrder(10);
    combox_list->setSelectedBg(common::PathTool::getBgRes("cell_select2"));
    Value entries = Value::table();
    const char* labels[] = {"全部", "前排", "中排", "后排"};
    for (int i = 0; i < 4; ++i) {
        Value e = Value::table();
        // Counts from 1, matching the cases in careersOf and the fallback filter in
        // changeComboxIndex.
        e.set("index", Value(i + 1));
        e.set("label", Value(labels[i]));
        entries.append(e);
    }
    combox_list->setComboxArray(entries);
    combox_list->addCallBack([weak](int index) {
        if (const auto self = weak.lock()) self->changeComboxIndex(index);
    });
}

void EndlessFormPartnerList::bindEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    const std::weak_ptr<EndlessFormPartnerList> weak = weak_from_this();
    // Passes no position, so the rows are gathered again under the filter already chosen.
    const auto rebuild = [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->changeComboxIndex();
    };
    events.push_back(bus.Bind(PartnerEvent::ADD_PARTNER_VO, rebuild));
    events.push_back(bus.Bind(EndLessConst::MY_HIRE_LIST, rebuild));
    events.push_back(bus.Bind(PartnerEvent::UPDATE_PARTNER_VO, [weak](
                                                                   const services::EventArgs& a) {
        const auto self = weak.lock();
        // The arguments are the partner's id and its new data; a shorter list is ignored. Hired
        // partners are left out of the match, so one whose id equals that of an own partner is not
        // overwritten.
        if (!self || a.size() < 2) return;
        for (const auto& cell : self->item_list)
            if (cell->getDataVo().isTable() && cell->getDataVo()["id"].toInt() == a[0].toInt() &&
                !EndlessFormData::isHire(cell->getDataVo()))
                cell->setFormDataVo(a[1]);
    }));
    events.push_back(bus.Bind(PartnerEvent::UPDATE_PARTNER_ATTR, [weak](
                                                                     const services::EventArgs& a) {
        const auto self = weak.lock();
        // Expects id, attribute name and new value, and reacts to "lev" alone. The cell is updated
        // in place; the order of the rows does not change until the next changeComboxIndex.
        if (!self || a.size() < 3 || a[1].toText() != "lev") return;
        for (const auto& cell : self->item_list)
            if (cell->getDataVo().isTable() && cell->getDataVo()["id"].toInt() == a[0].toInt() &&
                !EndlessFormData::isHire(cell->getDataVo()))
                cell->updateLev(a[2], "lev");
    }));
    // Refills the cells without gathering or sorting again, so rows keep their places when the
    // assist panel fires this.
    events.push_back(bus.Bind(EndLessConst::UPDATE_HERO_LIST, [weak](const services::EventArgs&) {
        if (const auto self = weak.lock()) self->updateListInfo();
    }));
}

void EndlessFormPartnerList::setPosition(double x, double y) {
    root->setPosition({x, y});
}

void EndlessFormPartnerList::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto h : events)
        bus.UnBind(h);
    // Emptied so that the destructor does not unbind the same handles again.
    events.clear();
    for (const auto& cell : item_list)
        common::doRemoveFromParent(cell->getRoot());
    item_list.clear();
    if (combox_list) combox_list->DeleteMe();
    common::doRemoveFromParent(root);
}

void EndlessFormPartnerList::changeComboxIndex(std::optional<int> position) {
    // Without a position the combo box's last choice is used, and 1, the unfiltered list, if there
    // has been none yet.
    const int filter = position.value_or(combox_list->pre_select_index.value_or(1));
    cur_index = filter;
    const EndlessFormData& data = EndlessFormCtrl::getInstance().getData();
    const std::vector<int64_t> careers = careersOf(filter);
    const bool all = careers.empty();
    std::vector<Entry> entries;
    const auto consider = [&](const Value& vo, int64_t hire) {
        const int64_t id = vo["id"].toInt();
        const Value row = base::Config::get("PartnerBase")[vo["bid"].toInt()];
        // Partners without a config row, or whose row is not marked for showing, never become
        // entries, so later steps need not check for them.
        if (!row.isTable() || row["is_show"].toInt() != 1) return;
        if (!all &&
            std::find(careers.begin(), careers.end(), row["career"].toInt()) == careers.end())
            return;
        Entry e;
        e.hire = hire;
        e.vo = vo;
        // Reduced to 1 or 0 so that sorting separates placed from unplaced partners without
        // ordering them by position.
        e.pos1 = data.getCurPosByBid(id) > 0 ? 1 : 0;
        e.pos2 = (all ? data.getCurHelpPosByBid(id, 1) : data.getCurHelpPosByBid(id)) > 0 ? 1 : 0;
        e.lev = vo["lev"].toInt();
        e.score = vo["score"].toInt();
        e.power = vo["power"].toInt();
        entries.push_back(std::move(e));
    };
    HeroEquipCtrl::getInstance().getPartnerList().forEach([&](const engine::Key&, const Value& vo) {
        if (vo.isTable()) consider(vo, 0);
    });
    // The hire list may be absent, in which case the column holds own partners alone.
    if (const auto& hired = data.getHireList())
        for (const Value& vo : *hired)
            consider(vo, 1);
    // Descending by the sort fields; the id keeps ties in one order from run to run.
    std::sort(entries.begin(), entries.end(), [all](const Entry& a, const Entry& b) {
        const auto key = [all](const Entry& e) {
            // Hired partners come first, then those in the line-up, then those assisting.
            // Unfiltered rows go on by level and then score; filtered rows go by score, with 0 on
            // both sides in the next place. The id is negated because the order is descending: for
            // ids 7 and 12 in a tie, -7 is greater than -12, so 7 stands first.
            return std::make_tuple(e.hire, e.pos1, e.pos2, all ? e.lev : e.score, all ? e.score : 0,
                                   -e.vo["id"].toInt());
        };
        return key(a) > key(b);
    });
    // The same partners in the same order under the same filter are refilled where they stand:
    // the page reached, the scroll, the selected cell and a finger on a cell stay.
    const auto sameRow = [](const Entry& a, const Entry& b) {
        return a.hire == b.hire && a.vo["id"].toInt() == b.vo["id"].toInt();
    };
    // The sizes are compared first because this form of std::equal reads as many elements from
    // hero_array as entries has. An empty list always takes the full path below.
    if (filter == shown_filter && max_num > 0 && entries.size() == hero_array.size() &&
        std::equal(entries.begin(), entries.end(), hero_array.begin(), sameRow)) {
        // The rows match by id, but their data may be newer, so the new entries still replace the
        // old before the cells are refilled.
        hero_array = std::move(entries);
        updateListInfo();
        return;
    }
    shown_filter = filter;
    setDataVo(std::move(entries));
}

void EndlessFormPartnerList::setDataVo(std::vector<Entry> entries) {
    // A new list lifts the click pause at once. Raising the serial makes a timer still running
    // from an earlier click stale, so it cannot end a later pause too soon.
    is_forming = false;
    ++guard_serial;
    // Cells stay in the pool for reuse, so the old selection and visibility have to be cleared by
    // hand; addPage shows again the ones it fills.
    for (const auto& cell : item_list) {
        cell->setSelected(false);
        cell->getRoot()->setVisible(false);
    }
    pre_select_item.reset();
    // Resizing and jumping can raise scroll events; without this flag they could load further
    // pages in the middle of the rebuild.
    in_layout = true;
    hero_array = std::move(entries);
    max_num = static_cast<int>(hero_array.size());
    cur_page = 0;
    // Rounds up, with 0 for an empty list. Were a page 10 rows, 20 entries would give 19 / 10 + 1
    // = 2 pages and 21 would give 3.
    pages_num = max_num > 0 ? (max_num - 1) / kOnePageNum + 1 : 0;
    scroll->setInnerContainerSize({kWidth, kListHeight});
    addPage();
    scroll->jumpToTop();
    in_layout = false;
    // Scroll events were ignored during the layout, so visibility has to be worked out here.
    checkVisible();
    updateListInfo();
}

void EndlessFormPartnerList::addPage() {
    // The bottom event can come again after the last page, and the call then does nothing.
    if (cur_page >= pages_num) return;
    ++cur_page;
    const int last = std::min(max_num, cur_page * kOnePageNum);
    const std::weak_ptr<EndlessFormPartnerList> weak = weak_from_this();
    // Rows count from 1. With 10 rows to a page, the second page would run from (2 - 1) * 10 + 1 =
    // 11 to 20, or to max_num if that is smaller.
    for (int i = (cur_page - 1) * kOnePageNum + 1; i <= last; ++i) {
        // Creates a cell only when the pool is too short. Rows are visited in rising order from
        // the first page on, so the pushed cell always lands at index i - 1.
        if (static_cast<int>(item_list.size()) < i) {
            auto cell = EndlessHeroPhotoItem::create();
            cell->getRoot()->setName("cell_" + std::to_string(i));
            scroll->addChild(cell->getRoot(), 0);
            item_list.push_back(cell);
        }
        const auto& cell = item_list[i - 1];
        cell->getRoot()->setVisible(true);
        cell->setFormDataVo(hero_array[i - 1].vo);
        cell->addCallBack([weak](EndlessHeroPhotoItem& c) {
            if (const auto self = weak.lock()) self->clickCallBack(c);
        });
    }
    // Repeated for each page because new cells may have joined the pool since the controller last
    // got the nodes.
    EndlessFormCtrl::getInstance().setHeroList(cellNodes());
    layoutCells(last);
}

void EndlessFormPartnerList::layoutCells(int last) {
    // Remembers the caller's value: when setDataVo is still rebuilding, clearing the flag here
    // would let its jumpToTop raise handled scroll events.
    const bool outer = in_layout;
    in_layout = true;
    // Never smaller than the view, so a short list still starts at the top. Positions count up
    // from the bottom, which is why row i is placed i steps below the inner height.
    const double inner = std::max(kListHeight, last * kCellStep + 3);
    const double oldInner = scroll->getInnerContainerSize().height;
    const engine::Vec2 oldPos = scroll->getInnerContainerPosition();
    scroll->setInnerContainerSize({kWidth, inner});
    // Keep the rows in view where they were when the inner area grows downwards.
    scroll->setInnerContainerPosition({oldPos.x, oldPos.y - (inner - oldInner)});
    for (int i = 1; i <= last; ++i)
        item_list[i - 1]->getRoot()->setPosition({4, inner - i * kCellStep});
    in_layout = outer;
}

// A cell is shown only while it lies within one cell height of the view.
void EndlessFormPartnerList::checkVisible() {
    // The container moves down by a negative y as its upper part comes into view: at -300 the view
    // starts 300 above the container's bottom edge.
    const double viewBottom = -scroll->getInnerContainerPosition().y;
    const double viewTop = viewBottom + kListHeight;
    const int last = std::min(max_num, cur_page * kOnePageNum);
    for (int i = 1; i <= static_cast<int>(item_list.size()); ++i) {
        const auto& node = item_list[i - 1]->getRoot();
        // Pooled cells past the loaded pages may still hold data and a position from an earlier,
        // longer list, so they are hidden whatever their place.
        if (i > last) {
            node->setVisible(false);
            continue;
        }
        const double y = node->getPosition().y;
        node->setVisible(y + kCellHeight >= viewBottom - kCellHeight && y <= viewTop + kCellHeight);
    }
}

// Hands out weak pointers, so whoever holds the list does not keep removed cells alive.
std::vector<std::weak_ptr<engine::Node>> EndlessFormPartnerList::cellNodes() const {
    std::vector<std::weak_ptr<engine::Node>> nodes;
    for (const auto& cell : item_list)
        nodes.push_back(cell->getRoot());
    return nodes;
}

void EndlessFormPartnerList::updateListInfo() {
    EndlessFormCtrl::getInstance().setHeroList(cellNodes());
    for (int i = 1; i <= static_cast<int>(item_list.size()); ++i) {
        const auto& cell = item_list[i - 1];
        // max_num always equals the size of hero_array, which keeps the index in range. Pooled
        // cells beyond the loaded pages are filled too, but this does not make them visible.
        if (i <= max_num) {
            cell->setFormDataVo(hero_array[i - 1].vo);
        } else if (!cell->isCurState(HERO_FORMAT_STATE::on_lock)) {
            // A spare cell still carries the partner it was last filled with, so it is put back to
            // the open state unless it is locked.
            cell->openState();
        }
    }
}

void EndlessFormPartnerList::clickCallBack(EndlessHeroPhotoItem& cell) {
    // During the pause a click changes neither the selection nor the server's line-up; the player
    // just sees the message.
    if (is_forming) {
        common::message2(std::string("少侠请稍事休息，切勿频繁操作！"));
        return;
    }
    if (const auto pre = pre_select_item.lock()) pre->setSelected(false);
    cell.setSelected(true);
    // Held weakly, so the remembered selection does not keep a cell alive once the pool is
    // cleared.
    pre_select_item = cell.weak_from_this();
    requestPos(cell);
    is_forming = true;
    // The timer ends the pause only if its serial is still current. If it was started with 4 and
    // setDataVo has since raised the count to 5, it does nothing.
    const int serial = ++guard_serial;
    const std::weak_ptr<EndlessFormPartnerList> weak = weak_from_this();
    common::delayRun(root, kGuardSeconds, [weak, serial] {
        if (const auto self = weak.lock(); self && self->guard_serial == serial)
            self->is_forming = false;
    });
}

// Sends the same request as a click but skips the pause and the selection, so a call from the page
// goes through even while clicks are held back.
void EndlessFormPartnerList::partnerForm(EndlessHeroPhotoItem& cell) {
    requestPos(cell);
}

void EndlessFormPartnerList::requestPos(EndlessHeroPhotoItem& cell) {
    auto& ctrl = EndlessFormCtrl::getInstance();
    const Value vo = cell.getDataVo();
    // Nothing is sent while the controller marks the chosen type as not learned, or for a cell
    // without a partner.
    if (ctrl.is_un_learn || !vo.isTable()) return;
    const EndlessFormData& data = ctrl.getData();
    const int64_t flag = data.flag;
    const int64_t formType = data.getInnerSelectType();
    const int64_t id = vo["id"].toInt();
    const int64_t pos = data.getCurFlagPosByBid(id);
    int64_t rid = 0;
    std::string srvId;
    // A hired partner is identified by its owner's role and server ids, carried in its own data;
    // an own partner takes them from the current role.
    if (EndlessFormData::isHire(vo)) {
        rid = vo["hire_rid"].toInt();
        srvId = vo["hire_srv_id"].toText();
    } else {
        const Value role = common::GameData::getInstance().getRoleVo();
        rid = role["rid"].toInt();
        srvId = role["srv_id"].toText();
    }
    // Index 1 is the formation page. A partner already assisting is refused here, so it cannot
    // hold both roles; one in the line-up sends its present position with 18702, and a free one
    // goes out with 18708, which carries no position.
    if (ctrl.index == 1) {
        if (cell.isCurState(HERO_FORMAT_STATE::help_pos) || ctrl.type != 1) return;
        if (cell.isCurState(HERO_FORMAT_STATE::on_pos)) {
            ctrl.send_18702(flag, formType, pos, id, rid, srvId);
        } else {
            ctrl.send_18708(flag, formType, id, srvId, rid);
        }
    } else if (ctrl.index == 2) {
        // The mirror of the rule above: on the assist page a partner standing in the line-up is
        // refused.
        if (cell.isCurState(HERO_FORMAT_STATE::on_pos)) return;
        if (cell.isCurState(HERO_FORMAT_STATE::help_pos)) {
            ctrl.send_18707(flag, id);
        } else {
            // A partner not yet assisting is sent with block_pos, the open slot last chosen by the
            // assist panel's updateData.
            ctrl.send_18706(flag, id, ctrl.block_pos);
        }
    }
}

// Searches the cells, not the entries, so a partner on a page not yet loaded may give nullptr. It
// matches bid and not id: if two partners share a bid, the one higher in the list is returned.
// Locked and open cells are passed over before their data is read.
std::shared_ptr<EndlessHeroPhotoItem> EndlessFormPartnerList::getPartnerItemByBid(
    int64_t bid) const {
    for (const auto& cell : item_list) {
        if (cell->isCurState(HERO_FORMAT_STATE::on_lock) ||
            cell->isCurState(HERO_FORMAT_STATE::on_open))
            continue;
        if (cell->getDataVo()["bid"].toInt() == bid) return cell;
    }
    return nullptr;
}

}  // namespace game
