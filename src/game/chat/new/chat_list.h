#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"
#include "game/chat/new/chat_msg.h"

namespace game {

// A stand-alone list of one history's bubbles: the newest first, then one bubble every 0.2 s
// while nobody touches it (new arrivals in order, then older records backwards), at most
// `viewNum` bubbles, the newest kept.
class ChatList : public engine::ScrollView {
  public:
    static constexpr double kPause = 0.2;
    static constexpr int64_t kDefaultNum = 40;

    static std::shared_ptr<ChatList> create(engine::Size viewSize = {100, 100},
                                            int64_t viewNum = kDefaultNum);
    ChatList();
    ~ChatList() override;
    const char* kind() const override { return "ChatList"; }

    // The records as tables, oldest first, each with a unique increasing `id`.
    void initData(std::vector<engine::Value> history);
    void onChatUpdate();
    void reset();
    void adjustItemPos();

    size_t addNum() const { return items.size(); }
    int64_t minID() const { return minID_; }
    int64_t maxID() const { return maxID_; }
    bool isRunning() const { return running; }
    // The ids shown, top (newest) first.
    std::vector<int64_t> shownIds() const;

  protected:
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;
    void onTouchMoved(engine::Touch& touch, engine::Event& event) override;
    void onTouchEnded(engine::Touch& touch, engine::Event& event) override;
    void onTouchCancelled(engine::Touch& touch, engine::Event& event) override;

  private:
    const engine::Value* choose() const;
    void createItem(const engine::Value& record);
    void checkItemDel();
    void unlock();

    engine::Size viewSize_{100, 100};
    int64_t viewNum = kDefaultNum;
    std::map<int64_t, std::shared_ptr<ChatMsg>> items;
    double totalH = 0;
    int64_t minID_ = 0;
    int64_t maxID_ = 0;
    bool locked = false;
    bool running = false;
    bool hasData_ = false;
    std::vector<engine::Value> dataList;
};

}  // namespace game
