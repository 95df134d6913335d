#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace base {
class SizedLabel;
}

namespace common {

// Short texts flying straight across the screen on the message layer, one batch at a time,
// with random speed, size, colour and height from the tuning record Config.FlyWord (max,
// randCD, randCount, dir, randSpeed, randSize, randColor). One frame callback drives every word.
class FlyWordMgr {
  public:
    static constexpr const char* kFrameName = "FlyWordMgrFun";
    static constexpr int64_t kDefaultMax = 3;

    enum Direction { LeftToRight = 1, RightToLeft = 2, TopToBottom = 3, BottomToTop = 4 };
    struct Word {
        int dir = 1;
        double speed = 0;  // signed, points per second along the motion's axis
        std::shared_ptr<base::SizedLabel> label;
        double x = 0;
        double y = 0;
    };

    static FlyWordMgr& getInstance();
    // Stops the instance and forgets it; the next getInstance makes a new one.
    static void deleteInstance();
    FlyWordMgr(const FlyWordMgr&) = delete;
    FlyWordMgr& operator=(const FlyWordMgr&) = delete;
    ~FlyWordMgr();

    // One text (kept even when empty) or a list of texts (empty ones left out). The waiting
    // list never holds more than the record's max: each added text beyond it drops the oldest.
    void add(const engine::Value& textOrList);
    void stop();
    void reStart() { stopped = false; }
    bool isStarted() const { return started; }

    const std::deque<std::string>& getMsgList() const { return msgList; }
    const std::vector<Word>& getList() const { return list; }
    engine::Layout* getPanel() const { return panel.get(); }

    // One frame of the callback: batches and motion (tests drive it through the director).
    void update(double dt);

  private:
    FlyWordMgr() = default;
    bool ensurePanel();
    void push(std::string text);
    void createBatch(double dt);
    void moveWords(double dt);

    engine::Value cfg;
    int64_t maxCache = kDefaultMax;
    std::shared_ptr<engine::Layout> panel;
    double w = 0;
    std::deque<std::string> msgList;
    std::vector<Word> list;
    double createCD = 0;
    bool started = false;
    bool stopped = false;
};

}  // namespace common
