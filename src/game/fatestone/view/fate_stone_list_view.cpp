/*
 * Shows the wearers as a scrolling column of rows and reports the selected one through a callback.
 * setDataVo loads the list on its first call and later only redraws the rows already built. Pages
 * go from createOnePageItem into queue_, and buildNext turns one queued index into a row on each
 * update until the queue is empty. Rows live in item_list under their 1-based list index, so the
 * entry of row i is equip_array[i - 1]. Touches, default selection and refreshes all go through
 * __clickCallBack, which keeps a single row highlighted. Power events reach the rows by a separate
 * path that leaves selection and layout alone.
 */
#include "game/fatestone/view/fate_stone_list_view.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/error_handling.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Split evenly above and below the scroll view: its height is 10 less than the container's and it
// starts at y 5.
constexpr double kScrollGap = 10;
constexpr double kNameSize = 20;
constexpr double kPowerSize = 18;
constexpr double kScrollDelay = 0.2;
constexpr double kScrollTime = 0.1;

}  // namespace

// ---------------------------------------------------------------- item

std::shared_ptr<FateStoneListItem> FateStoneListItem::create() {
    auto self = std::make_shared<FateStoneListItem>();
    self->build();
    return self;
}

void FateStoneListItem::build() {
    root_ = engine::Layout::create();
    root_->setContentSize({kWidth, kHeight});
    root_->setAnchorPoint({0.5, 1});
    root_->setTouchEnabled(true);
    root_->setName("wearer");
    common::keepAliveWith(root_, shared_from_this());
    bg_ =
        common::createImage(root_, PathTool::getCommonRes("bg_list_item"), kWidth / 2, kHeight / 2);
    select_ = common::createImage(root_, PathTool::getCommonRes("bg_list_item_select"), kWidth / 2,
                                  kHeight / 2);
    select_->setName("select");
    select_->setVisible(false);
    name_ = common::createLabel(kNameSize, config::ConfigColor::labelColor(302), {}, 16,
                                kHeight - 14, "", root_, 2, {0, 1});
    name_->setName("name");
    powerLabel = common::createLabel(kPowerSize, config::ConfigColor::labelColor(309), {}, 16,
                                     kHeight / 2 - 4, "", root_, 2, {0, 1});
    powerLabel->setName("power");
    root_->addTouchEventListener(common::bindAlive(
        this, [](FateStoneListItem& self, engine::Widget*, engine::Widget::TouchEventType t) {
            if (t != engine::Widget::TouchEventType::ENDED || !self.call_back) return;
            common::runMethod({self.weak_from_this(), {}}, "FateStoneListItem.touch",
                              [&self] { self.call_back(self); });
        }));
}

// Keeps the record as well as drawing it, because clicks, partner lookup and power updates later
// read partner_vo.
void FateStoneListItem::show(const Value& record) {
    partner_vo = record;
    std::string text = record["name"].toText();
    // A record without a numeric level shows the name alone.
    if (record["lev"].isNumber()) text += "  Lv." + record["lev"].toText();
    name_->setString(text);
    updateSoulQualityList(isRole, record);
}

// isRole is set before show, which passes it on. Both setters write it, so a reused row can change
// between role and partner.
void FateStoneListItem::setPlayerVo(const Value& role) {
    isRole = true;
    show(role);
}

void FateStoneListItem::setDataVo(const Value& partner) {
    isRole = false;
    show(partner);
}

// Changes only this row's look and flag; clearing the previously selected row is the job of
// __clickCallBack.
void FateStoneListItem::setSelected(bool on) {
    selected = on;
    select_->setVisible(on);
}

// Role and partner rows use the same text, with 0 as the fallback power.
void FateStoneListItem::updateSoulQualityList(bool, const Value& record) {
    powerLabel->setString("战力 " + std::to_string(record["power"].toInt(0)));
}

// ---------------------------------------------------------------- column

std::shared_ptr<FateStoneListView> FateStoneListView::New(FateStoneCtrl& ctrl,
                                                          const engine::NodePtr& container) {
    // Both steps take shared or weak pointers to the view, so it must be owned by a shared_ptr
    // before they run.
    auto self = std::make_shared<FateStoneListView>(ctrl);
    self->build(container);
    self->bindEvents();
    return self;
}

// Covers a view dropped without DeleteMe, which zeroes both handles and so prevents a second
// unbinding. The role is looked up again because it may be gone by now.
FateStoneListView::~FateStoneListView() {
    if (partner_power_evt) services::GlobalEvent::getInstance().UnBind(partner_power_evt);
    if (role_power_evt)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_power_evt);
}

void FateStoneListView::build(const engine::NodePtr& container) {
    parent_wnd = container;
    const engine::Size size = container->getContentSize();
    root_wnd = engine::Layout::create();
    root_wnd->setContentSize(size);
    root_wnd->setName("fate_stone_list");
    common::keepAliveWith(root_wnd, shared_from_this());
    auto bg =
        common::createScale9Sprite(PathTool::getBgRes("bg_19"), size.width / 2, size.height / 2);
    bg->setContentSize(size);
    root_wnd->addChild(bg);
    scroll_view =
        common::createScrollView(size.width, size.height - kScrollGap, 0, kScrollGap / 2, root_wnd);
    scroll_view->setName("scroll_view");
    // The two halves of the divider are anchored at their inner ends and one is mirrored, so
    // adjustPagesPos can put both at the same point and have them meet in the middle.
    line_left = common::createSprite(PathTool::getCommonRes("line12"), 0, 0);
    line_left->setAnchorPoint({1, 0.5});
    line_right = common::createSprite(PathTool::getCommonRes("line12"), 0, 0);
    line_right->setAnchorPoint({0, 0.5});
    line_right->setFlippedX(true);
    scroll_view->addChild(line_left, 0);
    scroll_view->addChild(line_right, 0);
    scroll_view->addEventListener(common::bindAlive(
        this, [](FateStoneListView& self, engine::ScrollView*, engine::ScrollView::EventType t) {
            if (t == engine::ScrollView::EventType::SCROLL_TO_BOTTOM)
                common::runMethod({self.weak_from_this(), {}}, "FateStoneListView.onScrollBottom",
                                  [&self] { self.onScrollBottom(); });
            else if (t == engine::ScrollView::EventType::CONTAINER_MOVED)
                self.checkUnvisible();
        }));
    container->addChild(root_wnd);
}

void FateStoneListView::bindEvents() {
    // The handlers hold a weak pointer, so the bindings do not keep the view alive.
    const std::weak_ptr<FateStoneListView> weak = weak_from_this();
    // This event carries the attribute name in a[0]. With no role there is nothing to bind, and
    // role_power_evt stays 0.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        role_power_evt = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            const auto self = weak.lock();
            if (self && !a.empty() && a[0].toText() == "power") self->updateFateStoneItem(true, 0);
        });
    // Here a[0] is the partner id and a[1] the attribute name, one place later than in the role
    // event.
    partner_power_evt = services::GlobalEvent::getInstance().Bind(
        PartnerEvent::UPDATE_PARTNER_ATTR, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && a.size() > 1 && a[1].toText() == "power")
                self->updateFateStoneItem(false, a[0].toInt(0));
        });
}

void FateStoneListView::setDataVo(std::optional<int64_t> partnerId) {
    partner_id = partnerId;
    // Raises a guard for kGuardTime, during which onScrollBottom asks for no page. It does not
    // mean that the column is moving.
    isScrolling = true;
    const std::weak_ptr<FateStoneListView> weak = weak_from_this();
    common::delayRun(root_wnd, kGuardTime, [weak] {
        if (const auto self = weak.lock()) self->isScrolling = false;
    });
    if (!equip_array)
        setScrollViewData(FateStoneCalculate::getRolePartnerArr());
    else
        updatePagesEquip();
}

// Replaces the list and starts again from page 1. Rows built for the former list are hidden and
// kept, so buildNext can refill them.
void FateStoneListView::setScrollViewData(std::vector<FateStoneWearer> list) {
    clearItemList();
    if (pre_select_item) pre_select_item->setSelected(false);
    pre_select_item = nullptr;
    // Queued indices refer to the former list, so they must go before the new one is stored.
    queue_.clear();
    equip_array = std::move(list);
    const auto n = static_cast<int64_t>(equip_array->size());
    cur_page = 0;
    // Rounds up to whole pages: 14 entries give 13 / 7 + 1 = 2 pages and 15 give 3. An empty list
    // has none, so the loop below asks for nothing.
    pages_num = n > 0 ? (n - 1) / one_page_num + 1 : 0;
    int64_t targetPage = 1;
    int64_t target = 0;
    // Finds the page that holds the wanted partner: position 9 is on page 8 / 7 + 1 = 2, so pages
    // 1 and 2 are both asked for. An id that is not in the list leaves page 1 and no scrolling.
    if (partner_id && n > 0) {
        for (int64_t i = 1; i <= n; ++i)
            if (!(*equip_array)[i - 1].isRole && (*equip_array)[i - 1].id == *partner_id) {
                target = i;
                targetPage = (i - 1) / one_page_num + 1;
                break;
            }
    }
    const int64_t last = std::max(targetPage, cur_page);
    while (cur_page < last && cur_page < pages_num)
        createOnePageItem();
    if (partner_id && target > 0) {
        // shownCount counts the pages asked for, not the rows built so far, so the percentage is
        // known at once: position 9 of 14 gives 64.3, rounded up to 65.
        const double built = static_cast<double>(shownCount());
        const double percent = std::ceil(static_cast<double>(target) / built * 100);
        const std::weak_ptr<FateStoneListView> weak = weak_from_this();
        common::delayRun(scroll_view, kScrollDelay, [weak, percent] {
            if (const auto self = weak.lock())
                self->scroll_view->scrollToPercentVertical(percent, kScrollTime, true);
        });
    }
    // The wish can be dropped here because each queued entry already carries its own copy of the
    // id.
    partner_id.reset();
}

// Queues the next page and returns before any of its rows exist. Once the last page has been asked
// for, further calls do nothing.
void FateStoneListView::createOnePageItem() {
    if (!equip_array || cur_page >= pages_num) return;
    ++cur_page;
    const auto n = static_cast<int64_t>(equip_array->size());
    // Page 2 covers indices 8 to 14; the minimum with n cuts a short last page.
    for (int64_t i = (cur_page - 1) * one_page_num + 1; i <= std::min(n, cur_page * one_page_num);
         ++i)
        queue_.push_back({i, partner_id});
    adjustPagesPos();
    // A running builder also picks up the entries just added, so a second schedule would build two
    // rows a frame.
    if (builder_ || queue_.empty()) return;
    // One item a frame: a page asked from a touch or a scroll costs that frame nothing.
    builder_ = root_wnd->scheduleUpdate(common::bindAlive(this, [](FateStoneListView& self) {
        common::runMethod({self.weak_from_this(), {}}, "FateStoneListView.buildNext",
                          [&self] { self.buildNext(); });
    }));
}

void FateStoneListView::buildNext() {
    // Reached when the queue was emptied between two updates, for example by loading an empty
    // list. Zeroing builder_ lets createOnePageItem schedule again.
    if (queue_.empty() || !equip_array) {
        if (builder_) root_wnd->unschedule(builder_);
        builder_ = 0;
        return;
    }
    const Pending p = queue_.front();
    queue_.pop_front();
    if (p.index < 1 || p.index > static_cast<int64_t>(equip_array->size())) return;
    const FateStoneWearer& entry = (*equip_array)[p.index - 1];
    // operator[] adds an empty slot for a new index, while a row left from an earlier list is
    // found and refilled. References into a std::map stay valid when other rows are added.
    std::shared_ptr<FateStoneListItem>& item = item_list[p.index];
    if (!item) {
        item = FateStoneListItem::create();
        scroll_view->addChild(item->getRoot(), 1);
    }
    item->getRoot()->setVisible(true);
    setItemData(*item, entry);
    const std::weak_ptr<FateStoneListView> weak = weak_from_this();
    item->addCallBack([weak](FateStoneListItem& it) {
        if (const auto self = weak.lock()) self->__clickCallBack(&it, it.partner_vo, it.isRole);
    });
    // A wanted partner decides alone when the page was asked for with one. Otherwise the current
    // selection stands, and with none the first row is taken. setScrollViewData clears the
    // selection, so a plain load selects row 1.
    bool select = false;
    if (p.select)
        select = !entry.isRole && entry.id == *p.select;
    else if (pre_select_item)
        select = pre_select_item == item.get();
    else
        select = p.index == 1;
    // Places the new row before the callback runs, so a listener finds it in position.
    adjustPagesPos();
    if (select) __clickCallBack(item.get(), entry.vo, entry.isRole);
    if (queue_.empty()) {
        root_wnd->unschedule(builder_);
        builder_ = 0;
    }
}

void FateStoneListView::setItemData(FateStoneListItem& item, const FateStoneWearer& entry) {
    if (entry.isRole)
        item.setPlayerVo(entry.vo);
    else
        item.setDataVo(entry.vo);
}

// The old row is cleared before the new one is marked, so choosing the same row again leaves it
// highlighted. The callback fires in that case too, and a null item just clears the selection.
void FateStoneListView::__clickCallBack(FateStoneListItem* item, const Value& record, bool role) {
    if (pre_select_item) pre_select_item->setSelected(false);
    pre_select_item = item;
    if (item) item->setSelected(true);
    if (click_call_back) click_call_back(item, record, role);
}

// Entries covered by the pages asked for, capped at the list size: 10 entries with 2 pages give
// 10, not 14.
int64_t FateStoneListView::shownCount() const {
    if (!equip_array) return 0;
    return std::min(static_cast<int64_t>(equip_array->size()), cur_page * one_page_num);
}

// Sizes the container for all pages asked for, so rows still in the queue already have their
// space. Seven entries need 7 * 90 + 24 = 654, and a shorter column is stretched to the view
// height.
void FateStoneListView::adjustPagesPos() {
    const engine::Size view = scroll_view->getContentSize();
    const double content =
        std::max(view.height, static_cast<double>(shownCount()) * kItemStep + 4 + kRoleGap - 4);
    scroll_view->setInnerContainerSize({view.width, content});
    // Rows hang by their top edge and are placed downwards in the map's index order. With a
    // content height of 654, row 1 is at 654, the divider at 552 and row 2 at 540.
    double y = content;
    for (const auto& [index, item] : item_list) {
        item->getRoot()->setPosition(view.width / 2, y);
        y -= kItemStep;
        if (index == 1) {
            y -= kRoleGap / 2;
            line_left->setPosition(view.width / 2, y);
            line_right->setPosition(view.width / 2, y);
            y -= kRoleGap / 2;
        }
    }
    checkUnvisible();
}

void FateStoneListView::onScrollBottom() {
    // While the guard is up, reaching the bottom only starts another timer to lower it; the page
    // has to be asked for by a later event.
    if (isScrolling) {
        const std::weak_ptr<FateStoneListView> weak = weak_from_this();
        common::delayRun(root_wnd, kGuardTime, [weak] {
            if (const auto self = weak.lock()) self->isScrolling = false;
        });
        return;
    }
    createOnePageItem();
}

// Redraws the built rows from the stored list without loading it again, skipping rows beyond its
// end.
void FateStoneListView::updatePagesEquip() {
    if (!equip_array) return;
    for (const auto& [index, item] : item_list) {
        if (index > static_cast<int64_t>(equip_array->size())) continue;
        item->getRoot()->setVisible(true);
        setItemData(*item, (*equip_array)[index - 1]);
    }
    // The rows are refreshed first, so the repeated click hands the listener the current record.
    // With nothing selected, the lowest built row is chosen.
    FateStoneListItem* again = pre_select_item;
    if (!again && !item_list.empty()) again = item_list.begin()->second.get();
    if (again) __clickCallBack(again, again->partner_vo, again->isRole);
}

// Like updatePagesEquip but without showing rows or firing the callback, so listeners are not
// told.
void FateStoneListView::onlyUpdatePagesInfo() {
    if (!equip_array) return;
    for (const auto& [index, item] : item_list)
        if (index <= static_cast<int64_t>(equip_array->size()))
            setItemData(*item, (*equip_array)[index - 1]);
}

// id is ignored for the role. A partner record without an id falls back to -1, so it cannot match
// an event whose id fell back to 0. The power is read from the row's own record, not from the
// event.
void FateStoneListView::updateFateStoneItem(bool role, int64_t id) {
    for (const auto& [index, item] : item_list) {
        const bool hit =
            role ? item->isRole : (!item->isRole && item->partner_vo["id"].toInt(-1) == id);
        if (hit) item->updateSoulQualityList(item->isRole, item->partner_vo);
    }
}

// The role row is skipped even if its id equals the partner's. A match runs the click callback
// just as a touch does.
bool FateStoneListView::selectPartner(int64_t id) {
    for (const auto& [index, item] : item_list)
        if (!item->isRole && item->partner_vo["id"].toInt(-1) == id) {
            __clickCallBack(item.get(), item->partner_vo, false);
            return true;
        }
    return false;
}

void FateStoneListView::clearItemList() {
    for (const auto& [index, item] : item_list) {
        item->setSelected(false);
        item->getRoot()->setVisible(false);
    }
}

// Hides rows well outside the view. Rows beyond the end of the list are passed over, so those
// hidden by clearItemList stay hidden.
void FateStoneListView::checkUnvisible() {
    const double viewHeight = scroll_view->getContentSize().height;
    const double innerY = scroll_view->getInnerContainerPosition().y;
    for (const auto& [index, item] : item_list) {
        if (!equip_array || index > static_cast<int64_t>(equip_array->size())) continue;
        // Converts the row's top edge to view coordinates, with a margin of one step on both
        // sides. In a view 600 high with the container at -54, a row at 654 comes to 600 and is
        // shown; from 690 up it is hidden.
        const double y = item->getRoot()->getPosition().y + innerY;
        item->getRoot()->setVisible(y > -kItemStep && y < viewHeight + kItemStep);
    }
}

// Stops the builder and both event bindings before the rows go, and zeroes the handles so that the
// destructor does not unbind again.
void FateStoneListView::DeleteMe() {
    if (builder_ && root_wnd) root_wnd->unschedule(builder_);
    builder_ = 0;
    queue_.clear();
    if (partner_power_evt) services::GlobalEvent::getInstance().UnBind(partner_power_evt);
    partner_power_evt = 0;
    if (role_power_evt)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_power_evt);
    role_power_evt = 0;
    // pre_select_item is a bare pointer to a row owned by item_list. Rows are dropped only here,
    // so it must be cleared along with them.
    item_list.clear();
    pre_select_item = nullptr;
    if (root_wnd) root_wnd->removeFromParent();
}

}  // namespace game
