#include "common/idle_mode.h"

#include "base/feature_links.h"
#include "common/audio_mgr.h"
#include "common/global_constants.h"
#include "common/safe_call.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/drawing/layer_color.h"
#include "services/global_time_ticket.h"

namespace common {

namespace {

// The frame rate is three quarters of the rate base.
constexpr double kRateShare = 0.75;

}  // namespace

IdleMode& IdleMode::getInstance() {
    static IdleMode instance;
    return instance;
}

IdleMode::IdleMode() {
    // The timers must register their reset first: no hook may be added while they run.
    services::GlobalTimeTicket::getInstance();
    engine::Director::getInstance().addResetHook("IdleMode", [this] { clear(); });
}

void IdleMode::clear() {
    // The dispatcher drops its observers on the same reset.
    observer_ = 0;
    layer_.reset();
    veil_.reset();
    last_status_.reset();
    save_power_mode__ = false;
    musicCut_ = false;
}

std::shared_ptr<engine::LayerColor> IdleMode::veil() const {
    return veil_.lock();
}

void IdleMode::initTouch(const engine::NodePtr& layer) {
    if (isArmed()) return;
    if (!engine::isLive(layer)) {
        engine::logError("IdleMode: no developer layer to arm on");
        return;
    }
    const GlobalConstants& c = GlobalConstants::getInstance();
    layer->setContentSize(c.SCREEN_WIDTH, c.SCREEN_HEIGHT);
    layer->setAnchorPoint(0, 0);
    auto veil =
        engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, c.SCREEN_WIDTH, c.SCREEN_HEIGHT);
    veil->setName(kVeilName);
    layer->addChild(veil, -1);
    veil_ = veil;
    layer_ = layer;
    startWait(layer);
    // An observer sees every touch and takes none, so whatever lies below still gets it.
    observer_ = engine::EventDispatcher::getInstance().addTouchObserver(
        [this](const engine::Touch&, engine::TouchPhase phase) {
            if (phase != engine::TouchPhase::Ended) return;
            const engine::NodePtr armed = layer_.lock();
            if (!engine::isLive(armed)) return;
            armed->stopAllActions();
            setLowPerformance(false, armed);
            startWait(armed);
        });
}

void IdleMode::startWait(const engine::NodePtr& layer) {
    const double timeout = GlobalConstants::getInstance().LOW_PERFORMANCE_TIMEOUT;
    const engine::NodeWeak weak = layer;
    delayRun(layer, timeout, [this, weak] {
        if (const auto l = weak.lock()) setLowPerformance(true, l);
    });
}

void IdleMode::setLowPerformance(bool on, const engine::NodePtr& layer) {
    if (last_status_ == on) return;
    last_status_ = on;
    const double fps = GlobalConstants::getInstance().DEFAULT_FPS;
    const double base = on ? fps / 2 : fps;
    save_power_mode__ = on;
    engine::NodePtr v = veil();
    if (!v && engine::isLive(layer)) v = layer->getChildByName(kVeilName);
    if (v) v->setOpacity(on ? kVeilOpacity : 0);
    // Only a cut this mode made is ended: the first touch after arming must not end another
    // holder's cut (voice chat).
    if (on && !musicCut_) {
        AudioMgr::getInstance().pauseMusic();
        musicCut_ = true;
    } else if (!on && musicCut_) {
        AudioMgr::getInstance().resumeMusic();
        musicCut_ = false;
    }
    if (base > 0) engine::Director::getInstance().setAnimationInterval(1 / base / kRateShare);
    base::FeatureLinks::call("SetConstants.setSettingFPS_RATE", {engine::Value(base / 2)});
}

}  // namespace common
