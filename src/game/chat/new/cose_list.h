#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/chat/new/chat_msg.h"
#include "game/chat/new/for_loop.h"

namespace game {

// One chat history as a vertical list of bubbles, the newest at the top. Bubbles are made a
// few at a time (one per 1/60 s until the view is full, then six per second down to the
// oldest), at most 40 are kept (the oldest deleted first), work pauses while a finger is on
// the list, and update requests are spaced 0.3 s of server time apart: one that comes sooner
// (or while the first fill runs) is held and made once the spacing has passed, so every line
// that arrived shows.
class CoseList : public engine::ScrollView {
  public:
    static constexpr size_t stack_max = 40;
    static constexpr double timeCD = 0.3;
    static constexpr double kFirstFillSpeed = 1.0 / 60;

    static std::shared_ptr<CoseList> create(engine::Size size = {100, 100});
    CoseList();
    ~CoseList() override;
    const char* kind() const override { return "CoseList"; }

    void setCoseSize(engine::Size size);
    // The records as tables, oldest first (a channel's ChatVo or a conversation's lines).
    void createMsg(const std::vector<engine::Value>& list, std::optional<int64_t> channel = {});
    void initData(const std::vector<engine::Value>& list);
    void updateMsg(std::optional<int64_t> count = std::nullopt);
    void adjustItemPos();
    void removeListItems();
    void reset();
    void stopRunning();
    void SetEnabled(bool on);
    bool isSame(std::optional<int64_t> channel) const { return channel_ == channel; }
    void showMonkey(bool show);
    bool isInitRunning() const { return firstFill_ && firstFill_->isRunning(); }
    bool isLocked() const { return locked_; }

    size_t bubbleCount() const { return stack_item_.size(); }
    ChatMsg* bubble(int64_t id) const;
    const std::map<int64_t, std::shared_ptr<ChatMsg>>& bubbles() const { return stack_item_; }

  protected:
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;
    void onTouchCancelled(engine::Touch& touch, engine::Event& event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, engine::Touch& touch) override;

  private:
    void lock();
    void unlock();
    ChatMsg* createItem(const engine::Value& record);
    void firstFillStep(int64_t index);
    void factoryStep(int64_t index);
    // Runs one update `delay` seconds from now, unless one is already held.
    void deferUpdate(double delay);
    void startFactory(std::optional<int64_t> count);

    engine::Size sourceSize_{100, 100};
    std::map<int64_t, std::shared_ptr<ChatMsg>> stack_item_;
    std::vector<engine::Value> data_;
    bool hasData_ = false;
    std::optional<int64_t> channel_;
    bool created_ = false;
    bool locked_ = false;
    std::optional<double> limitTime_;
    engine::ScheduleId deferred_ = 0;
    std::shared_ptr<ForLoop> firstFill_;
    std::shared_ptr<ForLoop> factory_;
    bool fillGivenUp_ = false;
    double fillHeight_ = 0;
    double visibleHeight_ = 0;
    engine::NodePtr monkey_;
};

}  // namespace game
