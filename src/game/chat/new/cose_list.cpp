/*
 * Builds a scrolling list of message bubbles with two timed loops that walk the records from the
 * last index towards 0. createMsg stores the records and starts the first loop; once the bubbles
 * made reach the view's height, it stops and passes its index to the second, slower one. Both look
 * up a bubble by record id, make one through createItem if there is none, and then let
 * adjustItemPos lay out the visible ones again. Touches set a lock that pauses the second loop,
 * and updateMsg returns at once while it is set.
 */
#include "game/chat/new/cose_list.h"

#include <algorithm>

#include "common/alive_binding.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "game/chat/chat_const.h"
#include "services/game_net.h"

namespace game {

using engine::Value;

// Lists should come from here: the constructor alone runs neither initScrollView nor the scroll
// settings.
std::shared_ptr<CoseList> CoseList::create(engine::Size size) {
    auto list = std::make_shared<CoseList>();
    list->initScrollView();
    list->setDirection(Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    list->setSwallowTouches(false);
    list->setPropagateTouchEvents(true);
    list->setCoseSize(size);
    return list;
}

CoseList::CoseList() {
    setName("cose_list");
    // Made here so that factory_ is never null; firstFill_ stays null until createMsg, hence the
    // checks around it.
    factory_ = std::make_shared<ForLoop>(ForLoop::Settings{1.0 / 6, -1},
                                         [this](int64_t i) { factoryStep(i); });
}

// Both loop bodies capture a raw this, so neither may tick once the list is gone.
CoseList::~CoseList() {
    if (firstFill_) firstFill_->stop();
    factory_->stop();
}

// Bubbles already made keep the width they were built with; only later ones take the new width.
void CoseList::setCoseSize(engine::Size size) {
    sourceSize_ = size;
    setContentSize(size);
    setInnerContainerSize(size);
    if (monkey_) monkey_->setPosition({size.width / 2, size.height / 2});
}

ChatMsg* CoseList::bubble(int64_t id) const {
    const auto it = stack_item_.find(id);
    return it == stack_item_.end() ? nullptr : it->second.get();
}

// Swaps the records without starting a loop. updateMsg has to follow, and it does nothing until
// createMsg has run once.
void CoseList::initData(const std::vector<Value>& list) {
    data_ = list;
    hasData_ = true;
    showMonkey(list.empty());
}

void CoseList::createMsg(const std::vector<Value>& list, std::optional<int64_t> channel) {
    // Set before showMonkey, which reads the channel for its guild check.
    channel_ = channel;
    if (firstFill_) firstFill_->stop();
    factory_->stop();
    data_ = list;
    hasData_ = true;
    created_ = true;
    visibleHeight_ = sourceSize_.height;
    setInnerContainerSize(sourceSize_);
    fillHeight_ = 0;
    fillGivenUp_ = false;
    if (!firstFill_)
        firstFill_ = std::make_shared<ForLoop>(ForLoop::Settings{kFirstFillSpeed, -1},
                                               [this](int64_t i) { firstFillStep(i); });
    if (data_.empty()) {
        showMonkey(true);
        return;
    }
    showMonkey(false);
    // Five records run from index 4 down to 0, so the last record gets its bubble first.
    firstFill_->start(static_cast<int64_t>(data_.size()) - 1, 0);
}

void CoseList::firstFillStep(int64_t i) {
    if (fillGivenUp_ || i < 0 || i >= static_cast<int64_t>(data_.size())) return;
    const Value& record = data_[static_cast<size_t>(i)];
    if (!record.isTable()) return;
    const int64_t id = record["id"].toInt(0);
    if (ChatMsg* kept = bubble(id)) {
        kept->root()->setVisible(true);
    } else if (ChatMsg* made = createItem(record)) {
        made->setData(record);
        fillHeight_ += made->height();
    }
    if (fillHeight_ >= visibleHeight_) {
        fillGivenUp_ = true;
        // The loop must be stopped before updateMsg, which returns early while the first fill
        // runs. Passing i + 1 as a count makes the second loop start at index i again, where it
        // finds the bubble just made.
        firstFill_->stop();
        adjustItemPos();
        updateMsg(i + 1);
        return;
    }
    adjustItemPos();
}

// With a count this is the first fill's hand-over, which skips the time spacing; without one it is
// an ordinary request and obeys it.
void CoseList::updateMsg(std::optional<int64_t> count) {
    if (!created_ || !hasData_ || locked_) return;
    if (!count) {
        const double now = services::GameNet::getInstance().getTime();
        const double since = limitTime_ ? now - *limitTime_ : timeCD;
        // With the last update at 10.0 and now at 10.1, since is 0.1 and the wait 0.2. The clamp
        // keeps the wait within 0 to 0.3 even if the clock steps back.
        if (isInitRunning() || since < timeCD) {
            // Held, not dropped: the line that asked for it shows once the spacing has passed.
            deferUpdate(std::clamp(timeCD - since, 0.0, timeCD));
            return;
        }
        limitTime_ = now;
    } else if (isInitRunning()) {
        return;
    }
    startFactory(count);
}

void CoseList::deferUpdate(double delay) {
    // One held update serves all requests made meanwhile, because it reads data_ when it runs.
    if (deferred_ != 0) return;
    deferred_ = scheduleOnce(common::bindAlive(this,
                                               [this](double) {
                                                   // Cleared first, or updateMsg could not hold another
                                                   // update if it is still too early.
                                                   deferred_ = 0;
                                                   updateMsg();
                                               }),
                             delay);
}

void CoseList::startFactory(std::optional<int64_t> count) {
    const auto n = static_cast<int64_t>(data_.size());
    if (n == 0) return;
    int64_t start = n;
    // A count of 12 among 50 records starts at index 11; a missing or out-of-range count starts at
    // 49.
    if (count && *count >= 1 && *count <= n) start = *count;
    factory_->stop();
    factory_->start(start - 1, 0);
}

void CoseList::factoryStep(int64_t i) {
    if (!hasData_) return;
    // initData can put in a shorter list while the loop is counting, so the index is checked
    // against the current size.
    if (i < 0 || i >= static_cast<int64_t>(data_.size()) ||
        !data_[static_cast<size_t>(i)].isTable()) {
        factory_->pause();
        return;
    }
    const Value& record = data_[static_cast<size_t>(i)];
    if (ChatMsg* kept = bubble(record["id"].toInt(0))) {
        kept->root()->setVisible(true);
    } else if (ChatMsg* made = createItem(record)) {
        made->setData(record);
    }
    adjustItemPos();
}

ChatMsg* CoseList::createItem(const Value& record) {
    const int64_t id = record["id"].toInt(0);
    if (ChatMsg* kept = bubble(id)) {
        kept->root()->setVisible(true);
        return kept;
    }
    // With ids 11 to 50 held, record 10 returns null and record 51 takes the place of 11. Hidden
    // bubbles count towards the cap too.
    if (stack_item_.size() >= stack_max) {
        // Full: a record older than every bubble held is not made (filling backwards keeps the
        // newest); a newer one takes the place of the oldest.
        if (id < stack_item_.begin()->first) return nullptr;
        const auto oldest = stack_item_.begin();
        oldest->second->DeleteMe();
        stack_item_.erase(oldest);
    }
    auto made = std::make_shared<ChatMsg>(sourceSize_.width);
    made->setId(id);
    addChild(made->root());
    // Taken before the move, which leaves made empty; the pointer holds as long as the map entry
    // does.
    ChatMsg* raw = made.get();
    stack_item_.emplace(id, std::move(made));
    return raw;
}

// Two passes, since the first y depends on the total height. In a view 100 high, bubbles of 30 and
// 40 go to y 70 and 30, highest id first.
void CoseList::adjustItemPos() {
    double total = 0;
    std::vector<ChatMsg*> shown;
    for (auto it = stack_item_.rbegin(); it != stack_item_.rend(); ++it) {
        if (!it->second->root()->isVisible()) continue;
        shown.push_back(it->second.get());
        total += it->second->height();
    }
    const double innerHeight = std::max(total, sourceSize_.height);
    setInnerContainerSize({sourceSize_.width, innerHeight});
    double top = innerHeight;
    for (ChatMsg* msg : shown) {
        top -= msg->height();
        msg->root()->setPosition({0, top});
    }
}

// Hides the bubbles but keeps them, so a later fill shows those with matching ids without building
// them again.
void CoseList::removeListItems() {
    if (firstFill_) firstFill_->stop();
    factory_->pause();
    for (auto& [id, msg] : stack_item_)
        msg->root()->setVisible(false);
}

void CoseList::reset() {
    if (deferred_ != 0) unschedule(deferred_);
    deferred_ = 0;
    removeListItems();
    for (auto& [id, msg] : stack_item_)
        msg->DeleteMe();
    stack_item_.clear();
    removeAllChildren();
    // removeAllChildren took the image out as well; with the pointer still set, showMonkey would
    // return without adding a new one.
    monkey_.reset();
    showMonkey(true);
}

void CoseList::stopRunning() {
    if (firstFill_) firstFill_->stop();
    factory_->pause();
}

// Turning the list on only makes it visible; the bubbles hidden by turning it off return with the
// next fill.
void CoseList::SetEnabled(bool on) {
    setVisible(on);
    if (!on) removeListItems();
}

void CoseList::showMonkey(bool show) {
    if (show && channel_ == ChatConst::Channel::Gang &&
        !common::GameData::getInstance().isHasGuild())
        show = false;
    if (!show) {
        if (monkey_) monkey_->removeFromParent();
        monkey_.reset();
        return;
    }
    if (monkey_) return;
    auto image =
        common::createImage(nullptr, common::PathTool::getChatRes("monkey", true),
                            sourceSize_.width / 2, sourceSize_.height / 2, {0.5, 0.5}, true);
    image->setName("monkey");
    addChild(image);
    monkey_ = image;
}

void CoseList::lock() {
    locked_ = true;
    factory_->pause();
}

void CoseList::unlock() {
    locked_ = false;
    // ForLoop keeps its index through a pause, so launch goes on from there. A finished run stands
    // at -1 and pauses again on its first tick.
    if (!isInitRunning()) factory_->launch();
}

bool CoseList::onTouchBegan(engine::Touch& touch, engine::Event& event) {
    const bool taken = ScrollView::onTouchBegan(touch, event);
    if (taken) lock();
    return taken;
}

void CoseList::onTouchMoved(engine::Touch& touch, engine::Event& event) {
    lock();
    ScrollView::onTouchMoved(touch, event);
}

void CoseList::onTouchEnded(engine::Touch& touch, engine::Event& event) {
    ScrollView::onTouchEnded(touch, event);
    unlock();
}

void CoseList::onTouchCancelled(engine::Touch& touch, engine::Event& event) {
    ScrollView::onTouchCancelled(touch, event);
    unlock();
}

void CoseList::interceptTouchEvent(TouchEventType type, Widget* sender, engine::Touch& touch) {
    if (type == TouchEventType::BEGAN || type == TouchEventType::MOVED) {
        lock();
    } else {
        unlock();
    }
    ScrollView::interceptTouchEvent(type, sender, touch);
}

}  // namespace game
