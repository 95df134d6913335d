#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace engine {
class ImageView;
}
namespace base {
class SizedLabel;
}

namespace game {

// The star-light wheel's eight star cells and needle. It plays the server's chain of needle
// stops from the last to the first; every stop on a star takes it, and the end of the chain is
// reported once (16682), also when the wheel goes with its window mid-chain.
class IntegralRotate : public std::enable_shared_from_this<IntegralRotate> {
  public:
    static constexpr int64_t socres = 8;
    static constexpr double radius = 150;
    static constexpr double kSpin = 2;
    // The longest wait for a landing effect's end before the chain goes on.
    static constexpr double kLandEffect = 1;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<IntegralRotate> New(const engine::NodePtr& parent);

    explicit IntegralRotate(const engine::NodePtr& parent);
    ~IntegralRotate();

    bool isRunning() const { return isTurning; }
    void resultBack(const engine::Value& stops);
    void clickBtn(int64_t cell);
    void turnPointerById(int64_t k, int64_t cell);
    // 720 + 45k, a turn more when that is within one turn of the needle's angle.
    static double getRotationLong(int64_t k, double current);
    void checkIsOver();
    void updateStarList(const engine::Value& list);
    void showRate(double rate, bool show);
    void updateRate(int sign);
    void resume();
    void openAllStars(const engine::Value& list);
    int64_t getViewStarNum() const;
    void DeleteMe();

    bool isTurning = false;
    std::vector<int64_t> rollList;
    double real_rate = 0;
    double cur_rate = 0;
    double needleTarget = 0;
    engine::Value index_list;
    engine::NodePtr root;
    std::shared_ptr<engine::ImageView> needle;
    std::shared_ptr<engine::ImageView> select;
    std::shared_ptr<base::SizedLabel> rateLabel;
    std::vector<std::shared_ptr<engine::ImageView>> stars;

  private:
    void land(int64_t cell);
    void next();
    services::GlobalEvent::Handle listEvt_ = 0;
    bool deleted_ = false;

  private:
    void bindTouch();
};

}  // namespace game
