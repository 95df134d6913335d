#pragma once

#include <memory>
#include <vector>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"
#include "game/daily/daily_vo.h"

namespace common {
class AwardItem;
}

namespace game {

// The activity tip: a strip 212 high across the bottom of the screen on the message layer,
// with the entry's name, time, condition, description and products. It covers the screen
// without swallowing touches: a release anywhere closes it and reaches what lies beneath.
class DailyTip : public std::enable_shared_from_this<DailyTip> {
  public:
    static constexpr double kHeight = 212;
    static std::shared_ptr<DailyTip> New();
    DailyTip() = default;

    // Nothing while open.
    void open(const DailyEntryPtr& entry);
    void close();
    bool isOpen() const { return is_open; }
    void setData(const DailyEntryPtr& entry);
    const engine::LayoutPtr& getRoot() const { return root; }

  private:
    void build();

    bool is_open = false;
    engine::LayoutPtr root;
    base::SizedLabelPtr nameLabel;
    base::SizedLabelPtr timeLabel;
    base::SizedLabelPtr condLabel;
    base::SizedLabelPtr descLabel;
    engine::LayoutPtr productConn;
    std::vector<std::shared_ptr<common::AwardItem>> awardConn;
};

}  // namespace game
