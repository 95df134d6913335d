/*
 * Runs cooldowns on icons by adding a shade and a label as children, switching the icon's touches
 * off and registering a repeating tick with GlobalTimeTicket. The icon cooldown lives in one set
 * of fields, the drawn ones in a map keyed by number. Each tick moves the sweep by one unit, a
 * percent for the icon cooldown and a degree for a drawn one; the tick that would pass the end
 * removes the cooldown instead, which gives the touches back. Icons are held weakly, so a cooldown
 * does not keep its icon alive.
 */
#include "common/cd_play_manager.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "base/label_sizing.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "engine/core/log.h"
#include "engine/drawing/draw_node.h"
#include "engine/drawing/progress_timer.h"
#include "engine/drawing/sprite.h"
#include "services/global_time_ticket.h"

namespace common {

namespace {

// The red of the cooldown labels.
const engine::Color4B kRed{245, 79, 61, 255};
// Absorbs rounding from repeated addition: twenty steps of 0.05 may sum to just under 1, and floor
// would then miss the whole second.
constexpr double kEpsilon = 1e-9;

std::shared_ptr<base::SizedLabel> secondsLabel(const std::string& text,
                                               const std::shared_ptr<engine::Widget>& icon, int z) {
    auto label =
        createLabel(CDPlayManager::kLabelSize, kRed, {}, {}, {}, text, nullptr, 2, {0.5, 0.5});
    const engine::Size size = icon->getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
    icon->addChild(label, z);
    return label;
}

// %g drops trailing zeros, so 5 shows as 5秒 and 2.5 as 2.5秒.
std::string wholeSeconds(double seconds) {
    return engine::formatText("%g秒", seconds);
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

CDPlayManager& CDPlayManager::getInstance() {
    static CDPlayManager instance;
    return instance;
}

// playCdId keeps its value, so a number handed out before the reset cannot match a later cooldown.
void CDPlayManager::reset() {
    icon_cd_progress = nullptr;
    icon_label = nullptr;
    icon_target.reset();
    icon_ticket = 0;
    store_cd_list.clear();
}

std::shared_ptr<engine::ProgressTimer> CDPlayManager::createCd(const std::string& image,
                                                               double percent) {
    auto timer = engine::ProgressTimer::create(createSprite(image));
    timer->setType(engine::ProgressTimerType::RADIAL);
    timer->setReverseDirection(true);
    timer->setPercentage(percent);
    return timer;
}

// The midpoint is the edge the bar grows from, and the change rate names the axis that grows:
// {0.5, 0} with {0, 1} fills upwards from the bottom. A direction other than 0, 1 or 2 fills from
// the right.
std::shared_ptr<engine::ProgressTimer> CDPlayManager::createProgress(const std::string& image,
                                                                     int direction) {
    auto timer = engine::ProgressTimer::create(createSprite(image));
    timer->setType(engine::ProgressTimerType::BAR);
    switch (direction) {
        case 0:
            timer->setMidpoint({0.5, 0});
            timer->setBarChangeRate({0, 1});
            break;
        case 1:
            timer->setMidpoint({0.5, 1});
            timer->setBarChangeRate({0, 1});
            break;
        case 2:
            timer->setMidpoint({0, 0.5});
            timer->setBarChangeRate({1, 0});
            break;
        default:
            timer->setMidpoint({1, 0.5});
            timer->setBarChangeRate({1, 0});
            break;
    }
    timer->setPercentage(0);
    const engine::Size size = timer->getContentSize();
    // Half its own size centres the bar in a parent of the same size.
    timer->setPosition({size.width / 2, size.height / 2});
    return timer;
}

std::shared_ptr<engine::ProgressTimer> CDPlayManager::playCdWithIcon(
    const std::shared_ptr<engine::Widget>& icon, double seconds, const std::string& image, int kind,
    int z, std::optional<double> from, std::optional<double> to) {
    if (image.empty()) return nullptr;
    if (!engine::isLive(icon)) {
        engine::logError("playCdWithIcon: no icon");
        return nullptr;
    }
    // Without given ends a bar fills from 0 to 100, and the other kinds empty from 100 to 0.
    const double start = from.value_or(kind == bar_type ? 0 : 100);
    const double end = to.value_or(kind == bar_type ? 100 : 0);
    // Equal ends would divide by zero in the step below. Writing !(seconds >= 0) rejects NaN as
    // well as negative values.
    if (start == end || !(seconds >= 0) || !std::isfinite(seconds)) {
        engine::logError("playCdWithIcon: a cooldown of %g s from %g to %g cannot run", seconds,
                         start, end);
        return nullptr;
    }
    // One set of fields: a cooldown still running would lose its timer and keep its icon dead.
    removeCdWithIcon();

    auto progress = createCd(image, start);
    if (kind == bar_type) {
        progress->setType(engine::ProgressTimerType::BAR);
        progress->setMidpoint({1, 0.5});
        progress->setBarChangeRate({1, 0});
    }
    const engine::Size size = icon->getContentSize();
    progress->setPosition({size.width / 2, size.height / 2});
    icon->addChild(progress, z);
    icon->setTouchEnabled(false);
    icon_label = secondsLabel(wholeSeconds(seconds), icon, z);
    icon_cd_progress = progress;
    icon_target = icon;

    // One tick per percent: 5 seconds from 100 to 0 gives a step of 0.05 and a direction of -1.
    // The hundredth tick reaches 0, and the next one finds -1 and removes the cooldown.
    const double step = seconds / std::abs(end - start);
    const double dir = start < end ? 1 : -1;
    // Shared pointers let the callback change its counters although its call operator is const,
    // and copies of the callback keep the same counts.
    auto percent = std::make_shared<double>(start);
    auto elapsed = std::make_shared<double>(0);
    icon_ticket = services::GlobalTimeTicket::getInstance().add(
        [this, step, dir, end, seconds, percent, elapsed] {
            const double next = *percent + dir;
            // Tests for passing the end, not for meeting it, because a fractional end may never be
            // hit: from 0 to 2.5 the values are 1 and 2, and 3 ends the run.
            if ((dir < 0 && next < end - kEpsilon) || (dir > 0 && next > end + kEpsilon)) {
                removeCdWithIcon();
                // Leaves at once, since the ticket that owns this callback has just been removed.
                return;
            }
            *elapsed += step;
            if (icon_label)
                icon_label->setString(wholeSeconds(seconds - std::floor(*elapsed + kEpsilon)));
            *percent = next;
            if (icon_cd_progress) icon_cd_progress->setPercentage(next);
        },
        step, 0);
    return progress;
}

// Also used to end a running cooldown before a new one starts. With nothing running it changes
// nothing: the ticket is 0 and the pointers are empty.
void CDPlayManager::removeCdWithIcon() {
    if (icon_ticket != 0) services::GlobalTimeTicket::getInstance().remove(icon_ticket);
    icon_ticket = 0;
    if (auto icon = icon_target.lock(); engine::isLive(icon)) icon->setTouchEnabled(true);
    if (engine::isLive(icon_cd_progress)) icon_cd_progress->removeFromParent();
    if (engine::isLive(icon_label)) icon_label->removeFromParent();
    icon_cd_progress = nullptr;
    icon_label = nullptr;
    icon_target.reset();
}

int64_t CDPlayManager::PlayCDWithDraw(const std::shared_ptr<engine::Widget>& icon, double seconds,
                                      bool withLabel, int kind, int z, double from, double to) {
    if (!engine::isLive(icon)) {
        engine::logError("PlayCDWithDraw: no icon");
        return 0;
    }
    if (kind == circle_type && (from == to || !(seconds >= 0) || !std::isfinite(seconds))) {
        engine::logError("PlayCDWithDraw: a cooldown of %g s from %g%% to %g%% cannot run", seconds,
                         from, to);
        return 0;
    }
    // Counting starts at 1, which leaves 0 free to mean that nothing started.
    const int64_t id = ++playCdId;
    DrawCd record;
    record.id = id;
    record.target = icon;
    record.islabel = withLabel;
    record.cd_type = kind;
    const engine::Size size = icon->getContentSize();
    record.cd = engine::DrawNode::create();
    record.cd->setContentSize(size);
    record.cd->setAnchorPoint({0.5, 0.5});
    record.cd->setPosition({size.width / 2, size.height / 2});
    icon->addChild(record.cd, z);
    icon->setTouchEnabled(false);
    if (withLabel) record.label = secondsLabel(wholeSeconds(seconds), icon, z);
    // Stored before playDraw because the tick finds its record by number. References into a
    // std::map stay valid while other records come and go.
    DrawCd& stored = store_cd_list[id] = std::move(record);
    // 3.6 turns percent into degrees, so the default 0 to 100 becomes a full turn of 360.
    playDraw(stored, from * 3.6, to * 3.6, seconds);
    return id;
}

// Serves both a fresh start and a resume; in the second case start is the angle reached and
// seconds the time left.
void CDPlayManager::playDraw(DrawCd& record, double start, double end, double seconds) {
    record.start_per = start;
    record.target_per = end;
    record.cur_per = start;
    record.cd_time = seconds;
    record.is_playing = true;
    if (record.cd_type != circle_type) return;
    // Happens when a cooldown paused at its final angle is resumed. The removal destroys the
    // record, so the reference must not be used afterwards.
    if (start == end) {  // nothing left to sweep
        removeCDById(record.id);
        return;
    }
    const double step = seconds / std::abs(end - start);
    const double dir = start < end ? 1 : -1;
    const int64_t id = record.id;
    auto elapsed = std::make_shared<double>(0);
    record.cd_id = services::GlobalTimeTicket::getInstance().add(
        [this, id, step, dir, end, seconds, elapsed] {
            // Looks the record up on each tick instead of holding a reference, as it may have been
            // removed in the meantime.
            auto it = store_cd_list.find(id);
            if (it == store_cd_list.end()) return;
            DrawCd& cd = it->second;
            const double next = cd.cur_per + dir;
            if ((dir < 0 && next < end - kEpsilon) || (dir > 0 && next > end + kEpsilon)) {
                removeCDById(id);
                return;
            }
            cd.cur_per = next;
            *elapsed += step;
            cd.target_per = end;
            // Keeping the remaining time makes a resume run at the same speed: 6 seconds over 360
            // degrees, paused at 90, leaves 4.5 seconds for 270 degrees, again 1/60 second per
            // degree.
            cd.cd_time = seconds - *elapsed;
            if (engine::isLive(cd.label))
                cd.label->setString(engine::formatText("%.1f秒", std::max(0.0, cd.cd_time)));
            if (auto icon = cd.target.lock(); engine::isLive(icon) && engine::isLive(cd.cd))
                drawPolygon(cd.cd, icon->getContentSize(), next);
        },
        step, 0);
}

// Stops only the timer. The shade, the label, the blocked touches and the progress stay for
// startDrawCdById.
void CDPlayManager::stopDrawCdById(int64_t id) {
    auto it = store_cd_list.find(id);
    if (it == store_cd_list.end()) return;
    if (it->second.cd_id != 0) services::GlobalTimeTicket::getInstance().remove(it->second.cd_id);
    it->second.cd_id = 0;
    it->second.is_playing = false;
}

void CDPlayManager::startDrawCdById(int64_t id) {
    auto it = store_cd_list.find(id);
    // Ignoring a cooldown that is already playing prevents a second timer on the same record.
    if (it == store_cd_list.end() || it->second.is_playing) return;
    DrawCd& record = it->second;
    playDraw(record, record.cur_per, record.target_per, record.cd_time);
}

void CDPlayManager::removeCDById(int64_t id) {
    auto it = store_cd_list.find(id);
    if (it == store_cd_list.end()) return;
    // The record leaves the map before its nodes are touched, and the local copy keeps them alive
    // until they are detached.
    DrawCd record = std::move(it->second);
    store_cd_list.erase(it);
    if (auto icon = record.target.lock(); engine::isLive(icon)) icon->setTouchEnabled(true);
    if (record.cd_id != 0) services::GlobalTimeTicket::getInstance().remove(record.cd_id);
    if (engine::isLive(record.cd)) record.cd->removeFromParent();
    if (engine::isLive(record.label)) record.label->removeFromParent();
}

void CDPlayManager::removeAllDrawCd() {
    // Starts from the first record each time, because every removal invalidates its iterator.
    while (!store_cd_list.empty())
        removeCDById(store_cd_list.begin()->first);
}

// The pointer holds until that record is removed or the manager is reset.
const CDPlayManager::DrawCd* CDPlayManager::getDrawCd(int64_t id) const {
    auto it = store_cd_list.find(id);
    return it == store_cd_list.end() ? nullptr : &it->second;
}

void CDPlayManager::drawPolygon(const std::shared_ptr<engine::DrawNode>& node,
                                const engine::Size& size, double angle) {
    if (!node) return;
    // Clearing comes first, so an angle of 360, which yields no points, leaves the icon unshaded.
    node->clear();
    const double w = size.width;
    const double h = size.height;
    if (!(w > 0) || !(h > 0) || !std::isfinite(angle)) return;
    // a is the angle at which the sweep meets the top right corner, and b completes it to 90. A
    // square gives 45 and 45; the corners then fall at a, 90 + b, 180 + a and 270 + b, and each
    // case below drops the corners already passed.
    const double a = std::atan(w / h) * 180 / std::numbers::pi;
    const double b = 90 - a;
    const engine::Vec2 C{w / 2, h / 2};
    const double t = angle;
    std::vector<engine::Vec2> v;
    if (t == 0) {
        v = {{w / 2, h}, C, {w / 2, 0}};
    } else if (t > 0 && t <= a) {
        v = {C,
             {w / 2, h},
             {0, h},
             {0, 0},
             {w, 0},
             {w, h},
             {w / 2 + std::tan(radians(t)) * h / 2, h}};
    } else if (t > a && t <= 90) {
        v = {{0, 0}, {w, 0}, {w, h / 2}};
        const double offset = std::tan(radians(90 - t)) * w / 2;
        // At exactly 90 the offset is 0 and the point would repeat {w, h / 2}.
        if (offset > 0) v.push_back({w, h / 2 + offset});
        v.insert(v.end(), {C, {w / 2, h}, {0, h}});
    } else if (t > 90 && t <= 90 + b) {
        v = {{0, 0}, {w, 0}, {w, h / 2 - std::tan(radians(t - 90)) * w / 2}, C, {w / 2, h}, {0, h}};
    } else if (t > 90 + b && t <= 180) {
        // The sweep now cuts the bottom edge: in a 100 x 100 icon at 150 degrees, x is 50 +
        // tan(30) * 50, about 78.9.
        v = {{0, 0}, {w / 2 + std::tan(radians(180 - t)) * h / 2, 0}, C, {w / 2, h}, {0, h}};
    } else if (t > 180 && t <= 180 + a) {
        v = {{0, 0}, {w / 2 - std::tan(radians(t - 180)) * h / 2, 0}, C, {w / 2, h}, {0, h}};
    } else if (t > 180 + a && t <= 270) {
        v = {{0, h / 2 - std::tan(radians(270 - t)) * w / 2}, C, {w / 2, h}, {0, h}};
    } else if (t > 270 && t <= 270 + b) {
        // On the left edge the cut climbs again: at 300 degrees in the same icon, y is about 78.9.
        v = {{0, h / 2 + std::tan(radians(t - 270)) * w / 2}, C, {w / 2, h}, {0, h}};
    } else if (t > 270 + b && t < 360) {
        v = {{w / 2 - std::tan(radians(360 - t)) * h / 2, h}, C, {w / 2, h}};
    }
    if (v.empty()) return;
    node->drawPolygon(v, engine::Color4F{0, 0, 0, 0.3}, 0.5, engine::Color4F{0, 0, 0, 1});
}

}  // namespace common
