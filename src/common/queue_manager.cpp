/*
 * Holds three singletons that help spread out or prepare loading work. The first runs queued
 * functions one per timer tick and remembers the ids it has finished, its timer being present
 * while work waits. The second walks the configuration tables from a hero to its skills, bullets
 * and magics, collects resource names and requests their textures and skeletons. The third creates
 * skeletons directly. Nothing here takes a lock, so the queue's lists must be used from one
 * thread.
 */
#include "common/queue_manager.h"

#include <utility>

#include "base/lazy_loader.h"
#include "common/spine_pool.h"
#include "engine/animation/skeleton_data.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "services/global_time_ticket.h"

namespace common {

using engine::Value;

// ---------------------------------------------------------------- QueueManager

QueueManager& QueueManager::getInstance() {
    static QueueManager instance;
    return instance;
}

QueueManager::QueueManager() {
    // The timers must register their reset first: no hook may be added while they run.
    services::GlobalTimeTicket::getInstance();
    engine::Director::getInstance().addResetHook("QueueManager", [this] {
        // Finished ids are forgotten too, so after a reset the same id is queued and run again.
        require_list_.clear();
        finish_list_.clear();
        is_in_require_ = false;
    });
}

// A linear search; finished entries pile up until a remove with a function or a reset takes them
// out.
bool QueueManager::hasFinished(const Value& id) const {
    for (const Entry& e : finish_list_) {
        if (e.id == id) return true;
    }
    return false;
}

void QueueManager::add(const Value& id, const std::string& typeName, std::function<void()> fn) {
    // A finished id runs its function at once, inside this call, and is not recorded again. An id
    // that is still waiting is not matched here, so adding it twice queues both.
    if (hasFinished(id)) {
        if (fn) fn();
        return;
    }
    // The timer is started when the queue goes from empty to filled; entries added behind others
    // share it.
    if (require_list_.empty()) {
        services::GlobalTimeTicket::getInstance().add([this] { doOne(); }, kTick, 0, kTimerName);
        is_in_require_ = true;
    }
    require_list_.push_back(Entry{id, std::move(fn), typeName});
}

// Runs one entry per tick, so three entries take three ticks and the third also removes the timer.
void QueueManager::doOne() {
    if (!require_list_.empty()) {
        // The entry leaves the queue before its function runs, so that function may add or remove
        // entries without invalidating it.
        Entry entry = std::move(require_list_.front());
        require_list_.pop_front();
        if (entry.call_back) entry.call_back();
        // Recorded after the call: while its own function runs, the id does not yet count as
        // finished. An entry without a function is recorded as well.
        finish_list_.push_back(std::move(entry));
    }
    isAllFinish();
}

void QueueManager::isAllFinish() {
    // The flag keeps the timer from being removed twice, as this is reached from both doOne and
    // remove.
    if (require_list_.empty() && is_in_require_) {
        services::GlobalTimeTicket::getInstance().remove(kTimerName);
        is_in_require_ = false;
    }
}

// Waiting entries of the type are dropped without being run. Finished ones are handed to `fn` and
// forgotten if it is given; without it they stay, and their ids still count as finished.
void QueueManager::remove(const std::string& typeName,
                          const std::function<void(const Entry&)>& fn) {
    if (fn) {
        std::vector<Entry> kept;
        std::vector<Entry> gone;
        for (Entry& e : finish_list_)
            (e.type_name == typeName ? gone : kept).push_back(std::move(e));
        // The list is settled before `fn` is called, so a call from `fn` back into the manager
        // cannot disturb the loop, which walks a local list.
        finish_list_ = std::move(kept);
        for (const Entry& e : gone)
            fn(e);
    }
    std::erase_if(require_list_, [&](const Entry& e) { return e.type_name == typeName; });
    isAllFinish();
}

void QueueManager::print(const std::string& typeName) const {
    auto show = [&](const Entry& e) {
        // Entries with number ids are left out of the log.
        if (e.type_name == typeName && !e.id.isNumber()) {
            engine::logInfo("%s", e.id.toText(e.id.debugString()).c_str());
        }
    };
    for (const Entry& e : finish_list_)
        show(e);
    for (const Entry& e : require_list_)
        show(e);
}

// ---------------------------------------------------------------- ResPreloader

namespace {

// Skips values that are not text or are empty, so callers can pass optional fields unchecked.
// Repeated names are kept.
void appendText(std::vector<std::string>& list, const Value& v) {
    if (v.isText() && !v.textRef().empty()) list.push_back(v.textRef());
}

}  // namespace

ResPreloader& ResPreloader::getInstance() {
    static ResPreloader instance;
    return instance;
}

void ResPreloader::analyseSkill(std::vector<std::string>& list, const Value& skill) const {
    if (!skill.isTable()) return;
    for (const char* field : {"anime_user_sing_up", "anime_user_up", "anime_user_down",
                              "anime_range_up", "anime_range_down"}) {
        appendText(list, skill[field]);
    }
    const int64_t bulletId = skill["bullet_id"].toInt(0);
    // A missing bullet id reads as 0, which means the skill has no bullet to look up.
    if (bulletId != 0) {
        const Value bullet = base::Config::get("SkillBullet")[bulletId];
        appendText(list, bullet["anime_path_up"]);
        appendText(list, bullet["anime_path_down"]);
    }
    const Value magics = skill["magic"];
    if (!magics.isTable()) return;
    const Value magicTable = base::Config::get("SkillMagic");
    magics.forEach([&](const engine::Key&, const Value& magicId) {
        const Value magic = magicTable[magicId];
        if (!magic.isTable()) return;
        appendText(list, magic["res_up"]);
        appendText(list, magic["res_down"]);
    });
}

// Adds the hero's own resource first, then goes through `skills`, a table of groups that each hold
// skill ids. An unknown hero adds nothing.
void ResPreloader::analyseResByHeroID(std::vector<std::string>& list, int64_t partnerId) const {
    const Value partner = base::Config::get("PartnerBase")[partnerId];
    if (!partner.isTable()) return;
    appendText(list, partner["resource"]);
    const Value groups = partner["skills"];
    if (!groups.isTable()) return;
    const Value skills = base::Config::get("Skill");
    groups.forEach([&](const engine::Key&, const Value& group) {
        if (!group.isTable()) return;
        group.forEach(
            [&](const engine::Key&, const Value& skillId) { analyseSkill(list, skills[skillId]); });
    });
}

void ResPreloader::loadHeroTable(const std::vector<int64_t>& partnerIds) const {
    std::vector<std::string> names;
    for (const int64_t id : partnerIds)
        analyseResByHeroID(names, id);
    for (const std::string& name : names) {
        // The skeleton job is added from the callback, after the texture request has been
        // answered. The name is captured by value because the callback may run when `names` no
        // longer exists.
        textureAddImageAsync(make_spine_path(name, ".png"), [name](engine::TexturePtr) {
            engine::SkeletonDataCache::getInstance().addLoadJob(make_spine_path(name, ".json"),
                                                                make_spine_path(name, ".atlas"));
        });
    }
    engine::SkeletonDataCache::getInstance().start();
}

bool ResPreloader::checkAllResource() const {
    return engine::SkeletonDataCache::getInstance().isFinished();
}

size_t ResPreloader::resetLoadingState() const {
    return engine::SkeletonDataCache::getInstance().reset();
}

void ResPreloader::loadHeroResByID(int64_t partnerId) const {
    std::vector<std::string> names;
    analyseResByHeroID(names, partnerId);
    for (const std::string& name : names)
        textureAddImageAsync(name);
}

void ResPreloader::loadResource(const std::string& path) const {
    textureAddImageAsync(path);
}

// The name serves as both folder and file: "abc" with ".png" gives "spine/abc/abc.png". The ending
// must bring its own dot.
std::string make_spine_path(const std::string& name, const std::string& ending) {
    return "spine/" + name + "/" + name + ending;
}

// ---------------------------------------------------------------- SpineManager

SpineManager& SpineManager::getInstance() {
    static SpineManager instance;
    return instance;
}

void SpineManager::asyncCreateSpine(
    const std::string& json, const std::string& atlas, const std::string& /*png*/,
    const std::function<void(const engine::SkeletonAnimationPtr&)>& callback,
    const Value& /*id*/) const {
    // The skeleton is created and the callback run before this returns, so callers must be ready
    // for it at once. Without a callback nothing is created.
    if (callback) callback(spSkeletonAnimationCreate(json, atlas));
}

engine::SkeletonAnimationPtr SpineManager::createSpineAsyncDirect(const std::string& json,
                                                                  const std::string& atlas) const {
    return spSkeletonAnimationCreate(json, atlas);
}

}  // namespace common
