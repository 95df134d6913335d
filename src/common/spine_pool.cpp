/*
 * Hands out skeleton nodes and takes them back when they leave the scene. create reuses a parked
 * node or makes a new one, then installs a life hook that later leads to onEnter, which drops the
 * pool's extra reference, or to onExit, which resets and parks the node. A repeating timer frees
 * nodes parked too long, and the battle hooks shorten and restore that time. counts_, pool_ and
 * held_ are the state these paths share. The free functions at the end find files by name and keep
 * the live counts in step with the texture cache.
 */
#include "common/spine_pool.h"

#include <utility>

#include "base/error.h"
#include "base/feature_links.h"
#include "common/file_aids.h"
#include "common/global_constants.h"
#include "common/module_helpers.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"
#include "services/game_net.h"
#include "services/global_time_ticket.h"

namespace common {

using base::FeatureLinks;
using engine::NodePtr;
using engine::SkeletonAnimation;
using engine::SkeletonAnimationPtr;
using engine::Value;

namespace {

constexpr int64_t kParkedColorIndex = 302;  // Color4: white

using module_helpers::consts;

// The length test comes first because the subtraction is unsigned: for a tail longer than s it
// would wrap to a huge offset and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty string is found at each position and the loop would
// not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

}  // namespace

// The answer is counted from 1, so json, atlas and png sit at 1, 2 and 3.
SpineFiles spineFilesOf(const std::string& link, const std::vector<Value>& args) {
    const Value files = FeatureLinks::call(link, args);
    if (!files.isTable()) return {};
    const auto text = [&files](int64_t i) {
        const Value& v = files[i];
        return v.isText() ? v.textRef() : v.toText();
    };
    return SpineFiles{text(1), text(2), text(3)};
}

// ---------------------------------------------------------------- the pool

SpinePool& SpinePool::getInstance() {
    static SpinePool instance;
    return instance;
}

SpinePool::SpinePool() {
    // The timers must register their reset first: no hook may be added while they run.
    services::GlobalTimeTicket::getInstance();
    engine::Director::getInstance().addResetHook("SpinePool", [this] { clear(); });
}

// Raising the generation cuts off what was set up before the reset: life hooks and the purge timer
// captured the old number and return when it differs. The global constant applies again until a
// battle sets a limit.
void SpinePool::clear() {
    ++generation_;
    counts_.clear();
    pool_.clear();
    held_.clear();
    limit_.reset();
    savedLimit_.reset();
    purgeTicket_ = 0;
}

bool SpinePool::poolOn() {
    return consts().IS_CREATESPINE_OBJECTPOOL;
}

// Nothing and 0 differ: nothing means the json has no entry, 0 means it has one but no counted
// node.
std::optional<int64_t> SpinePool::liveCount(const std::string& json) const {
    const auto it = counts_.find(json);
    if (it == counts_.end()) return std::nullopt;
    return it->second;
}

void SpinePool::addLoadedEntry(const std::string& json) {
    counts_.try_emplace(json, 0);
}

size_t SpinePool::parkedCount(const std::string& json) const {
    const auto it = pool_.find(json);
    return it == pool_.end() ? 0 : it->second.size();
}

bool SpinePool::isInList(const std::string& json, const engine::Node* node) const {
    const auto it = pool_.find(json);
    if (it == pool_.end()) return false;
    for (const Entry& e : it->second) {
        if (e.node.get() == node) return true;
    }
    return false;
}

// Only the outer optional is tested, so a battle hook that stored an empty inner value gives
// nothing here and does not fall back to the constant.
std::optional<double> SpinePool::stayOutLimit() const {
    if (limit_) return *limit_;
    return consts().spineStayOutTimeConst;
}

// The stored number alone is not enough: a ticket the timer service no longer holds counts as
// stopped, so the purge can be started again.
bool SpinePool::isPurgeRunning() const {
    return purgeTicket_ != 0 && services::GlobalTimeTicket::getInstance().hasTicket(purgeTicket_);
}

// A count of 1 falls to 0, a count of 0 to -1, and a json without an entry gets 0.
// clearUnuseSpineTextures treats 0 and less alike.
void SpinePool::fall(const std::string& json) {
    auto [it, made] = counts_.try_emplace(json, 0);
    // A fall on a path without an entry only makes the entry.
    if (!made) --it->second;
}

void SpinePool::unmark(const engine::Node* node) {
    const auto it = held_.find(node);
    if (it == held_.end()) return;
    // The map may hold the last shared pointer to the node. This copy keeps its memory valid until
    // the pool's engine reference has been given back.
    const NodePtr keep = it->second;
    held_.erase(it);
    keep->release();
}

// If either file is empty or missing, both are replaced, so the default json is not mixed with the
// requested atlas. The pool key and the count then use the default's json, not the requested path.
SkeletonAnimationPtr SpinePool::create(const std::string& jsonIn, const std::string& atlasIn) {
    // The files asked for, or the stand-in's, are used where they stand.
    const std::string* jsonAt = &jsonIn;
    const std::string* atlasAt = &atlasIn;
    auto& files = engine::FileUtils::getInstance();
    if (jsonIn.empty() || atlasIn.empty() || !files.isFileExist(jsonIn) ||
        !files.isFileExist(atlasIn)) {
        const PathTool::SpineFiles& stand = PathTool::defaultSpine();
        jsonAt = &stand.json;
        atlasAt = &stand.atlas;
    }
    const std::string& json = *jsonAt;
    const std::string& atlas = *atlasAt;

    SkeletonAnimationPtr node;
    if (poolOn()) {
        // The pool is searched by json alone; the atlas matters only when a new node has to be
        // made.
        const auto it = pool_.find(json);
        if (it != pool_.end() && !it->second.empty()) {
            // The most recently parked free node first.
            auto& list = it->second;
            // Testing i before lowering it lets the unsigned index run down to 0 without wrapping.
            // Nodes that are dead or already have a parent are passed over and stay in the list.
            for (size_t i = list.size(); i-- > 0;) {
                const auto& candidate = list[i].node;
                if (engine::isLive(candidate) && candidate->getParent() == nullptr) {
                    node = candidate;
                    // Once out of the list, the node can no longer be freed by the purge while in
                    // use. The count stays, as the object existed before, and the parked mark
                    // stays until onEnter drops it.
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
            if (!node) {
                node = SkeletonAnimation::create(json, atlas);
                ++counts_[json];
            }
            // Puts back what a former holder may have changed. onExit left the node hidden, so
            // without this call a reused one would not show.
            node->setVisible(true);
            node->setPosition(0, 0);
            node->setAnchorPoint(0.5, 0.5);
            node->setOpacity(255);
            node->setScale(1);
            node->setTimeScale(1);
            node->setLocalZOrder(0);
        } else {
            node = SkeletonAnimation::create(json, atlas);
            ++counts_[json];
        }
    } else {
        // With the pool off, onEnter raises the count instead and onExit lowers it.
        node = SkeletonAnimation::create(json, atlas);
    }
    // Reused nodes need this as much as new ones, because onExit removes the hook when it parks a
    // node.
    installHooks(node, json);
    return node;
}

void SpinePool::installHooks(const SkeletonAnimationPtr& node, const std::string& json) {
    // Captured by value and compared later, so a node that outlives a reset does not change the
    // counts or the pool built after it.
    const uint64_t generation = generation_;
    node->setLifeHook([generation, json](engine::Node& n, engine::NodeEvent ev) {
        SpinePool& pool = getInstance();
        if (pool.generation_ != generation) return;
        auto* skeleton = dynamic_cast<SkeletonAnimation*>(&n);
        if (skeleton == nullptr) return;
        if (ev == engine::NodeEvent::Enter) pool.onEnter(*skeleton, json);
        if (ev == engine::NodeEvent::Exit) pool.onExit(*skeleton, json);
    });
}

void SpinePool::onEnter(SkeletonAnimation& node, const std::string& json) {
    if (poolOn()) {
        unmark(&node);
    } else {
        ++counts_[json];
    }
}

void SpinePool::onExit(SkeletonAnimation& node, const std::string& json) {
    if (!poolOn()) {
        fall(json);
        return;
    }
    // A strong pointer taken first, so the node stays alive while it is reset and parked.
    const auto self = std::static_pointer_cast<SkeletonAnimation>(node.shared_from_this());
    node.setVisible(false);
    // One mark stands for one retain, which unmark pays back with one release; the test keeps a
    // marked node from being retained twice.
    if (!held_.contains(&node)) {
        held_.emplace(&node, self);
        node.retain();
    }
    // A parked node keeps nothing of its last holder.
    node.clearListeners();
    node.clearLifeHook();
    node.setToSetupPose();
    setChildWhite(false, self);
    // If the colour table lacks the entry, opaque white is used; only the rgb part is applied.
    node.setColor(config::ConfigColor::color4(kParkedColorIndex)
                      .value_or(engine::Color4B{255, 255, 255, 255})
                      .rgb());
    node.removeAllChildren();
    // A second entry for the same node would let create hand it out to two holders.
    if (!isInList(json, &node)) {
        pool_[json].push_back(Entry{self, services::GameNet::getInstance().getTime()});
    }
}

void SpinePool::freeEntry(std::vector<Entry>& list, size_t i, const std::string& json,
                          bool withCount, bool purge) {
    // This copy keeps the node alive after its entry is erased, since the checks and the unmarking
    // below still use it.
    const SkeletonAnimationPtr node = list[i].node;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    const bool debug = consts().DEBUG_MODE;
    if (debug && node->getParent() != nullptr) base::error("移除在场的骨骼资源，这是有问题的！");
    if (isMarked(node.get())) {
        // The mark accounts for one engine reference, so a count above 1 means that something else
        // holds the node too. `purge` only selects the message that includes the count.
        if (debug && node->getReferenceCount() > 1) {
            if (purge) {
                base::error("移除在场的骨骼资源，引用计数大于1！--->>%d",
                            node->getReferenceCount());
            }
            base::error("移除在场的骨骼资源，引用计数大于1！");
        }
        unmark(node.get());
    }
    if (withCount) fall(json);
}

void SpinePool::checkNewSpineStayOnTime() {
    if (!poolOn() || pool_.empty()) return;
    const double now = services::GameNet::getInstance().getTime();
    const double limit = stayOutLimit().value_or(kUnsetLimit);
    for (auto it = pool_.begin(); it != pool_.end();) {
        auto& list = it->second;
        // Runs from the back because freeEntry erases at i, and the entries still to be visited
        // keep their indices. With a limit of 20, a node parked at 100 is freed from 120 on.
        for (size_t i = list.size(); i-- > 0;) {
            if (now - list[i].parkedAt >= limit) freeEntry(list, i, it->first, true, true);
        }
        // Emptied lists go too, so hasList answers no for them and an empty pool ends the next
        // pass at once.
        it = list.empty() ? pool_.erase(it) : std::next(it);
    }
}

void SpinePool::starSpineTimeTicketFunc() {
    auto& tickets = services::GlobalTimeTicket::getInstance();
    if (!poolOn()) {
        if (purgeTicket_ != 0) tickets.remove(purgeTicket_);
        purgeTicket_ = 0;
        return;
    }
    if (isPurgeRunning()) return;
    // With the limit at 30 s the timer fires every 7.5 s, so a node goes between 30 and about 37.5
    // s after parking.
    const double interval = stayOutLimit().value_or(kUnsetLimit) / 4;
    const uint64_t generation = generation_;
    purgeTicket_ = tickets.add(
        [generation] {
            SpinePool& pool = getInstance();
            if (pool.generation_ == generation) pool.checkNewSpineStayOnTime();
        },
        interval);
}

// The purge runs right after the limit is cut, so nodes parked longer than the new limit go at
// once. A limit of 100 becomes 20.
void SpinePool::enterFightSceneSpinereCycle() {
    if (!poolOn()) return;
    savedLimit_ = stayOutLimit();
    if (savedLimit_) {
        limit_ = *savedLimit_ / kBattleDivisor;
    } else {
        // The outer optional is set and the inner one is empty: the battle's limit is in force but
        // has no value, so the purge uses kUnsetLimit.
        limit_ = std::optional<double>{};
    }
    checkNewSpineStayOnTime();
    FeatureLinks::call("SceneModel.clearUnuseSpine");
}

void SpinePool::exitFightSceneSpinereCycle() {
    if (!poolOn()) return;
    // Must run before the limit is restored, so that this pass still applies the battle's shorter
    // one.
    checkNewSpineStayOnTime();
    // Without an enter first the limit stays unset: later purges take 30 s.
    limit_ = savedLimit_;
    FeatureLinks::call("Battle.clearUnuseSpine");
}

void SpinePool::deleteAllSpineTextureObject() {
    if (!poolOn() || pool_.empty()) return;
    // Only the lists shrink during the walk; the map is cleared afterwards, so its iteration is
    // not disturbed.
    for (auto& [json, list] : pool_) {
        for (size_t i = list.size(); i-- > 0;)
            freeEntry(list, i, json, false, false);
    }
    pool_.clear();
}

void SpinePool::clearUnuseSpineTextures() {
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    // The names are copied first because removeTextureByJsonFileName may erase the json's entry
    // from counts_, which would invalidate both the running iterator and the key passed along.
    std::vector<std::string> unused;
    for (const auto& [json, count] : counts_) {
        if (count <= 0) unused.push_back(json);
    }
    for (const auto& json : unused)
        removeTextureByJsonFileName(writable, json);
}

// ---------------------------------------------------------------- global factories

SkeletonAnimationPtr spSkeletonAnimationCreate(const std::string& json, const std::string& atlas) {
    return SpinePool::getInstance().create(json, atlas);
}

SkeletonAnimationPtr createSpineByName(const std::string& name, const std::string& action) {
    // The path service is asked directly: effects by name are made by the dozen (item glows).
    const PathTool::SpineFiles files = PathTool::getSpineByName(name, action);
    return spSkeletonAnimationCreate(files.json, files.atlas);
}

CreatedSpine createSpine(const std::string& kind, const std::string& name,
                         const std::string& action, const NodePtr& parent, int z) {
    const SpineFiles files = spineFilesOf("PathTool.getSpine", {kind, name, action});
    CreatedSpine made{spSkeletonAnimationCreate(files.json, files.atlas), files.json};
    if (engine::isLive(parent)) parent->addChild(made.node, z);
    return made;
}

SkeletonAnimationPtr createEffectSpine(const std::string& name, engine::Vec2 position,
                                       engine::Vec2 anchor, bool loop, const std::string& action,
                                       std::function<void()> onComplete) {
    const SpineFiles files = spineFilesOf("PathTool.getSpineEffect", {name});
    // A substitute skeleton never plays this effect: its owner is told at once.
    if (files.json.find(name) == std::string::npos && onComplete) onComplete();
    auto node = spSkeletonAnimationCreate(files.json, files.atlas);
    node->setPosition(position);
    node->setAnimation(0, action.empty() ? name : action, loop);
    node->setAnchorPoint(anchor);
    if (onComplete) {
        node->setCompleteListener([onComplete](int, const std::string&, int) { onComplete(); });
    }
    return node;
}

void textureAddImageAsync(const std::string& path,
                          std::function<void(engine::TexturePtr)> callback) {
    engine::TextureCache::getInstance().addImageAsync(
        path, [path, callback = std::move(callback)](engine::TexturePtr texture) {
            // The entry needs the same key that create counts under: "spine/a/b.png" becomes
            // "spine/a/b.json". It is made before the callback runs, so the callback already finds
            // it.
            if (path.find("spine") != std::string::npos) {
                SpinePool::getInstance().addLoadedEntry(replaceAll(path, "png", "json"));
            }
            if (callback) callback(std::move(texture));
        });
}

void removeTextureByJsonFileName(const std::string& writablePath, const std::string& json) {
    // "spine/a/b.json" gives the base "spine/a/b" and so the pages "spine/a/b2.png",
    // "spine/a/b3.png" and "spine/a/b.png". A name without the ending is used as it is.
    const std::string base = endsWith(json, ".json") ? json.substr(0, json.size() - 5) : json;
    auto& cache = engine::TextureCache::getInstance();
    auto& files = engine::FileUtils::getInstance();
    SpinePool& pool = SpinePool::getInstance();
    const GlobalConstants& c = consts();

    // The extra atlas pages first, the main page last.
    const std::string pages[] = {base + "2.png", base + "3.png", base + ".png"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& page = pages[i];
        const bool main = i == 2;
        // This client's loaders name a page by its path on the search paths ("spine/N/V.png"),
        // which none of the packaged roots below spell: that key is tried first.
        if (cache.getTextureForKey(page)) {
            cache.removeTextureForKey(page);
            if (main) pool.removeEntry(json);
            continue;
        }
        // This branch asks whether the file exists, not whether its texture is cached.
        if (c.IS_WINDOW) {
            const std::string key = "res/" + page;
            if (files.isFileExist(key)) {
                cache.removeTextureForKey(key);
                if (main) pool.removeEntry(json);
            }
            continue;
        }
        // Two keys are tried in order and at most one is removed: the second, under the writable
        // path, counts only when the first is not cached.
        std::string first;
        std::string second;
        if (c.IS_IOS_PLATFORM) {
            first = files.fullPathForFilename(page);
            second = "/private" + writablePath + "assets/res/" + page;
        } else {
            first = "assets/res/" + page;
            second = writablePath + first;
        }
        bool found = false;
        if (!first.empty() && cache.getTextureForKey(first)) {
            cache.removeTextureForKey(first);
            found = true;
        } else if (cache.getTextureForKey(second)) {
            cache.removeTextureForKey(second);
            found = true;
        }
        // A skeleton may have a single page, so missing extra pages pass silently. Only the main
        // page drops the count entry, or is logged when neither key was cached.
        if (!main) continue;
        if (found) {
            pool.removeEntry(json);
        } else {
            debugMessage(first);
        }
    }
}

}  // namespace common
