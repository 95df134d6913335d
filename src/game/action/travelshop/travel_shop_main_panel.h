#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"

namespace common {
class RichLabel;
}

namespace game {

class ActionCtrl;
class TravelShopMainView;

// The travelling merchant's window: the phase countdown and TravelShopMainView. Asks the
// record on every opening and again when a phase ends.
class TravelShopMainPanel : public common::CommonBackground,
                            public std::enable_shared_from_this<TravelShopMainPanel> {
  public:
    static constexpr int64_t kShakeBelow = 180;
    // A phase end that is still not in the future asks again only after this many seconds.
    static constexpr double kReaskSeconds = 3;

    explicit TravelShopMainPanel(ActionCtrl* ctrl);
    ~TravelShopMainPanel() override;

    void updateViewInfo();
    void setLessTime(int64_t status, int64_t phaseEnd, bool isLastPhase, int64_t eventEnd);
    void shakeTimeLabel(int64_t status, int64_t phaseEnd, bool isLastPhase);
    void setTimeFormatString(int64_t status, int64_t seconds, bool isLastPhase,
                             std::optional<int64_t> eventSeconds);
    const std::shared_ptr<TravelShopMainView>& getMainView() const { return mainView; }

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<TravelShopMainView> mainView;
    std::shared_ptr<common::RichLabel> time_label, end_time_label;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    // The phase is over: one new question, spaced from the last one.
    void askAgain();

    // What the running countdown counts to: a record naming the same leaves it running, so a
    // redraw never takes the label off its own second or out of its shake.
    struct CountdownTo {
        int64_t status = 0;
        int64_t phaseEnd = 0;
        bool last = false;
        int64_t eventEnd = 0;
        bool operator==(const CountdownTo&) const = default;
    };

    engine::Vec2 label_home{};
    std::optional<CountdownTo> counting_;
    double last_ask_ = -1e9;
    bool ask_pending_ = false;
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
