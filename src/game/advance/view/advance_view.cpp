/*
 * Builds the guide window: folding menu items on the left, built from GuideData, and leaf rows on
 * the right for the chosen sub-entry. Items and window talk through the Select_Menue event: an
 * item fires kind 1 when touched, so the window folds the other items, and kind 2 with a leaf list
 * and a key, so the window refills its rows. Sub-entries and leaves above the role's level are
 * left out. Items, buttons and new rows are made step by step on timers, so callbacks hold weak
 * pointers and a serial number stops row chains that are out of date.
 */
#include "game/advance/view/advance_view.h"

#include <algorithm>
#include <cstdio>

#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/screen_root.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "game/advance/advance_ctrl.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

// Window: a panel 13 above the screen's middle holding a menu box and a rows box.
constexpr double kPanelWidth = 555;
// The boxes take 18 + 447 = 465 of this height, which leaves 56 at the top for the title image and
// the close button.
constexpr double kPanelHeight = 521;
constexpr double kPanelRaise = 13;
constexpr double kLeftBoxWidth = 214;
constexpr double kRightBoxWidth = 313;
constexpr double kBoxHeight = 447;
constexpr double kBoxX = 12;
constexpr double kBoxY = 18;
// The boxes fill the panel evenly: 12 + 214 + 4 + 313 = 543, so the right margin is 555 - 543 =
// 12, the same as kBoxX.
constexpr double kBoxGap = 4;
constexpr double kMenuWidth = 209;
constexpr double kMenuHeight = 433;
constexpr double kRowsWidth = 308;
constexpr double kCloseInset = 15;
// Menu item: the image "btn7" with icon, title word image and arrow; the sub-list under it.
constexpr double kItemHeight = 60;
constexpr double kIconX = 36;
constexpr double kTitleX = 110;
constexpr double kArrowX = 180;
constexpr double kSubWidth = 200;
// This is four and a half button steps of 50, so an item with five or more open sub-entries has to
// scroll.
constexpr double kSubMaxHeight = 225;
// A step is the button height of 45 plus 5 of space; innerHeight, subHeight and the button
// positions all count in this step.
constexpr double kButtonStep = 50;
constexpr double kButtonWidth = 191;
constexpr double kButtonHeight = 45;
constexpr double kButtonX = 5;
constexpr double kButtonFont = 20;
constexpr int64_t kButtonColour = 302;
// Leaf row: background "bg_16", the head frame at its left, the name centred in the rest.
constexpr double kHeadX = 45;
// Width kept for the head, twice kHeadX. The name is centred in what remains: 90 + (237 - 90) / 2
// = 163.5.
constexpr double kHeadWidth = 90;
constexpr double kOrnamentScale = 0.47;
constexpr double kRowFont = 20;
constexpr int64_t kRowColour = 5;
constexpr double kTipsInset = 20;
constexpr double kTipsFont = 20;
constexpr double kTipsSeconds = 5;
constexpr double kPressedScale = 1.05;
// Very nearly centres a row in the list, since (308 - 237) / 2 is 35.5.
constexpr double kRowX = 35;

// The level is asked for at each use and not kept. Leaves are therefore filtered when they are
// shown, while an item's sub-entries are filtered once, in initData.
int64_t roleLev() {
    return common::GameData::getInstance().getRoleLev();
}

// Names a leaf list so that showUnits can tell whether it is already on screen. The button index
// counts from 0 but is written from 1: top 3 with button 0 gives "m3_1", and top 3 without a
// button gives "m3". Two 64-bit numbers and the extra characters fit well within the 64 bytes.
std::string keyOf(int64_t top, std::optional<size_t> button) {
    char buf[64];
    if (button)
        std::snprintf(buf, sizeof buf, "m%lld_%zu", static_cast<long long>(top), *button + 1);
    else
        std::snprintf(buf, sizeof buf, "m%lld", static_cast<long long>(top));
    return buf;
}

}  // namespace

// ---- the leaf row

std::shared_ptr<AdvanceUnit> AdvanceUnit::New(const engine::NodePtr& parent) {
    // The shared pointer must exist before build runs, because build calls shared_from_this, which
    // throws on an object that no shared pointer owns. With a null parent the row is built but
    // left unattached.
    auto unit = std::make_shared<AdvanceUnit>();
    unit->build();
    if (parent) parent->addChild(unit->root);
    return unit;
}

void AdvanceUnit::build() {
    root = engine::Layout::create();
    root->setName("advance_unit");
    root->setContentSize({kWidth, kHeight});
    root->setBackGroundImage(PathTool::getBgRes("bg_16"));
    root->setTouchEnabled(true);
    common::keepAliveWith(root, shared_from_this());
    // The listeners sit on nodes that the unit itself holds, so a strong pointer in them would
    // form a cycle and keep both alive.
    const std::weak_ptr<AdvanceUnit> weak = weak_from_this();
    auto frame = common::createImage(root, PathTool::getBgRes("qualitycell1"), kHeadX, kHeight / 2);
    frame->setName("head");
    head = frame;
    // The icon stands inside the frame, so it grows with it while pressed.
    head_icon = common::createImage(frame, "", frame->getContentSize().width / 2,
                                    frame->getContentSize().height / 2);
    head_icon->setName("head_icon");
    auto ornament = common::createImage(root, PathTool::getBgRes("bg_15"), kWidth / 2, 0);
    ornament->setName("ornament");
    ornament->setScale(kOrnamentScale);
    name = common::createLabel2(kRowFont, kRowColour, {}, kHeadWidth + (kWidth - kHeadWidth) / 2,
                                kHeight / 2, "", root);
    name->setAnchorPoint({0.5, 0.5});
    name->setName("name");
    root->addTouchEventListener([weak](engine::Widget*, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!self) return;
        using T = engine::Widget::TouchEventType;
        if (t == T::BEGAN) self->head->setScale(kPressedScale);
        // A cancelled touch must restore the size too, or the head would stay enlarged after the
        // finger slides away. The jump itself happens on ENDED alone.
        if (t == T::ENDED || t == T::CANCELED) self->head->setScale(1);
        if (t == T::ENDED) self->onTouch();
    });
    auto tips = common::createImage(root, PathTool::getCommonRes("wenhao1"), kWidth - kTipsInset,
                                    kHeight - kTipsInset);
    tips->setName("tips_btn");
    tips->setTouchEnabled(true);
    tips->addTouchEventListener([weak](engine::Widget* w, engine::Widget::TouchEventType t) {
        auto self = weak.lock();
        if (!self) return;
        using T = engine::Widget::TouchEventType;
        // The tip is shown when the finger goes down, at that point, and is hidden when the touch
        // ends or is cancelled.
        if (t == T::BEGAN)
            self->onTips(w->getTouchBeganPosition());
        else if (t == T::ENDED || t == T::CANCELED)
            common::CommonTipsManager::getInstance().hideTips();
    });
}

// Fills a new row or a reused one. The whole leaf is kept because onTouch and onTips read link_id
// and tips from it later, so a reused row acts on its new leaf at once.
void AdvanceUnit::setData(const Value& leaf) {
    dataObj = leaf;
    name->setString(leaf["mulu_name"].toText());
    const std::string res = leaf["icon_res"].toText();
    // A reused row often gets the same icon again, and then the image is left alone. The
    // remembered name starts empty, so a new row whose leaf has an empty icon name loads nothing.
    if (res != _head_res) {
        _head_res = res;
        // The cast is unchecked: head_icon is declared as a plain node and has to remain the image
        // made in build.
        common::updateImage(std::static_pointer_cast<engine::ImageView>(head_icon),
                            PathTool::getImage("tisheng", res));
    }
}

void AdvanceUnit::onTouch() {
    AdvanceCtrl::getInstance().openTarget(dataObj["link_id"].toInt(0));
}

void AdvanceUnit::onTips(const engine::Vec2& at) {
    common::CommonTipsManager::getInstance().showCommonTipsII(dataObj["tips"].toText(), at,
                                                              kTipsFont, kTipsSeconds);
}

// ---- the folding item

std::shared_ptr<AdvanceItem> AdvanceItem::New(int64_t position) {
    // The position counts from 1, as in GuideData. It becomes the item's id, which identifies it
    // in kind 1 events and forms the first part of its list keys.
    auto item = std::make_shared<AdvanceItem>();
    item->id = position;
    item->build();
    return item;
}

void AdvanceItem::build() {
    root = engine::Layout::create();
    root->setName("advance_item_" + std::to_string(id));
    root->setContentSize({kMenuWidth, kItemHeight + gap});
    common::keepAliveWith(root, shared_from_this());
    auto image =
        common::createLayout(root, 0, gap, engine::Size{kMenuWidth, kItemHeight}, {}, {}, true);
    image->setName("item_image");
    image->setBackGroundImage(PathTool::getBtnRes("btn7"));
    auto light =
        common::createImage(image, PathTool::getBtnRes("btn6"), kMenuWidth / 2, kItemHeight / 2);
    light->setName("highlight");
    light->setVisible(false);
    auto arrow =
        common::createImage(image, PathTool::getCommonRes("arrow6"), kArrowX, kItemHeight / 2);
    arrow->setName("arrow");
    const std::weak_ptr<AdvanceItem> weak = weak_from_this();
    common::handleTouchEnded(image, [weak](engine::Widget*) {
        auto self = weak.lock();
        if (!self) return;
        // The item changes its own state before it fires, so when the window handles kind 1 it can
        // read the new height. The id lets the window skip this item while folding the others. The
        // event goes out on folding as well, because the items below have to move up.
        self->setSelected(!self->is_selected);
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(1), Value(self->id), Value()});
    });
    // The sub-list scrolls without bounce once its buttons pass its most height.
    sub_list = common::createScrollView(kSubWidth, 0, 0, 0, root);
    sub_list->setBounceEnabled(false);
    sub_list->setName("sub_list");
    sub_list->setVisible(false);
}

// Meant to run once per item, after New: each call adds another icon and title image, and buttons
// already made are not rebuilt from the new list.
void AdvanceItem::initData(const Value& topEntry) {
    if (auto image = root->getChildByName("item_image")) {
        auto icon =
            common::createImage(image, PathTool::getImage("tisheng", topEntry["icon_res"].toText()),
                                kIconX, kItemHeight / 2);
        icon->setName("icon");
        auto title = common::createImage(image, PathTool::getTxtRes(topEntry["name_res"].toText()),
                                         kTitleX, kItemHeight / 2);
        title->setName("title");
    }
    menue_data = topEntry["content"];
    open_list.clear();
    three_data = Value();
    const int64_t lev = roleLev();
    // Index 0 holds leaves that belong to the top entry itself, without a button. The numbered
    // sub-entries start at 1, which is why the loop below does not touch index 0.
    if (menue_data.isTable() && menue_data[0].isTable()) three_data = menue_data[0]["content"];
    for (int64_t i = 1; menue_data.isTable() && i <= menue_data.size(); ++i) {
        // Keeps the table order but drops locked sub-entries, so indices into open_list and
        // button_list match each other and may differ from the table's positions.
        if (menue_data[i]["open_lev"].toInt(0) <= lev) open_list.push_back(menue_data[i]);
    }
}

// Height the window must reserve. Folded it is 60 + 6 = 66; open with three buttons it is 66 + 150
// = 216, and with six it is 66 + 225 = 291.
double AdvanceItem::height() const {
    return kItemHeight + gap + (is_selected ? subHeight() : 0);
}

// Folds or opens the item and resizes its root; the window's layoutMenu must run afterwards to
// move the neighbours. Folding returns before any event is fired, so the window can fold items
// from inside its own event handler without setting off another round.
void AdvanceItem::setSelected(bool flag) {
    is_selected = flag;
    sub_list->setVisible(flag);
    if (auto image = root->getChildByName("item_image")) {
        if (auto light = image->getChildByName("highlight")) light->setVisible(flag);
        if (auto arrow = image->getChildByName("arrow")) arrow->setScaleY(flag ? -1 : 1);
    }
    if (!flag) {
        // Forgetting the choice lets the next opening pick the first button again; otherwise
        // chooseButton would take it for a repeat and return early.
        select_id.reset();
        root->setContentSize({kMenuWidth, height()});
        // Folded, the item is its image over the gap again.
        if (auto image = root->getChildByName("item_image")) image->setPositionY(gap);
        return;
    }
    // Shows the top entry's own leaves under the key without a button part. If there are buttons
    // too, choosing the first one then replaces this list.
    if (three_data.isTable())
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(2), three_data, Value(keyOf(id, {}))});
    if (!buttons_made) {
        // The buttons come one per frame; the first is chosen as soon as it exists.
        buttons_made = true;
        const std::weak_ptr<AdvanceItem> weak = weak_from_this();
        // With no open sub-entries no timer is started, and the item opens with a sub-list of
        // height 0.
        if (!open_list.empty())
            button_timer = sub_list->scheduleUpdate([weak](double) {
                if (auto self = weak.lock()) self->makeNextButton();
            });
    }
    const double h = subHeight();
    sub_list->setContentSize({kSubWidth, h});
    sub_list->setInnerContainerSize({kSubWidth, innerHeight()});
    root->setContentSize({kMenuWidth, height()});
    // Coordinates run upwards from the root's bottom, so the image has to rise to make room for
    // the sub-list below it. With three buttons the list covers 0 to 150, the gap 150 to 156 and
    // the image 156 to 216.
    root->getChildByName("item_image")->setPositionY(gap + h);
    // On the first opening no button exists yet, and makeNextButton makes this choice instead. On
    // later openings it is made here.
    if (!button_list.empty()) chooseButton(0);
}

// Full height of all the buttons, without the cap in subHeight. Six buttons need 300 while 225 is
// visible, and the difference is what scrolls.
double AdvanceItem::innerHeight() const {
    return kButtonStep * static_cast<double>(open_list.size());
}

double AdvanceItem::subHeight() const {
    return std::min(kButtonStep * static_cast<double>(open_list.size()), kSubMaxHeight);
}

void AdvanceItem::makeNextButton() {
    // The number of buttons made so far is also the index of the next one, so no separate counter
    // is needed.
    const size_t i = button_list.size();
    if (i >= open_list.size()) {
        sub_list->unschedule(button_timer);
        button_timer = 0;
        return;
    }
    auto b = common::createLayout(sub_list, kButtonX, 0, engine::Size{kButtonWidth, kButtonHeight},
                                  {}, {}, true);
    b->setName("sub_" + std::to_string(i + 1));
    b->setBackGroundImage(PathTool::getBgRes("bg_9_1"));
    common::createLabel2(kButtonFont, kButtonColour, {}, kButtonWidth / 2, kButtonHeight / 2,
                         open_list[i]["mulu_name"].toText(), b)
        ->setAnchorPoint({0.5, 0.5});
    auto frame = common::createSizedImage(
        b, PathTool::getBgRes("bg_9"), {kButtonWidth, kButtonHeight}, kButtonWidth / 2,
        kButtonHeight / 2, {0.5, 0.5}, common::SizedFill::Stretch);
    frame->setName("frame");
    frame->setVisible(false);
    const std::weak_ptr<AdvanceItem> weak = weak_from_this();
    common::handleTouchEnded(b, [weak, i](engine::Widget*) {
        if (auto self = weak.lock()) self->chooseButton(i);
    });
    // Placed from the final number of buttons, so those already made need not move as more arrive.
    // With three, the first stands at 150 - 50 + 5 = 105 and the last at 5.
    b->setPosition({kButtonX, innerHeight() - kButtonStep * static_cast<double>(i + 1) +
                                  (kButtonStep - kButtonHeight)});
    button_list.push_back(b);
    // The item may have been folded again before its first button came. Choosing it then would
    // change the rows for a closed item, so the choice waits for the next opening.
    if (i == 0 && is_selected) chooseButton(0);
    // Stops the timer along with the last button, which saves an empty call in the next frame.
    if (button_list.size() == open_list.size()) {
        sub_list->unschedule(button_timer);
        button_timer = 0;
    }
}

void AdvanceItem::chooseButton(size_t index) {
    // Ignores a button that is not made yet and a second touch on the chosen one. After a fold
    // select_id is empty and equals no index, so every existing button can be chosen.
    if (index >= button_list.size() || select_id == index) return;
    select_id = index;
    for (size_t i = 0; i < button_list.size(); ++i) {
        if (auto f = button_list[i]->getChildByName("frame")) f->setVisible(i == index);
    }
    // The key carries the button number, so two sub-entries of one item count as different lists
    // in showUnits.
    const Value& leaves = open_list[index]["content"];
    if (leaves.isTable())
        services::GlobalEvent::getInstance().Fire(AdvanceEvent::Select_Menue,
                                                  {Value(2), leaves, Value(keyOf(id, index))});
}

// ---- the window

std::shared_ptr<AdvanceView> AdvanceView::New() {
    // The window has to be owned by a shared pointer, since createRootWnd passes weak_from_this to
    // its callbacks; without an owner they would find nothing to lock and do nothing.
    return std::make_shared<AdvanceView>();
}

AdvanceView::AdvanceView() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

void AdvanceView::createRootWnd() {
    const auto& g = common::GlobalConstants::getInstance();
    auto root = common::ScreenRoot::create(128);
    root->setName("AdvanceView");
    const std::weak_ptr<AdvanceView> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    root_wnd = root;
    auto panel =
        common::createLayout(root, g.SCREEN_SIZE.width / 2, g.SCREEN_SIZE.height / 2 + kPanelRaise,
                             engine::Size{kPanelWidth, kPanelHeight}, 0.5, 0.5, true);
    panel->setName("panel");
    panel->setBackGroundImage(PathTool::getBgRes("bg_13"));
    common::createImage(panel, PathTool::getBgRes("bg_3"), 0, kPanelHeight, {0, 1})
        ->setName("corner");
    common::createImage(panel, PathTool::getBgRes("bg_jianbian_520w"), kPanelWidth / 2,
                        kPanelHeight, {0.5, 1})
        ->setName("top_gradient");
    auto bottom = common::createImage(panel, PathTool::getBgRes("bg_jianbian_520w"),
                                      kPanelWidth / 2, 0, {0.5, 1});
    bottom->setName("bottom_gradient");
    // The image hangs down from its top edge at y 0, which would put it below the panel. Flipping
    // it about that edge turns it up into the panel, as a mirror of the top gradient.
    bottom->setScaleY(-1);
    common::createImage(panel, PathTool::getTxtRes("tisheng"), kBoxX, kPanelHeight - kBoxX, {0, 1})
        ->setName("title");
    auto left_box =
        common::createLayout(panel, kBoxX, kBoxY, engine::Size{kLeftBoxWidth, kBoxHeight});
    left_box->setName("left_box");
    left_box->setBackGroundImage(PathTool::getBgRes("bg_24"));
    // 12 + 214 + 4 = 230. The scroll views are then centred in their boxes; the rows, for example,
    // start at 230 + (313 - 308) / 2 = 232.5.
    const double right_x = kBoxX + kLeftBoxWidth + kBoxGap;
    auto right_box =
        common::createLayout(panel, right_x, kBoxY, engine::Size{kRightBoxWidth, kBoxHeight});
    right_box->setName("right_box");
    right_box->setBackGroundImage(PathTool::getBgRes("bg_24"));
    auto close_btn = common::createImage(panel, PathTool::getCommonRes("close_btn"),
                                         kPanelWidth - kCloseInset, kPanelHeight - kCloseInset);
    close_btn->setName("close_btn");
    close_btn->setTouchEnabled(true);
    common::handleTouchEnded(close_btn, [weak](engine::Widget*) {
        if (auto self = weak.lock()) self->close();
    });
    menu =
        common::createScrollView(kMenuWidth, kMenuHeight, kBoxX + (kLeftBoxWidth - kMenuWidth) / 2,
                                 kBoxY + (kBoxHeight - kMenuHeight) / 2, panel);
    menu->setName("menu");
    menu->setBounceEnabled(false);
    rows = common::createScrollView(kRowsWidth, kListHeight,
                                    right_x + (kRightBoxWidth - kRowsWidth) / 2,
                                    kBoxY + (kBoxHeight - kListHeight) / 2, panel);
    rows->setBounceEnabled(true);
    rows->setName("rows");

    // Clears what an earlier build may have left. The key matters most: if it still held the
    // opening key, showUnits would return at once and the rows would stay empty.
    items.clear();
    units.clear();
    _pool.clear();
    _keys.clear();
    const Value guide = config::worldTable("GuideData");
    guide_data = guide;
    layoutMenu();
    // One menu item every sixtieth of a second, in table order.
    if (guide.isTable() && guide.size() > 0)
        menu->schedule(
            [weak](double) {
                if (auto self = weak.lock()) self->addNextItem();
            },
            kItemInterval, static_cast<unsigned>(guide.size()));
    // The handle is kept because closeCallback needs it to unbind. Kind 1 folds the items other
    // than the sender, kind 2 refills the rows, and both lay out the menu again because item
    // heights may have changed.
    first_event = services::GlobalEvent::getInstance().Bind(
        AdvanceEvent::Select_Menue, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.empty()) return;
            if (a[0].toInt(0) == 1) {
                const int64_t pos = a.size() > 1 ? a[1].toInt(0) : 0;
                for (const auto& item : self->items) {
                    if (item->getId() != pos && item->getSelected()) item->setSelected(false);
                }
                self->layoutMenu();
            } else if (a[0].toInt(0) == 2 && a.size() > 2) {
                self->showUnits(a[1], a[2].toText());
                self->layoutMenu();
            }
        });
    // Until something is touched, the rows show the leaves of the first sub-entry of the first top
    // entry, while its menu item stays folded. The opening key matches no key from keyOf, so
    // touching that item later loads the list under its own key.
    const Value first = guide[1]["content"][1]["content"];
    showUnits(first, kOpeningKey);
}

void AdvanceView::addNextItem() {
    // The number of items made so far gives the next table position, counted from 1. The check
    // below makes a timer tick after the last entry, or after the menu is released, do nothing.
    const auto next = static_cast<int64_t>(items.size()) + 1;
    if (!menu || !guide_data.isTable() || next > guide_data.size()) return;
    auto item = AdvanceItem::New(next);
    item->initData(guide_data[next]);
    menu->addChild(item->root);
    items.push_back(item);
    layoutMenu();
}

// Stacks the items from the top down, using their current heights. The inner height is at least
// that of the menu, so a short list hangs from the top: two folded items of 66 stand at 433 - 66 =
// 367 and at 301.
void AdvanceView::layoutMenu() {
    double total = 0;
    for (const auto& item : items)
        total += item->height();
    const double h = std::max(total, kMenuHeight);
    menu->setInnerContainerSize({kMenuWidth, h});
    double y = h;
    for (const auto& item : items) {
        y -= item->height();
        item->root->setPosition({0, y});
    }
}

// Replaces the rows with the leaves of the list that the role's level allows. The same key again
// leaves the rows as they are, so a key must stand for one list. A value that is not a table
// empties the rows.
void AdvanceView::showUnits(const Value& list, const std::string& key) {
    if (key == _keys) return;
    _keys = key;
    data_set.clear();
    const int64_t lev = roleLev();
    for (int64_t i = 1; list.isTable() && i <= list.size(); ++i) {
        if (list[i]["open_lev"].toInt(0) <= lev) data_set.push_back(list[i]);
    }
    for (const auto& u : units) {
        u->root->setVisible(false);
        // Old rows are hidden and kept for reuse, still attached to the scroll view; makeNext
        // takes from here before it creates any.
        _pool.push_back(u);
    }
    units.clear();
    // A chain of delayed makeNext calls for the previous list may still be waiting. Stopping the
    // actions drops it, and the new serial makes any call carrying the old number end without
    // adding rows.
    ++serial;
    if (rows) rows->stopAllActions();
    _start_id = 0;
    makeNext(serial);
}

// Pooled rows are filled at once in the loop, while each newly created row is followed by a pause
// of 0.1 seconds. With five pooled rows and eight leaves, six rows appear immediately, the seventh
// after 0.1 seconds and the eighth after 0.2.
void AdvanceView::makeNext(int64_t mine) {
    while (mine == serial && _start_id < data_set.size()) {
        std::shared_ptr<AdvanceUnit> unit;
        const bool reused = !_pool.empty();
        if (reused) {
            unit = _pool.back();
            _pool.pop_back();
            unit->root->setVisible(true);
        } else {
            unit = AdvanceUnit::New(rows);
        }
        unit->setData(data_set[_start_id++]);
        units.push_back(unit);
        // Runs after every added row, because the inner height grows with the count and positions
        // are measured from the bottom. It also places pooled rows correctly whatever order they
        // come out in.
        layoutRows();
        if (reused) continue;
        const std::weak_ptr<AdvanceView> weak = weak_from_this();
        rows->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kNewRowDelay), engine::CallFunc::create([weak, mine] {
                 if (auto self = weak.lock()) self->makeNext(mine);
             })}));
        return;
    }
}

void AdvanceView::layoutRows() {
    // The list is at least as high as its view, so few rows stay at the top. Six rows give 504,
    // with the first at 420 and the last at 0; three rows give 443, with the first at 359.
    const double h = std::max(kListHeight, kRowStep * static_cast<double>(units.size()));
    rows->setInnerContainerSize({kRowsWidth, h});
    for (size_t i = 0; i < units.size(); ++i)
        units[i]->root->setPosition({kRowX, h - kRowStep * static_cast<double>(i + 1)});
}

void AdvanceView::closeCallback() {
    if (first_event) services::GlobalEvent::getInstance().UnBind(first_event);
    first_event = 0;
    // Has to change before the rows pointer is released: a delayed makeNext that still finds the
    // window alive then stops at its serial check and does not use the empty pointer.
    ++serial;
    items.clear();
    units.clear();
    _pool.clear();
    _keys.clear();
    data_set.clear();
    guide_data = Value();
    menu.reset();
    rows.reset();
}

}  // namespace game
