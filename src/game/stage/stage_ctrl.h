#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/stage_advance_loop.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"
#include "game/stage/stage_feature.h"
#include "game/stage/stage_model.h"
#include "services/global_event.h"

namespace base {
class BaseController;
}
namespace common {
class GoodsItem;
}

namespace game {

// The controller of a staged feature over its descriptor: the ten requests from the info
// message on, their answers, the in-flight guard of automatic advancing, the show state, the
// growth-pill tips, the way to a first seat, and the page and cell the window shows. The
// feature's singleton controller owns one and binds its messages to it.
class StageCtrl {
  public:
    StageCtrl(const StageFeature& feature, StageModel& model);
    StageCtrl(const StageCtrl&) = delete;
    StageCtrl& operator=(const StageCtrl&) = delete;
    virtual ~StageCtrl();

    const StageFeature& feature() const { return feature_; }
    StageModel& model() const { return model_; }
    // Back to the state at start: the model, the guard, the page tag and cell, the bindings.
    void resetState();

    // ---- requests (offset from the info message); false when nothing went out
    bool getHaloInfo();
    // An advance attempt: the sender the advance page hands to PaidRequests, which lets one out
    // at a time (a free one paid with the material, a paid one from a confirming tap).
    bool requestHaloPass();
    bool changeSurface(int64_t stage);
    bool sendWear(int64_t itemId);
    bool sendTakeOff(int64_t itemId);
    bool sendStar(int64_t surfaceId);
    bool sendActivate(int64_t itemBid);
    bool sendActivateTimed(int64_t itemBid);
    bool sendDevour(int64_t targetId, const std::vector<int64_t>& itemIds);
    bool sendShow(int64_t flag);

    // ---- answers
    void onInfo(const engine::Value& msg);
    void onPass(const engine::Value& msg);
    void onChange(const engine::Value& msg);
    void onWear(const engine::Value& msg);
    void onTakeOff(const engine::Value& msg);
    void onStar(const engine::Value& msg);
    void onActivate(const engine::Value& msg, uint32_t number);
    void onDevour(const engine::Value& msg);
    void onShow(const engine::Value& msg);

    // ---- automatic advancing: one tick, which runs `attempt` when no attempt awaits its
    // answer; false ends the loop
    bool autoState(const std::function<void()>& attempt);
    std::optional<int> autoStateCount() const { return guard_.count(); }
    void cleanState();

    // ---- showing on the role
    void checkDress();
    void takeOff();
    void useChair(bool show);
    void dropChair();

    // ---- leading and tips
    void autoGetHalo();
    std::string growTipsText(int64_t stage, int64_t grow) const;
    // Only a touch's end opens the tips, at its start position.
    void showGrowTips(bool touchEnded, engine::Vec2 startPos, int64_t stage, int64_t grow);

    // ---- the window's page and the devour cell
    void setViewTag(std::optional<std::string> name) { viewTag_ = std::move(name); }
    bool isViewTag(const std::optional<std::string>& name) const {
        return name && viewTag_ && *name == *viewTag_;
    }
    void setViewCell(std::weak_ptr<common::GoodsItem> cell) { viewCell_ = std::move(cell); }
    std::shared_ptr<common::GoodsItem> getViewCell() const { return viewCell_.lock(); }

    bool dataInit() const { return dataInit_; }

    // The show panel's toggle learns of a refused show request (the state did not change).
    void setShowRefusedHook(std::function<void()> hook) { showRefused_ = std::move(hook); }

  protected:
    void bindEvents();
    // Binds the ten answers ("on" + number) on the feature's singleton controller.
    void registerAnswers(base::BaseController& host);

  private:
    std::optional<bool> send(uint32_t offset,
                             std::initializer_list<std::pair<const char*, engine::Value>> fields);
    int64_t growCap(int64_t stage) const;

    const StageFeature& feature_;
    StageModel& model_;
    common::AdvanceGuard guard_;
    bool dataInit_ = false;
    std::optional<std::string> viewTag_;
    std::weak_ptr<common::GoodsItem> viewCell_;
    std::function<void()> showRefused_;
    services::GlobalEvent::Handle relink_ = 0;
    services::GlobalEvent::Handle sceneStart_ = 0;
};

}  // namespace game
