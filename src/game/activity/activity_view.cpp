/*
 * Keeps the bar's icons in one list and places them under two roots, one at each top corner.
 * iconHandler() adds, updates or drops an icon and then runs layout(), which sorts the list,
 * splits it into fixed and right-hand icons and stores a home position in each. manageShowIcons()
 * slides the right-hand icons between those homes and the fold button, and foldDone() ends the
 * toggle and fires the change event. build() makes the roots without a parent, and open() later
 * hands them to the ui layer.
 */
#include "game/activity/activity_view.h"

#include <algorithm>

#include "common/alive_binding.h"
#include "common/common_background.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "game/activity/activity_const.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_events.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// Gaps of the two roots from the screen's corners, scaled with the bar.
constexpr double kRightInset = 120;
constexpr double kRightTop = 16;
constexpr double kContainerX = -32;
constexpr double kStaticLeft = 90;
constexpr double kStaticTop = 110;
constexpr double kFoldSize = 58;
constexpr double kRowY = -7;
constexpr double kSecondRowShift = 180;
constexpr double kStaticY = -10;
constexpr double kFoldBase = 0.1;
constexpr int kNoMoveZ = 10;

// Null for an icon that hides when the rows fold; otherwise points to the column the icon takes
// when it is laid out in the folded bar.
const int64_t* noMoveSlot(const std::string& name) {
    return ActivityContants::lookup(ActivityContants::RU_NO_MOVE, name);
}

// The bar is drawn for the design height, which every screen has: it takes the screen's rate up
// to 1, so a wider screen keeps the 16:9 bar at its corners (at the rate the rows ran off the
// bottom and the fixed column into the screen's middle band), and a narrower one shrinks it
// whole, its gaps from the corners with it (unscaled they pushed the fixed column onto the
// second right-hand row).
double barScale() {
    return std::min(common::GlobalConstants::getInstance().SCALE_RATE, 1.0);
}

}  // namespace

ActivityView::ActivityView(ActivityCtrl* owner) : ctrl(owner) {}

std::shared_ptr<ActivityView> ActivityView::New(ActivityCtrl* ctrl) {
    auto view = std::make_shared<ActivityView>(ctrl);
    // Kept out of the constructor: the object has no shared owner until make_shared returns, and
    // build() binds a handler that refers to it weakly.
    view->build();
    return view;
}

void ActivityView::build() {
    const auto& g = common::GlobalConstants::getInstance();
    const double scale = barScale();
    rightRoot_ = engine::Node::create();
    rightRoot_->setName("activity_right");
    rightRoot_->setScale(scale);
    // The gaps shrink with the bar: at a scale of 0.8 the root sits 96 from the right edge and
    // 12.8 below the top.
    rightRoot_->setPosition(g.SCREEN_RIGHT_X - kRightInset * scale,
                            g.SCREEN_SIZE.height - kRightTop * scale);
    rightRoot_->retain();  // held until open() gives it its layer
    container_ = engine::Node::create();
    container_->setName("icons");
    container_->setPosition(kContainerX, 0);
    rightRoot_->addChild(container_);

    foldBtn_ = engine::Button::create(common::PathTool::getImage("activity", "fold_btn"));
    foldBtn_->setName("fold_btn");
    foldBtn_->ignoreContentAdaptWithSize(false);
    foldBtn_->setContentSize({kFoldSize, kFoldSize});
    foldBtn_->setAnchorPoint({0, 1});
    foldBtn_->setPosition(0, kRowY);
    rightRoot_->addChild(foldBtn_);
    arrow_ = common::createSprite(common::PathTool::getImage("activity", "fold_arrow"),
                                  kFoldSize / 2, kFoldSize / 2, foldBtn_);
    arrow_->setName("arrow");
    arrow_->setScaleX(-1);  // mirrored while the rows are unfolded
    foldBtn_->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            using T = engine::Widget::TouchEventType;
            // The sign of the x scale shows the fold state, so the press zoom has to carry it
            // along or the arrow would flip under the finger.
            const double mirror = isOpen ? -1 : 1;
            if (t == T::BEGAN) arrow_->setScale(1.1 * mirror, 1.1);
            if (t == T::ENDED || t == T::CANCELED) arrow_->setScale(mirror, 1);
            // Comes last because it flips isOpen and sets the arrow's direction anew; restoring
            // the scale afterwards with the old mirror would turn the arrow back.
            if (t == T::ENDED) manageShowIcons();
        }));

    staticRoot_ = engine::Node::create();
    staticRoot_->setName("activity_static");
    staticRoot_->setScale(scale);
    staticRoot_->setPosition(g.SCREEN_X + kStaticLeft * scale,
                             g.SCREEN_SIZE.height - kStaticTop * scale);
    staticRoot_->retain();
}

ActivityView::~ActivityView() {
    for (const auto& item : activities)
        item->DeleteMe();
    for (const auto& root : {rightRoot_, staticRoot_}) {
        if (!engine::isLive(root)) continue;
        // A root without a parent was never handed over by open() and still carries the retain
        // from build(), which is given back here. One with a parent had that retain released in
        // open(), so detaching it is enough.
        if (root->getParent() == nullptr)
            root->release();
        else
            root->removeFromParent();
    }
}

void ActivityView::open() {
    auto& views = services::ViewManager::getInstance();
    for (const auto& root : {rightRoot_, staticRoot_}) {
        // A root that already has a parent is skipped, so a second call neither adds it twice nor
        // releases it twice.
        if (!engine::isLive(root) || root->getParent() != nullptr) continue;
        views.addToLayerByTag(root, services::ViewMgrTag::UI_TAG);
        // Gives back the retain from build() only once the layer has the root, so the node is held
        // throughout the handover.
        root->release();
        common::CommonBackground::changeSetVisible(root);
    }
}

void ActivityView::setVisible(bool show) {
    for (const auto& root : {rightRoot_, staticRoot_})
        if (engine::isLive(root)) root->setVisible(show);
}

bool ActivityView::isOnStatic(const std::string& name) {
    return ActivityContants::lookup(ActivityContants::STATIC, name) != nullptr;
}

// iconHandler() looks here before it adds an icon, which keeps one icon per name in the list.
ActivityItemPtr ActivityView::getItem(const std::string& name) const {
    const auto it = std::find_if(activities.begin(), activities.end(),
                                 [&](const ActivityItemPtr& i) { return i->name == name; });
    return it == activities.end() ? nullptr : *it;
}

std::optional<engine::Vec2> ActivityView::getItemPos(const std::string& name) const {
    const ActivityItemPtr item = getItem(name);
    if (!item || !engine::isLive(item->root_wnd) || !engine::isLive(item->parent_wnd))
        return std::nullopt;
    // The icon's position is relative to its parent, so the parent does the conversion; this takes
    // in the bar's scale and the root's offset.
    return item->parent_wnd->convertToWorldSpace(item->getPosition());
}

void ActivityView::iconHandler(const Value& record, bool show) {
    // A record without a text or number as its name changes nothing, and neither does one whose
    // name is empty.
    if (!record.isTable() || !(record["name"].isText() || record["name"].isNumber())) return;
    const std::string name = record["name"].toText();
    if (name.empty()) return;
    if (show) {
        ActivityItemPtr item = getItem(name);
        if (!item) {
            const bool fixed = isOnStatic(name);
            item = ActivityItem::New(fixed ? staticRoot_ : container_);
            item->name = name;
            const int64_t* sort = ActivityContants::lookup(ActivityContants::SORT, name);
            // A name missing from the SORT table gets 0 and so comes after the icons with a
            // positive sort value.
            item->sort = sort ? *sort : 0;
            if (fixed) item->root_wnd->setAnchorPoint({0, 1});
            item->setCallFun([this](const Value& data, const engine::Vec2& point) {
                if (ctrl) ctrl->funHandler(data["name"].toText(), point);
            });
            // In the list before the record applies, so that a record that takes the icon
            // off at once (a time already over) finds it.
            activities.push_back(item);
        }
        // Runs for a new icon and for a known one, whose record is replaced. The call may lead
        // back here and erase the icon from the list; the local pointer keeps the object alive
        // until it returns.
        item->setData(record);
    } else {
        const auto it = std::find_if(activities.begin(), activities.end(),
                                     [&](const ActivityItemPtr& i) { return i->name == name; });
        if (it == activities.end()) return;
        // Copied before the erase, which invalidates the iterator; DeleteMe() then runs on an icon
        // the list no longer has.
        const ActivityItemPtr item = *it;
        activities.erase(it);
        item->DeleteMe();
    }
    layout();
}

void ActivityView::layout() {
    // Higher sort values come first, and the stable sort leaves icons with equal values in their
    // present order, so they do not swap places at each layout.
    std::stable_sort(
        activities.begin(), activities.end(),
        [](const ActivityItemPtr& a, const ActivityItemPtr& b) { return a->sort > b->sort; });
    staticList.clear();
    normalList.clear();
    std::vector<ActivityItemPtr> timed;
    const double now = services::GameNet::getInstance().getTime();
    bool dayDoingThird = false;
    for (const auto& item : activities) {
        if (isOnStatic(item->name)) {
            staticList.push_back(item);
            // Looks only at the third fixed icon: when it is "daydoing", the fixed icons are
            // stacked two to a column instead of three.
            if (staticList.size() == 3) dayDoingThird = item->name == "daydoing";
        } else if (item->data["name"].toText() == "announce" ||
                   item->data["timestamp"].toNumber(0) > now) {
            // Icons whose time is still to come, and "announce" whatever its time, are set apart
            // for a row after the normal icons. One whose timestamp has passed is placed as a
            // normal icon at the next layout.
            timed.push_back(item);
        } else {
            normalList.push_back(item);
        }
    }
    const auto announce = std::find_if(timed.begin(), timed.end(), [](const ActivityItemPtr& i) {
        return i->data["name"].toText() == "announce";
    });
    // Moves "announce" to the front of the timed icons and shifts those before it by one, leaving
    // their order as it was.
    if (announce != timed.end()) std::rotate(timed.begin(), announce, announce + 1);

    int64_t slot = 0;
    for (const auto& item : normalList)
        adjustItemPos(slot++, item);
    const auto normals = static_cast<int64_t>(normalList.size());
    // Timed icons start on a fresh row where they can: with 5 normal icons at slot 8, with 12 at
    // slot 16. Above 16 normal icons they follow on directly, so 20 gives slot 20. The count is
    // taken before the timed icons join normalList, which would otherwise raise it.
    slot = normals <= rLineCount ? rLineCount : std::max<int64_t>(2 * rLineCount, normals);
    for (const auto& item : timed) {
        adjustItemPos(slot++, item);
        // normalList ends up with the timed icons too, since manageShowIcons() goes through this
        // list and has to move them as well.
        normalList.push_back(item);
    }

    const int column = dayDoingThird ? 2 : lLineCount;
    for (size_t k = 0; k < staticList.size(); ++k) {
        // Fills downwards, then to the right. With three to a column the third icon is at (0,
        // -190); with two it starts the next column at (90, -10).
        const auto col = static_cast<double>(k / column);
        const auto row = static_cast<double>(k % column);
        staticList[k]->setOwnPos(col * kStep, -(row * kStep) + kStaticY);
        staticList[k]->setPosition({col * kStep, -(row * kStep) + kStaticY});
    }
}

// Slots run from right to left, eight to a row. Slot 10 is row 1, column 2: x is -180 less the
// shift of 180, so -360, and y is -107.
void ActivityView::adjustItemPos(int64_t slot, const ActivityItemPtr& icon) {
    const int64_t row = slot / rLineCount;
    const int64_t column = slot % rLineCount;
    double x = -(static_cast<double>(column) * kStep);
    if (row > 0) x -= kSecondRowShift;
    const double y = -(static_cast<double>(row) * kRowStep) + kRowY;
    // Stored in the folded state too, so that unfolding finds the place from the latest layout
    // even for an icon added while the rows were hidden.
    icon->setOwnPos(x, y);
    if (isOpen) {
        icon->setPosition({x, y});
        icon->setVisible(true);
        return;
    }
    if (const int64_t* keep = noMoveSlot(icon->name)) {
        icon->setPosition({-(static_cast<double>(*keep) * kStep), kRowY});
        icon->setVisible(true);
    } else {
        icon->setPosition({0, kRowY});
        icon->setVisible(false);
    }
}

void ActivityView::manageShowIcons(std::optional<double> duration) {
    // One toggle at a time: calls are dropped until foldDone() sets the flag again.
    if (!isCanHandle) return;
    isCanHandle = false;
    isOpen = !isOpen;
    // Ties the delayed end to this toggle; foldDone() ignores a serial that is no longer the
    // current one.
    const uint64_t serial = ++foldSerial_;
    if (engine::isLive(arrow_)) arrow_->setScaleX(isOpen ? -1 : 1);

    const double base = duration.value_or(kFoldBase);
    // Only an explicit 0 places the icons at once; a missing duration means the animated default.
    const bool instant = duration && *duration == 0;
    double longest = 0;
    int64_t kept = 0;
    double lastKeptX = 0;
    int i = 0;
    for (const auto& item : normalList) {
        ++i;
        if (!engine::isLive(item->root_wnd)) continue;
        const bool noMove = noMoveSlot(item->name) != nullptr;
        if (noMove) item->root_wnd->setLocalZOrder(kNoMoveZ);
        engine::Vec2 target = item->getOwnPos();
        if (!isOpen) {
            double x = 0;
            if (noMove) {
                // Icons that stay close up from the right in list order, at 0, -90, -180 and so
                // on.
                x = -(static_cast<double>(kept++) * kStep);
                lastKeptX = x;
            } else if (ActivityContants::RU_MVPOSTYPE != 1) {
                // A hiding icon slides to the last staying icon passed so far in the list, or to 0
                // when there was none; with RU_MVPOSTYPE at 1 it goes to 0.
                x = lastKeptX;
            }
            target = {x, kRowY};
        }
        // Staggers the moves by list position in a cycle of nine. With the base of 0.1 the first
        // icon takes 0.2 s, the eighth 0.9 s and the ninth 0.1 s.
        const double time = instant ? 0 : base + (i % 9) * 0.1;
        longest = std::max(longest, time);
        const bool hideAfter = !isOpen && !noMove;
        // Shown before the move starts, so the icon is seen sliding out; when folding, the hide
        // waits until the move is over.
        if (isOpen) item->setVisible(true);
        // Clears what still runs on the icon, as a leftover move would pull against the new one
        // and a leftover hide could blank an unfolded icon.
        item->root_wnd->stopAllActions();
        if (time == 0) {
            item->setPosition(target);
            if (hideAfter) item->setVisible(false);
            continue;
        }
        // The action belongs to the icon's own root, which the icon holds, so a strong pointer in
        // it would make the two keep each other alive while it is pending.
        const std::weak_ptr<ActivityItem> weak = item;
        const engine::FiniteActionPtr move = engine::MoveTo::create(time, target);
        if (!hideAfter) {
            item->root_wnd->runAction(engine::Sequence::create({move}));
            continue;
        }
        item->root_wnd->runAction(engine::Sequence::create({move, engine::CallFunc::create([weak] {
                                                                if (auto it = weak.lock())
                                                                    it->setVisible(false);
                                                            })}));
    }
    // With no icon to move, or with an instant toggle, there is nothing to wait for and the toggle
    // ends within this call.
    if (longest == 0 || !engine::isLive(rightRoot_)) {
        foldDone(serial);
        return;
    }
    // The toggle ends with its longest move, on the bar's own root: an icon taken off meanwhile
    // cannot leave it unfinished.
    rightRoot_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(longest),
         engine::CallFunc::create(common::bindAlive(this, [this, serial] { foldDone(serial); }))}));
}

void ActivityView::foldDone(uint64_t serial) {
    if (serial != foldSerial_ || isCanHandle) return;
    // Unlocked before the event is fired, so a listener may start the next toggle. isShowRUIcon
    // changes only here, while isOpen changed at the start, so the two differ for as long as the
    // icons slide.
    isCanHandle = true;
    isShowRUIcon = !isShowRUIcon;
    services::GlobalEvent::getInstance().Fire(ActivityContants::RIGHTUP_ICON_CHANGE,
                                              {Value(isShowRUIcon)});
}

}  // namespace game
