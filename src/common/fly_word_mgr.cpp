/*
 * Queues short texts and lets them fly across a panel on the message layer. add reads the tuning
 * record, makes sure of the panel, fills the waiting list and registers one frame callback. Each
 * frame then runs update, which first turns waiting texts into labels when the countdown is over
 * and then moves the labels and drops those that have left. After stop, add ignores texts until
 * reStart is called.
 */
#include "common/fly_word_mgr.h"

#include <algorithm>
#include <cstdlib>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "services/render_mgr.h"
#include "services/view_manager.h"

namespace common {

namespace {

constexpr double kSideMargin = 250;
constexpr double kTopMargin = 100;
constexpr double kLeaveMargin = 60;

std::unique_ptr<FlyWordMgr>& holder() {
    static std::unique_ptr<FlyWordMgr> instance;
    return instance;
}

// A random whole number from the pair {lowest, highest}; the lowest when they are the wrong
// way round or missing.
int64_t randomIn(const engine::Value& range, int64_t fallback) {
    const int64_t lo = range[1].toInt(fallback);
    const int64_t hi = range[2].toInt(lo);
    if (hi <= lo) return lo;
    // Both ends can come up: {2, 5} gives 2 plus a remainder of 0 to 3. The test above keeps the
    // divisor at 2 or more.
    return lo + static_cast<int64_t>(std::rand() % (hi - lo + 1));
}

int64_t randomBetween(int64_t lo, int64_t hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int64_t>(std::rand() % (hi - lo + 1));
}

engine::Value randomEntry(const engine::Value& list) {
    // An empty list has to leave here, since the remainder below would divide by zero. Entries
    // count from 1, hence the 1 added to it.
    if (!list.isTable() || list.size() == 0) return {};
    return list[1 + std::rand() % list.size()];
}

}  // namespace

FlyWordMgr& FlyWordMgr::getInstance() {
    auto& instance = holder();
    if (!instance) instance.reset(new FlyWordMgr());
    return *instance;
}

void FlyWordMgr::deleteInstance() {
    auto& instance = holder();
    if (!instance) return;
    // stop clears started, so the destructor that follows does not remove the frame callback a
    // second time.
    instance->stop();
    instance.reset();
}

FlyWordMgr::~FlyWordMgr() {
    if (started) services::RenderMgr::getInstance().frameRemoveCall(kFrameName);
}

bool FlyWordMgr::ensurePanel() {
    if (engine::isLive(panel)) return true;
    // A panel that went away with its layer is replaced here, and its words drop out of list at
    // the next moveWords because their labels are no longer live.
    panel = nullptr;
    const engine::NodePtr layer = services::ViewManager::getInstance().getLayerByName("msg");
    if (!engine::isLive(layer)) {
        engine::logWarning("FlyWordMgr: no msg layer; the words are dropped");
        return false;
    }
    const auto& g = GlobalConstants::getInstance();
    w = g.SCREEN_WIDTH * g.SCALE_RATE;
    panel = engine::Layout::create();
    panel->setContentSize({w, static_cast<double>(g.SCREEN_HEIGHT)});
    // The words run across the visible band, which starts at its left edge.
    panel->setPosition(g.SCREEN_X, 0);
    layer->addChild(panel);
    return true;
}

void FlyWordMgr::push(std::string text) {
    // Makes room before adding: with a max of 3, a, b, c and a new d become b, c, d. It loops
    // because a lower max may have been read since the last text.
    while (static_cast<int64_t>(msgList.size()) >= maxCache && !msgList.empty())
        msgList.pop_front();
    msgList.push_back(std::move(text));
}

void FlyWordMgr::add(const engine::Value& textOrList) {
    if (stopped) return;
    cfg = base::Config::get("FlyWord");
    if (!cfg.isTable()) return;
    maxCache = std::max<int64_t>(1, cfg["max"].toInt(kDefaultMax));
    if (!ensurePanel()) return;
    if (textOrList.isTable()) {
        for (int64_t i = 1; i <= textOrList.size(); ++i) {
            const std::string text = textOrList[i].toText("");
            if (!text.empty()) push(text);
        }
    } else {
        push(textOrList.toText(""));
    }
    if (!started) {
        started = true;
        services::RenderMgr::getInstance().frameAddCall(
            [](double dt) {
                // Looks the instance up instead of capturing this, and through holder, not
                // getInstance, so a late frame after deleteInstance neither touches a dead object
                // nor creates a new one.
                if (auto& instance = holder()) instance->update(dt);
            },
            kFrameName);
    }
}

void FlyWordMgr::update(double dt) {
    createBatch(dt);
    moveWords(dt);
}

void FlyWordMgr::createBatch(double dt) {
    // The countdown starts at 0, so the first frame brings a batch at once. It also runs on with
    // nothing waiting.
    createCD -= dt;
    if (createCD > 0) return;
    createCD = static_cast<double>(randomIn(cfg["randCD"], 1));
    const int64_t count = randomIn(cfg["randCount"], 1);
    const engine::Value dirValue = randomEntry(cfg["dir"]);
    // One direction serves the whole batch, while speed, size and colour are drawn for each word.
    // Clamping keeps a stray number within the four directions.
    const int dir = static_cast<int>(std::clamp<int64_t>(dirValue.toInt(1), 1, 4));
    // Leaves before a text is taken, so the waiting texts survive until add has built a new panel.
    if (!engine::isLive(panel)) return;
    const double H = GlobalConstants::getInstance().SCREEN_HEIGHT;
    for (int64_t i = 0; i < count && !msgList.empty(); ++i) {
        const std::string text = msgList.front();
        msgList.pop_front();
        const double speed = static_cast<double>(randomIn(cfg["randSpeed"], 100));
        const double size = static_cast<double>(randomIn(cfg["randSize"], 20));
        auto color = config::ConfigColor::color4(randomEntry(cfg["randColor"]).toInt(302));
        if (!color) color = config::ConfigColor::color4(302);
        Word word;
        word.dir = dir;
        switch (dir) {
            case LeftToRight:
                word.x = -kSideMargin;
                // Keeps 60 points from both edges: a height of 720 gives 60 to 660.
                word.y = static_cast<double>(randomBetween(60, static_cast<int64_t>(H) - 60));
                word.speed = speed;
                break;
            case RightToLeft:
                word.x = w + kSideMargin;
                word.y = static_cast<double>(randomBetween(60, static_cast<int64_t>(H) - 60));
                word.speed = -speed;
                break;
            case TopToBottom:
                word.x = static_cast<double>(randomBetween(1, static_cast<int64_t>(w)));
                word.y = H + kTopMargin;
                word.speed = -speed;
                break;
            default:
                word.x = static_cast<double>(randomBetween(1, static_cast<int64_t>(w)));
                word.y = -kTopMargin;
                word.speed = speed;
                break;
        }
        word.label = createLabel(size, color, {}, word.x, word.y, text, panel, 2, {0, 0});
        list.push_back(std::move(word));
    }
}

void FlyWordMgr::moveWords(double dt) {
    const double H = GlobalConstants::getInstance().SCREEN_HEIGHT;
    for (Word& word : list) {
        if (!engine::isLive(word.label)) continue;
        if (word.dir == LeftToRight || word.dir == RightToLeft)
            word.x += word.speed * dt;
        else
            word.y += word.speed * dt;
        word.label->setPosition({word.x, word.y});
        // Only the far side counts, so a word is not dropped where it starts. With w = 1280 and
        // speed 100, a word from the left covers -250 to 1530, about 17.8 seconds.
        const bool gone = (word.dir == LeftToRight && word.x > w + kSideMargin) ||
                          (word.dir == RightToLeft && word.x < -kSideMargin) ||
                          (word.dir == TopToBottom && word.y < -kLeaveMargin) ||
                          (word.dir == BottomToTop && word.y > H + kLeaveMargin);
        if (gone) {
            word.label->removeFromParent();
            word.label = nullptr;
        }
    }
    // Erased after the loop, since erasing inside it would invalidate its iterators. This also
    // clears words whose labels were removed from elsewhere.
    std::erase_if(list, [](const Word& word) { return !engine::isLive(word.label); });
}

void FlyWordMgr::stop() {
    stopped = true;
    // Lets the next add after reStart register the callback again. The panel stays for reuse.
    started = false;
    for (Word& word : list)
        if (engine::isLive(word.label)) word.label->removeFromParent();
    list.clear();
    msgList.clear();
    createCD = 0;
    services::RenderMgr::getInstance().frameRemoveCall(kFrameName);
}

}  // namespace common
