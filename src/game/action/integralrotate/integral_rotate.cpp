/*
 * Draws a wheel of eight stars and plays a chain of needle stops on it. A list from the GetList
 * event fills rollList; next takes its last entry, clickBtn and turnPointerById spin the needle
 * there, and land treats the star it finds, then goes on with next or ends in checkIsOver.
 * isTurning spans the chain: meanwhile updateStarList and showRate only store what they are given,
 * so the stars and the rate on screen change stop by stop.
 */
#include "game/action/integralrotate/integral_rotate.h"

#include <algorithm>
#include <cmath>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/effects.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/rotate/draw_helpers.h"

namespace game {

using engine::Value;

namespace {

constexpr double kCentreX = 225, kCentreY = 233;

// %g drops trailing zeros: 12.5 reads "12.5%" and 50.0 reads "50%".
std::string rateText(double rate) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g%%", rate);
    return buf;
}

}  // namespace

IntegralRotate::IntegralRotate(const engine::NodePtr& parent) {
    root = common::createLayout(parent, 0, 0, engine::Size{450, 466});
    root->setName("integral_rotate");
    common::createImage(root, common::PathTool::getActionRes("rotate"), kCentreX, kCentreY);
    for (int64_t i = 1; i <= socres; ++i) {
        // Cell 1 sits at 90 degrees, at (225, 383), and each further cell 45 degrees less, so cell
        // 3 is at 0 degrees, at (375, 233). clickBtn counts on this order.
        const double rad = (90.0 - 45.0 * static_cast<double>(i - 1)) * M_PI / 180.0;
        const double x = kCentreX + radius * std::cos(rad), y = kCentreY + radius * std::sin(rad);
        common::createImage(root, common::PathTool::getActionRes("star_bg1"), x, y)->setScale(0.6);
        // The unlit star shows once the cell's star is taken.
        common::createImage(root, common::PathTool::getActionRes("star1"), x, y)->setScale(0.6);
        auto star = common::createImage(root, common::PathTool::getActionRes("star2"), x, y);
        star->setScale(0.6);
        star->setName("star" + std::to_string(i));
        stars.push_back(star);
    }
    // The low anchor puts the pivot near the image's foot, on the wheel's centre, so a rotation
    // swings it round to a cell; the needle is set up the same way.
    select = common::createImage(root, common::PathTool::getActionRes("rotatetable_select3"),
                                 kCentreX, kCentreY, {0.5, 0.1});
    select->setName("select");
    select->setVisible(false);
    needle = common::createImage(root, common::PathTool::getActionRes("needle"), kCentreX, kCentreY,
                                 {0.5, 0.2});
    needle->setName("needle");
    // The wheel's glow and the needle's sparkle loop while the wheel shows.
    for (const char* name : {"E60067", "E60066"}) {
        if (auto fx = common::createEffectSpine(name, {kCentreX, kCentreY}, {0.5, 0.5}, true)) {
            fx->setName(name);
            root->addChild(fx);
        }
    }
    common::createLabel(20, config::ConfigColor::labelColor(302), {}, kCentreX - 10, kCentreY - 40,
                        "中奖率:", root, 2, {1, 0.5});
    rateLabel = common::createLabel(20, config::ConfigColor::labelColor(310), {}, kCentreX - 5,
                                    kCentreY - 40, "0%", root, 2, {0, 0.5});
    rateLabel->setName("rate");
    // Until the board arrives all stars show lit and the rate reads 0%.
    IntegralRotateCtrl::getInstance().sender16679();
}

std::shared_ptr<IntegralRotate> IntegralRotate::New(const engine::NodePtr& parent) {
    auto self = std::make_shared<IntegralRotate>(parent);
    // Inside the constructor no shared_ptr owns the object yet, so the binding waits until
    // make_shared has returned.
    self->bindTouch();
    return self;
}

void IntegralRotate::bindTouch() {
    listEvt_ = services::GlobalEvent::getInstance().Bind(
        IntegralRotateCtrl::Events::GetList,
        common::bindAlive(this, [this](const auto& a) { resultBack(a.empty() ? Value() : a[0]); }));
}

IntegralRotate::~IntegralRotate() {
    DeleteMe();
}

// Takes stops as records with an index or as bare numbers. Cells outside 1 to 8 are dropped,
// because land uses the cell to index stars. When nothing is left the wheel does not start, and no
// end is reported either.
void IntegralRotate::resultBack(const Value& stops) {
    rollList.clear();
    for (const Value& s : stops.elements()) {
        const int64_t cell = s.isTable() ? s["index"].toInt(0) : s.toInt(0);
        if (cell >= 1 && cell <= socres) rollList.push_back(cell);
    }
    if (rollList.empty()) return;
    isTurning = true;
    next();
}

// Needs a non-empty rollList; both callers check it first. For stops 3, 5, 7 the needle goes to 7,
// then 5, then 3.
void IntegralRotate::next() {
    const int64_t cell = rollList.back();
    rollList.pop_back();
    clickBtn(cell);
}

// Turns a cell into its count of 45 degree steps from the top. Cell 3 gives k = 2 and 810 degrees,
// two turns and 90; cell 1 gives k = 8 and 1080, three full turns back to the top.
void IntegralRotate::clickBtn(int64_t cell) {
    const int64_t k = cell == 1 ? 8 : cell - 1;
    select->setVisible(false);
    turnPointerById(k, cell);
}

// From 0, k = 2 gives 810, which is far enough. From 500 it is only 310 ahead, so the target
// becomes 1170, the same cell one turn later.
double IntegralRotate::getRotationLong(int64_t k, double current) {
    double t = 720.0 + 45.0 * static_cast<double>(k);
    if (t - current <= 360.0) t += 360.0;
    return t;
}

void IntegralRotate::turnPointerById(int64_t k, int64_t cell) {
    needle->stopAllActions();
    needleTarget = getRotationLong(k, needle->getRotation());
    needle->runAction(engine::Sequence::create(
        {engine::EaseExponentialOut::create(engine::RotateTo::create(kSpin, needleTarget)),
         engine::CallFunc::create(common::bindAlive(this, [this, cell] { land(cell); }))}));
}

// Here taken means that the lit star was still showing and this stop takes it. The rate is updated
// before the star is hidden, and updateRate allows for that by counting one star less.
void IntegralRotate::land(int64_t cell) {
    select->setRotation(needleTarget);
    select->setVisible(true);
    const auto& star = stars[static_cast<size_t>(cell - 1)];
    const bool taken = star->isVisible();
    updateRate(taken ? -1 : 1);
    std::weak_ptr<engine::ImageView> weakStar = star;
    const auto goOn = common::bindAlive(this, [this, taken, cell, weakStar] {
        if (taken) {
            if (const auto s = weakStar.lock()) s->setVisible(false);
        }
        common::delayRun(root, 0.05, common::bindAlive(this, [this, taken, cell] {
                             if (taken)
                                 services::GlobalEvent::getInstance().Fire(
                                     IntegralRotateCtrl::Events::FLyBack, {Value(cell)});
                             // A listener of the event just fired may have called DeleteMe, and
                             // the chain must not go on after that.
                             if (deleted_) return;
                             if (!rollList.empty())
                                 next();
                             else
                                 checkIsOver();
                         }));
    });
    if (taken) {
        // The chain goes on when the taken star's effect ends.
        draws::queueEffectThen("E60068", star->getPosition().x, star->getPosition().y, root, goOn,
                               kLandEffect);
    } else {
        goOn();
    }
}

// Closes the chain once: isTurning drops before the report, so a second call returns at the guard.
// The label then takes real_rate, replacing the rate counted along the way.
void IntegralRotate::checkIsOver() {
    if (!rollList.empty() || !isTurning) return;
    isTurning = false;
    auto& ctrl = IntegralRotateCtrl::getInstance();
    ctrl.sender16682();
    cur_rate = real_rate;
    rateLabel->setString(rateText(cur_rate));
    if (ctrl.getRotateData()["star"].toInt(0) == 8)
        common::delayRun(root, 0.2, [] { IntegralRotateCtrl::getInstance().sender16681(); });
}

// Status 0 shows the lit star, any other status hides it. During a chain the list is only stored,
// or stars would vanish before the needle reached them.
void IntegralRotate::updateStarList(const Value& list) {
    index_list = list;
    if (isTurning) return;
    for (const Value& e : list.elements()) {
        const int64_t cell = e["index"].toInt(0);
        if (cell >= 1 && cell <= socres)
            stars[static_cast<size_t>(cell - 1)]->setVisible(e["status"].toInt(0) == 0);
    }
}

// real_rate is kept in any case, as checkIsOver shows it when a running chain ends.
void IntegralRotate::showRate(double rate, bool show) {
    real_rate = rate;
    if (isTurning || !show) return;
    cur_rate = rate;
    rateLabel->setString(rateText(cur_rate));
}

// Estimates the rate between stops; on the last one rollList is empty and checkIsOver sets the
// figure instead. Taking a star with 8 still lit gives (8 - 1) / 8 * 100 = 87.5, while a stop on
// an empty cell adds one eighth, 12.5.
void IntegralRotate::updateRate(int sign) {
    if (rollList.empty()) return;
    if (sign < 0)
        cur_rate = static_cast<double>(getViewStarNum() - 1) / 8.0 * 100.0;
    else
        cur_rate += 12.5;
    cur_rate = std::clamp(cur_rate, 0.0, 100.0);
    rateLabel->setString(rateText(cur_rate));
}

void IntegralRotate::resume() {
    select->setRotation(0);
    select->setVisible(true);
    needle->stopAllActions();
    needle->setRotation(0);
    isTurning = false;
}

// Plays the taking effect at once on each cell with status 1 whose star is still lit. The star is
// held weakly because the effect's end may come after the wheel is gone. StopEvt can fire once per
// star, as each ending checks the total for itself.
void IntegralRotate::openAllStars(const Value& list) {
    for (const Value& e : list.elements()) {
        const int64_t cell = e["index"].toInt(0);
        if (cell < 1 || cell > socres || e["status"].toInt(0) != 1) continue;
        const auto& star = stars[static_cast<size_t>(cell - 1)];
        if (!star->isVisible()) continue;
        std::weak_ptr<engine::ImageView> weak = star;
        draws::playEffectThen(
            "E60068", star->getPosition().x, star->getPosition().y, root,
            [weak] {
                if (const auto s = weak.lock()) s->setVisible(false);
                if (IntegralRotateCtrl::getInstance().getRotateData()["star"].toInt(0) == 0)
                    services::GlobalEvent::getInstance().Fire(IntegralRotateCtrl::Events::StopEvt,
                                                              {Value(1)});
            },
            1, kLandEffect);
    }
}

int64_t IntegralRotate::getViewStarNum() const {
    return std::count_if(stars.begin(), stars.end(), [](const auto& s) { return s->isVisible(); });
}

// May run twice, since the destructor calls it too; deleted_ makes the second call do nothing. A
// chain cut short is still reported here, and stopping the needle's actions keeps land from being
// called afterwards.
void IntegralRotate::DeleteMe() {
    if (deleted_) return;
    deleted_ = true;
    if (listEvt_) services::GlobalEvent::getInstance().UnBind(listEvt_);
    listEvt_ = 0;
    if (isTurning) {
        isTurning = false;
        IntegralRotateCtrl::getInstance().sender16682();
    }
    if (needle) needle->stopAllActions();
    if (root) {
        root->stopAllActions();
        root->removeFromParent();
    }
}

}  // namespace game
