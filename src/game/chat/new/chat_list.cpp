#include "game/chat/new/chat_list.h"

#include <algorithm>

#include "common/alive_binding.h"
#include "common/safe_call.h"

namespace game {

using engine::Value;

std::shared_ptr<ChatList> ChatList::create(engine::Size viewSize, int64_t viewNum) {
    auto list = std::make_shared<ChatList>();
    list->initScrollView();
    list->setDirection(Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    list->setSwallowTouches(false);
    list->setPropagateTouchEvents(true);
    list->viewSize_ = viewSize;
    list->viewNum = viewNum;
    list->setContentSize(viewSize);
    list->setInnerContainerSize(viewSize);
    return list;
}

ChatList::ChatList() {
    setName("chat_list");
}

ChatList::~ChatList() = default;

void ChatList::initData(std::vector<Value> history) {
    dataList = std::move(history);
    hasData_ = true;
}

std::vector<int64_t> ChatList::shownIds() const {
    std::vector<int64_t> ids;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        ids.push_back(it->first);
    return ids;
}

// New arrivals first, oldest of them first; then, while there is room, the newest record below
// the lowest id shown. A full list takes no older record, so the limit never deletes a bubble
// that the fill would make again.
const Value* ChatList::choose() const {
    const auto id = [](const Value& r) { return r["id"].toInt(0); };
    const Value& newest = dataList.back();
    if (maxID_ == 0) return &newest;
    if (id(newest) > maxID_) {
        size_t i = dataList.size() - 1;
        while (i > 0 && id(dataList[i - 1]) > maxID_)
            --i;
        return &dataList[i];
    }
    if (static_cast<int64_t>(items.size()) >= viewNum) return nullptr;
    for (auto it = dataList.rbegin(); it != dataList.rend(); ++it)
        if (id(*it) < minID_) return &*it;
    return nullptr;
}

void ChatList::onChatUpdate() {
    if (!hasData_ || !isVisible() || locked || running || dataList.empty()) return;
    const Value* record = choose();
    const size_t before = items.size();
    if (record) createItem(*record);
    // A record that made no bubble (one without an id of its own) ends the steps, or they
    // would pick it again for ever.
    if (record && items.size() > before) {
        adjustItemPos();
        running = true;
        common::delayRun(shared_from_this(), kPause, common::bindAlive(this, [this] {
                             running = false;
                             onChatUpdate();
                         }));
    } else {
        running = false;
    }
    checkItemDel();
}

void ChatList::createItem(const Value& record) {
    const int64_t id = record["id"].toInt(0);
    if (!items.count(id)) {
        auto bubble = std::make_shared<ChatMsg>();
        bubble->setId(id);
        bubble->setData(record);
        bubble->root()->setName("bubble_" + std::to_string(id));
        addChild(bubble->root());
        totalH += bubble->height();
        items.emplace(id, std::move(bubble));
    }
    // Both bounds move: the first bubble sets them, later ones widen them.
    if (maxID_ == 0 || id > maxID_) maxID_ = id;
    if (minID_ == 0 || id < minID_) minID_ = id;
}

void ChatList::adjustItemPos() {
    const double height = std::max(viewSize_.height, totalH);
    setInnerContainerSize({viewSize_.width, height});
    double y = height;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        ChatMsg& bubble = *it->second;
        bubble.root()->setAnchorPoint(0, 1);
        bubble.root()->setPosition(0, y);
        y -= bubble.height();
    }
}

void ChatList::checkItemDel() {
    if (static_cast<int64_t>(items.size()) <= viewNum) return;
    auto lowest = items.begin();
    totalH -= lowest->second->height();
    lowest->second->root()->removeFromParent();
    lowest->second->DeleteMe();
    items.erase(lowest);
    adjustItemPos();
    minID_ = items.empty() ? maxID_ : items.begin()->first;
}

void ChatList::reset() {
    stopAllActions();
    for (auto& [_, bubble] : items) {
        bubble->root()->removeFromParent();
        bubble->DeleteMe();
    }
    items.clear();
    totalH = 0;
    minID_ = maxID_ = 0;
    locked = running = false;
    hasData_ = false;
    dataList.clear();
    setInnerContainerSize(viewSize_);
}

bool ChatList::onTouchBegan(engine::Touch& touch, engine::Event& event) {
    // Only a finger the list takes holds it; a touch elsewhere on the screen passes by.
    const bool taken = ScrollView::onTouchBegan(touch, event);
    if (taken) locked = true;
    return taken;
}

void ChatList::onTouchMoved(engine::Touch& touch, engine::Event& event) {
    locked = true;
    ScrollView::onTouchMoved(touch, event);
}

void ChatList::onTouchEnded(engine::Touch& touch, engine::Event& event) {
    ScrollView::onTouchEnded(touch, event);
    unlock();
}

void ChatList::onTouchCancelled(engine::Touch& touch, engine::Event& event) {
    ScrollView::onTouchCancelled(touch, event);
    unlock();
}

void ChatList::unlock() {
    if (!locked) return;
    locked = false;
    onChatUpdate();
}

}  // namespace game
