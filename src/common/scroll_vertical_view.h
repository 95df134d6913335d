#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/scroll_vertical_unit.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
class Sprite;
}
namespace base {
class SizedLabel;
}

namespace common {

struct ScrollVerticalParams {
    engine::Size size{500, 500};
    double delay = 0.1;  // seconds between two queued unit creations
    int count = 5;       // a batch covers count + 1 entries
    double gap = 0;
    double height = 50;
    int bounced = 0;  // 0: bounce; anything else: no bounce
    std::optional<std::string> message;
    std::string nullres;
    int autoh = 0;  // 1: units laid out by their own heights
    engine::Value uicode = engine::Value(0);
};

// A vertical list with one unit per entry, created lazily: one unit per tick of its own queue
// timer, the next batch queued when the user reaches the bottom. Units are kept for the life
// of the view and reused by entry number; one unit is selected. The same list again is refilled
// where it stands; a unit handed another entry drops a finger's press on it.
class ScrollVerticalView : public engine::ScrollView {
  public:
    using UnitClass = std::function<ScrollVerticalUnitPtr()>;
    using TouchFn =
        std::function<void(int64_t number, ScrollVerticalUnit* unit, const engine::Value& entry)>;

    static constexpr double kBottomCd = 1;  // seconds of server time between bottom batches
    static constexpr double kRefreshStep = 0.05;

    // Without a unit class: "注意：refClass 不存在" in the log, no layout and no events.
    static std::shared_ptr<ScrollVerticalView> create(UnitClass refClass,
                                                      ScrollVerticalParams params = {});
    ScrollVerticalView() = default;
    ~ScrollVerticalView() override;
    const char* kind() const override { return "ScrollVerticalView"; }

    // A nil list counts as empty.
    void initView(const engine::Value& list, bool keepSelection = false);
    void onDataUpdate(const engine::Value& list, bool refresh = false);
    void initViewByType(const engine::Value& list, const engine::Value& kind);
    void initType();
    void onDataListUpdate(const engine::Value& list);
    void addTouchCallBack(TouchFn fn) { touchCallFunc = std::move(fn); }
    void setScrollBottomCallBack(std::function<void()> fn) { bottomCallFunc = std::move(fn); }
    void selectUnit(int64_t number);
    void unSelect();
    // Visible units in the content.
    int getChildNum() const;
    void showDataTips(bool show, const std::string& text = "");
    void showNullImg(bool show);

    bool isConfigured() const { return configured_; }
    int64_t getIndex() const { return index; }
    int64_t getTotal() const { return total; }
    const std::deque<int64_t>& getQueue() const { return queue; }
    bool isQueueRunning() const { return queueTimer != 0; }
    ScrollVerticalUnit* getUnit(int64_t number) const;
    size_t getUnitCount() const { return views.size(); }
    ScrollVerticalUnit* getCurUnit() const;
    base::SizedLabel* getTipsLabel() const { return txtTips.get(); }
    engine::Sprite* getNullImg() const { return nullImg.get(); }

    void onEnter() override;
    void onExit() override;

  protected:
    void onRelease() override;

  private:
    engine::Value entry(int64_t n) const;
    void takeList(const engine::Value& list);
    void hideFrom(int64_t first);
    void createView();
    void enqueue(int64_t n);
    void startQueue();
    void stopQueue();
    void onQueueTick();
    void createUnit(int64_t n);
    // Gives unit n its entry; a unit given another entry drops a finger's press on it.
    void refill(ScrollVerticalUnit& unit, int64_t n);
    void adjustPos(int64_t n);
    void onScrollEvent(EventType type);
    void onBottom();
    void showEmptyState();

    bool configured_ = false;
    UnitClass refClass;
    ScrollVerticalParams params;
    engine::Value datas;
    int64_t total = 0;
    int64_t index = 0;
    std::map<int64_t, ScrollVerticalUnitPtr> views;
    std::deque<int64_t> queue;
    uint64_t queueTimer = 0;
    std::optional<int64_t> cd;
    std::optional<int64_t> bottomCd;
    std::weak_ptr<ScrollVerticalUnit> curUnit;
    engine::Value selectType;
    TouchFn touchCallFunc;
    std::function<void()> bottomCallFunc;
    std::shared_ptr<base::SizedLabel> txtTips;
    std::shared_ptr<engine::Sprite> nullImg;
};

using ScrollVerticalViewPtr = std::shared_ptr<ScrollVerticalView>;

}  // namespace common
