#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "services/global_event.h"

namespace game {

class AlchemyCrtl;
class AlchemyLeftView;
class AlchemyRightView;

// The furnace window's content: the time left, the slot ring on the left and the slot, record
// and refining on the right. It redraws on the furnace's events and, half a second after the
// last of a burst, on changes of the main bag.
class AlchemyView : public std::enable_shared_from_this<AlchemyView> {
  public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 500;
    static constexpr double kBagRefreshDelay = 0.5;

    // Its handlers reach it weakly, so it is made owned.
    static std::shared_ptr<AlchemyView> New(AlchemyCrtl& ctrl, const engine::NodePtr& container);
    explicit AlchemyView(AlchemyCrtl& ctrl);
    ~AlchemyView();
    AlchemyView(const AlchemyView&) = delete;
    AlchemyView& operator=(const AlchemyView&) = delete;

    void setDataVo();
    void setLessTime(int64_t seconds);

    AlchemyLeftView& left() { return *left_view; }
    AlchemyRightView& right() { return *right_view; }
    const engine::NodePtr& root() const { return root_; }

  private:
    void build(const engine::NodePtr& container);
    void onAttr(int64_t ord, const std::string& field);
    void onSuccess();
    void onBag(const services::EventArgs& args);

    AlchemyCrtl& ctrl;
    engine::NodePtr root_;
    base::SizedLabelPtr time_label;
    std::shared_ptr<AlchemyLeftView> left_view;
    std::unique_ptr<AlchemyRightView> right_view;
    std::vector<services::GlobalEvent::Handle> handles;
};

}  // namespace game
