#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/scroll_view.h"

namespace game {

struct AutoScrollOptions {
    engine::Size size{500, 500};
    double fdelay = 0.1;  // seconds after the first page during which scrolling loads nothing
    double idelay = 1;    // the delay argument of the first page's rows
    double delay = 0.1;   // seconds between two rows of a later page
    int count = 5;        // rows per page
    double gap = 0;
    double height = 50;
};

// A vertical list that gets every row from the caller's row function: one page at first, a
// page more, one row after another, when the user reaches the bottom or pulls at the top.
class AutoScrollView : public engine::ScrollView {
  public:
    // (entry number, entry, delay): the delay is idelay for the first page's rows, none later.
    using RowFn = std::function<engine::NodePtr(int64_t number, const engine::Value& entry,
                                                std::optional<double> delay)>;

    static std::shared_ptr<AutoScrollView> create(AutoScrollOptions options, RowFn createFunc);
    AutoScrollView() = default;
    const char* kind() const override { return "AutoScrollView"; }

    // Shows the first page, or with fromEnd the last. The rows of an earlier list are removed.
    void initList(const engine::Value& list, bool fromEnd = false);

    int64_t getFirst() const { return index_s; }
    int64_t getLast() const { return index_e; }
    bool isRunning() const { return running; }
    engine::Node* getRow(int64_t number) const;
    size_t getRowCount() const { return views.size(); }

  private:
    void onScrollEvent(EventType type);
    void loadDown();
    void loadUp();
    void createRow(int64_t number, std::optional<double> delay);
    void adjustPos();

    AutoScrollOptions options;
    RowFn createFunc;
    engine::Value datas;
    int64_t total = 0;
    int64_t index_s = 0;
    int64_t index_e = 0;
    std::map<int64_t, engine::NodePtr> views;
    bool running = false;
};

using AutoScrollViewPtr = std::shared_ptr<AutoScrollView>;

}  // namespace game
