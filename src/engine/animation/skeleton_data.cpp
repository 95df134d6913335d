/*
 * Turns a skeleton export and its atlas text into one SkeletonData and shares the results by json
 * path. SkeletonData::load reads both files; SkeletonDataParser fills the private fields from the
 * JSON while atlasPages scans the atlas, and problems are collected as text rather than thrown.
 * SkeletonDataCache::getData calls load on a miss, logs the collected errors and stores the
 * result. The preloader goes the same way: addLoadJob queues, start switches on, and a scheduler
 * callback feeds one job at a time to getData until the queue is empty.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Reads the parts of an export we use; everything else in the file is passed over.
struct SkeletonDataParser {
    // Both references belong to the caller and must outlive the parser. The path in `out` has to
    // be set before parsing, because error() puts it in front of each message.
    SkeletonData& out;
    std::vector<std::string>& errors;

    void error(std::string text) { errors.push_back(out.jsonPath_ + ": " + std::move(text)); }

    // A missing key, a value that is not a number and a non-finite number all give the fallback,
    // so callers can compute with the result unchecked.
    static double number(const OrderedJson& j, const char* key, double fallback = 0) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return fallback;
        const double v = it->get<double>();
        return std::isfinite(v) ? v : fallback;
    }

    // Drops the fraction toward zero, then limits to the int range before the cast, since casting
    // an out-of-range double is undefined. 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
    // The value must not be NaN; number() already filters that out.
    static int toInt(double v) {
        constexpr double lo = std::numeric_limits<int>::min();
        constexpr double hi = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
    }

    // Keys of every timeline carry "time"; the largest one is the animation's length.
    static void maxKeyTime(const OrderedJson& j, double& best, int depth) {
        // The animation itself is depth 0 and each nested object or list adds one. Anything deeper
        // than 32 levels is left out, which bounds the recursion on the stack.
        if (depth > 32) return;
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "time" && it->is_number()) {
                    const double t = it->get<double>();
                    if (std::isfinite(t)) best = std::max(best, t);
                } else {
                    maxKeyTime(*it, best, depth + 1);
                }
            }
        } else if (j.is_array()) {
            for (const auto& e : j)
                maxKeyTime(e, best, depth + 1);
        }
    }

    void parse(const OrderedJson& root) {
        if (!root.is_object()) {
            error("not a skeleton export (top level is not an object)");
            return;
        }
        // Set before the sections are read: a bad skin, event or animation adds an error but
        // leaves the data valid.
        out.valid_ = true;
        if (const auto it = root.find("skeleton"); it != root.end() && it->is_object()) {
            // The origin may be negative, while a negative width or height becomes 0.
            out.bounds_ =
                Rect{number(*it, "x"), number(*it, "y"), std::max(0.0, number(*it, "width")),
                     std::max(0.0, number(*it, "height"))};
        }
        // Skins come before the animations because a malformed "animations" section returns early
        // and would otherwise leave the skin list empty.
        parseSkins(root);
        // Stands in for a missing or malformed "events" section. It is a named local because
        // `declared` is a reference that may point at it throughout the animation loop.
        const OrderedJson noEvents = OrderedJson::object();
        const auto ev = root.find("events");
        const OrderedJson& declared = (ev != root.end() && ev->is_object()) ? *ev : noEvents;
        if (const auto it = root.find("animations"); it != root.end()) {
            if (!it->is_object()) {
                error("\"animations\" is not an object");
                return;
            }
            // OrderedJson iterates in file order, which the animation list takes over; the default
            // json type would sort the names.
            for (auto a = it->begin(); a != it->end(); ++a) {
                if (!a->is_object()) {
                    error("animation \"" + a.key() + "\" is not an object");
                    continue;
                }
                out.animations_.push_back(parseAnimation(a.key(), *a, declared));
            }
        }
    }

    void parseSkins(const OrderedJson& root) {
        const auto it = root.find("skins");
        if (it == root.end()) return;
        if (it->is_object()) {  // older exports: {name: {...}}
            for (auto s = it->begin(); s != it->end(); ++s)
                out.skins_.push_back(s.key());
        } else if (it->is_array()) {  // newer exports: [{"name": ...}]
            for (const auto& s : *it) {
                // The end iterator of the same element serves as "not found", so an entry that is
                // not an object and an object without a name both reach the error branch.
                const auto name = s.is_object() ? s.find("name") : s.end();
                if (name != s.end() && name->is_string()) {
                    out.skins_.push_back(name->get<std::string>());
                } else {
                    error("a skin without a name");
                }
            }
        } else {
            error("\"skins\" is neither an object nor a list");
        }
    }

    SkeletonAnimationData parseAnimation(const std::string& name, const OrderedJson& anim,
                                         const OrderedJson& declared) {
        SkeletonAnimationData a;
        a.name = name;
        // Walks the whole animation, its "events" included, so an event can set the length: with a
        // last bone key at 1.0 and an event at 1.5, the duration is 1.5.
        maxKeyTime(anim, a.duration, 0);
        a.duration = std::max(0.0, a.duration);
        const auto events = anim.find("events");
        if (events == anim.end()) return a;
        if (!events->is_array()) {
            error("events of animation \"" + name + "\" are not a list");
            return a;
        }
        // A bad key is reported and skipped; the others in the list are still read.
        for (const auto& key : *events) {
            const auto n = key.is_object() ? key.find("name") : key.end();
            if (n == key.end() || !n->is_string()) {
                error("an event key without a name in animation \"" + name + "\"");
                continue;
            }
            SkeletonEventKey e;
            e.name = n->get<std::string>();
            e.time = std::max(0.0, number(key, "time"));
            const auto decl = declared.find(e.name);
            // With no usable declaration the base is an empty object, so the lookups below fall
            // through to 0 and an empty string. An undeclared event is therefore reported but
            // still kept.
            const OrderedJson base =
                (decl != declared.end() && decl->is_object()) ? *decl : OrderedJson::object();
            if (decl == declared.end()) {
                error("event \"" + e.name + "\" of animation \"" + name + "\" is not declared");
            }
            // The key's own value wins, then the declaration's, then 0. With a declared int of 3,
            // a key without "int" gets 3 and a key with 7.9 gets 7.
            e.intValue = toInt(number(key, "int", number(base, "int")));
            e.floatValue = number(key, "float", number(base, "float"));
            const auto s = key.find("string");
            const auto bs = base.find("string");
            if (s != key.end() && s->is_string()) {
                e.stringValue = s->get<std::string>();
            } else if (bs != base.end() && bs->is_string()) {
                e.stringValue = bs->get<std::string>();
            }
            a.events.push_back(std::move(e));
        }
        // Keys of equal time keep their file order.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const auto& l, const auto& r) { return l.time < r.time; });
        return a;
    }
};

namespace {

// Pages open each block of an atlas; blocks are separated by blank lines.
std::vector<std::string> atlasPages(const std::string& text) {
    std::vector<std::string> pages;
    bool blockStart = true;
    size_t pos = 0;
    // `<=` allows one last pass at the end of the text, where the line is empty; pos then becomes
    // size + 1 and the loop ends. "a.png\nsize: 4,4\n\nb.png" gives a.png and b.png.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counting '\r' as blank lets an empty line in a file with Windows line endings separate
        // blocks too.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) {
            blockStart = true;
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (blockStart) pages.push_back(line);
        blockStart = false;
    }
    return pages;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath,
                                                       const std::string& atlasPath,
                                                       std::vector<std::string>* errors) {
    auto data = std::make_shared<SkeletonData>();
    data->jsonPath_ = jsonPath;
    data->atlasPath_ = atlasPath;
    std::vector<std::string> localErrors;
    // Without a caller's list the messages go to a local one and are dropped on return.
    std::vector<std::string>& errs = errors != nullptr ? *errors : localErrors;
    FileUtils& files = FileUtils::getInstance();

    if (jsonPath.empty() || !files.isFileExist(jsonPath)) {
        errs.push_back("skeleton file not found: \"" + jsonPath + "\"");
    } else {
        const std::string text = files.getStringFromFile(jsonPath);
        // With exceptions switched off, malformed text comes back as a discarded value, which is
        // tested next.
        const OrderedJson root = OrderedJson::parse(text, nullptr, false);
        if (root.is_discarded()) {
            errs.push_back(jsonPath + ": not valid JSON");
        } else {
            SkeletonDataParser{*data, errs}.parse(root);
        }
    }

    // The atlas is read whatever became of the json, so one call can report problems with both.
    if (atlasPath.empty() || !files.isFileExist(atlasPath)) {
        errs.push_back("skeleton atlas not found: \"" + atlasPath + "\"");
    } else {
        data->atlasFound_ = true;
        data->pages_ = atlasPages(files.getStringFromFile(atlasPath));
    }
    return data;
}

// The pointer leads into this object's own list, so the caller must keep the SkeletonData alive
// while using it. Null when no name matches.
const SkeletonAnimationData* SkeletonData::findAnimation(std::string_view name) const {
    for (const auto& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::getAnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations_.size());
    for (const auto& a : animations_)
        names.push_back(a.name);
    return names;
}

bool SkeletonData::hasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// The folder keeps its slash: "anim/hero.atlas" with page "hero.png" gives "anim/hero.png". An
// atlas path without a slash leaves the page names as they are.
std::vector<std::string> SkeletonData::getAtlasPagePaths() const {
    const auto slash = atlasPath_.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : atlasPath_.substr(0, slash + 1);
    std::vector<std::string> paths;
    paths.reserve(pages_.size());
    for (const auto& p : pages_)
        paths.push_back(folder + p);
    return paths;
}

// ---------------------------------------------------------------- SkeletonDataCache

SkeletonDataCache& SkeletonDataCache::getInstance() {
    static SkeletonDataCache cache;
    return cache;
}

SkeletonDataCache::SkeletonDataCache() {
    Director::getInstance().addResetHook("SkeletonDataCache", [this] { clearAll(); });
}

// Goes further than removeAllData: it also forgets which failures were logged, so they can be
// logged again, and drops the preload queue.
void SkeletonDataCache::clearAll() {
    data_.clear();
    loggedFailures_.clear();
    reset();
}

SkeletonDataPtr SkeletonDataCache::getData(const std::string& jsonPath,
                                           const std::string& atlasPath) {
    if (auto found = findData(jsonPath)) return found;
    std::vector<std::string> errors;
    SkeletonDataPtr data = SkeletonData::load(jsonPath, atlasPath, &errors);
    // insert reports true only for a path not yet in the set. removeData leaves the set alone, so
    // a file that fails again after removal is reloaded without being logged again.
    if (!errors.empty() && loggedFailures_.insert(jsonPath).second) {
        for (const auto& e : errors)
            logError("SkeletonDataCache: %s", e.c_str());
    }
    // Stored even after errors, so later calls find the entry instead of reading the files again.
    data_.emplace(jsonPath, data);
    return data;
}

SkeletonDataPtr SkeletonDataCache::findData(const std::string& jsonPath) const {
    const auto it = data_.find(jsonPath);
    return it == data_.end() ? nullptr : it->second;
}

bool SkeletonDataCache::removeData(const std::string& jsonPath) {
    return data_.erase(jsonPath) > 0;
}

void SkeletonDataCache::removeAllData() {
    data_.clear();
}

void SkeletonDataCache::addLoadJob(const std::string& jsonPath, const std::string& atlasPath) {
    if (jsonPath.empty()) {
        logError("SkeletonDataCache: load job without a json path");
        return;
    }
    if (isLoaded(jsonPath)) return;
    const bool queued =
        std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.json == jsonPath; });
    if (queued) return;
    jobs_.push_back({jsonPath, atlasPath});
    // The loader unschedules itself when the queue runs dry, so a job added after that has to
    // bring it back. Before start() the job just waits.
    if (started_) ensureLoader();
}

void SkeletonDataCache::start() {
    started_ = true;
    if (!jobs_.empty()) ensureLoader();
}

size_t SkeletonDataCache::reset() {
    const size_t dropped = jobs_.size();
    jobs_.clear();
    started_ = false;
    stopLoader();
    return dropped;
}

void SkeletonDataCache::ensureLoader() {
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // An id alone is not enough: if the scheduler no longer holds that entry, a new one is made.
    // If it does, returning here avoids two loaders running at once.
    if (loaderId_ != 0 && scheduler.isScheduled(loaderId_)) return;
    // A new entry runs from the next frame on, so nothing loads inside start().
    loaderId_ = scheduler.scheduleUpdate([this](double) { loadOneJob(); }, this,
                                         Scheduler::kPrioritySystem + 1);
}

void SkeletonDataCache::stopLoader() {
    if (loaderId_ != 0) Director::getInstance().getScheduler().unschedule(loaderId_);
    loaderId_ = 0;
}

void SkeletonDataCache::loadOneJob() {
    if (!jobs_.empty()) {
        // The job leaves the queue before it is loaded, so a failing file is not tried again on
        // the next frame. If getData already cached the json in the meantime, this costs a lookup.
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        getData(job.json, job.atlas);
    }
    // Stops in the same call that takes the last job: three jobs need three calls. started_ stays
    // true, so isFinished() now holds.
    if (jobs_.empty()) stopLoader();
}

std::shared_ptr<SkeletonAnimation> SkeletonDataCache::createNode(const std::string& jsonPath,
                                                                 const std::string& atlasPath) {
    return SkeletonAnimation::create(jsonPath, atlasPath);
}

}  // namespace engine
