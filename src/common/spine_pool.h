#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/drawing/texture.h"

namespace common {

// The files of one skeleton as the resource-path service names them. The PathTool links
// ("PathTool.getSpineByName", "PathTool.getSpine", "PathTool.getSpineEffect",
// "PathTool.defaultSpine") answer with an array {json, atlas, png}.
struct SpineFiles {
    std::string json;
    std::string atlas;
    std::string png;
};

// Every skeleton node of the client comes from here. Nodes that leave the scene are parked in a
// pool keyed by json path and handed out again (reset); parked nodes are freed once they have
// been out for the stay-out limit, measured in server time. The live counts (__spine_list) say,
// per json, how many node objects exist (pool on) or are in the scene (pool off); the presence
// of an entry tells the battle that the file's texture is loaded.
//
// A parked node carries the parked mark: the pool then holds one extra engine reference on it,
// so it survives without a parent. The mark goes when the node enters the scene again, or when
// the purge or the teardown frees it.
class SpinePool {
  public:
    static constexpr double kUnsetLimit = 30;  // the purge's limit while none is set
    static constexpr int kBattleDivisor = 5;

    static SpinePool& getInstance();
    SpinePool(const SpinePool&) = delete;
    SpinePool& operator=(const SpinePool&) = delete;

    // spSkeletonAnimationCreate.
    engine::SkeletonAnimationPtr create(const std::string& json, const std::string& atlas);

    // One purge pass. In developer mode a parked node that has a parent, or that someone else
    // retains, raises a programming error, which ends the pass.
    void checkNewSpineStayOnTime();
    // Starts the repeating purge (every limit / 4 s, fixed now); a second call does nothing.
    // With the pool off it stops a running one.
    void starSpineTimeTicketFunc();
    // Battle hooks: a fifth of the limit while a battle runs.
    void enterFightSceneSpinereCycle();
    void exitFightSceneSpinereCycle();
    // Frees every parked node and drops the pool; the live counts stay as they are.
    void deleteAllSpineTextureObject();
    // What the battle's clearUnuseSpine does: releases the textures of every json whose live
    // count is 0 or less. The battle fills its feature link with it.
    void clearUnuseSpineTextures();

    // ---- live counts (__spine_list)
    const std::map<std::string, int64_t>& spineList() const { return counts_; }
    std::optional<int64_t> liveCount(const std::string& json) const;
    // An entry of 0 unless the json has one (a texture loaded ahead of its nodes).
    void addLoadedEntry(const std::string& json);
    void removeEntry(const std::string& json) { counts_.erase(json); }

    // ---- pool state
    bool hasList(const std::string& json) const { return pool_.contains(json); }
    size_t parkedCount(const std::string& json) const;
    bool isInList(const std::string& json, const engine::Node* node) const;
    // The parked mark (_is_reference_).
    bool isMarked(const engine::Node* node) const { return held_.contains(node); }
    // The stay-out limit in force; nothing while unset (the purge then takes 30 s).
    std::optional<double> stayOutLimit() const;
    bool isPurgeRunning() const;

  private:
    struct Entry {
        engine::SkeletonAnimationPtr node;
        double parkedAt = 0;
    };

    SpinePool();
    void clear();
    static bool poolOn();
    void onEnter(engine::SkeletonAnimation& node, const std::string& json);
    void onExit(engine::SkeletonAnimation& node, const std::string& json);
    void installHooks(const engine::SkeletonAnimationPtr& node, const std::string& json);
    void fall(const std::string& json);
    void unmark(const engine::Node* node);
    // Takes one entry out at index i of the json's list; shared by the purge and the teardown.
    void freeEntry(std::vector<Entry>& list, size_t i, const std::string& json, bool withCount,
                   bool purge);

    std::map<std::string, int64_t> counts_;
    std::map<std::string, std::vector<Entry>> pool_;
    // Nodes carrying the parked mark; the pointer keeps their memory while the pool's engine
    // reference keeps them alive.
    std::unordered_map<const engine::Node*, engine::NodePtr> held_;
    // The limit once a battle hook has set it (the inner nothing: unset); before that the
    // global constant.
    std::optional<std::optional<double>> limit_;
    std::optional<double> savedLimit_;
    uint64_t purgeTicket_ = 0;
    // Hooks of nodes made before a director reset do nothing.
    uint64_t generation_ = 1;
};

// ---- the global factories

// A skeleton node, never null. Missing or empty files give the default skeleton.
engine::SkeletonAnimationPtr spSkeletonAnimationCreate(const std::string& json,
                                                       const std::string& atlas);
// The node for the files "PathTool.getSpineByName" gives for the name and action.
engine::SkeletonAnimationPtr createSpineByName(const std::string& name,
                                               const std::string& action = "");
// The node for "PathTool.getSpine" (kind, name, action), added to a live parent at z; `json`
// is the path the service gave, also when the default skeleton was loaded instead.
struct CreatedSpine {
    engine::SkeletonAnimationPtr node;
    std::string json;
};
CreatedSpine createSpine(const std::string& kind, const std::string& name,
                         const std::string& action, const engine::NodePtr& parent = nullptr,
                         int z = 0);
// An effect skeleton for "PathTool.getSpineEffect", playing `action` (the effect's own name
// when empty) on track 0; never attached. When the service gave a substitute (its json path
// does not contain the name) onComplete runs at once, and again if the animation completes.
engine::SkeletonAnimationPtr createEffectSpine(const std::string& name,
                                               engine::Vec2 position = {0, 0},
                                               engine::Vec2 anchor = {0.5, 0.5}, bool loop = true,
                                               const std::string& action = "",
                                               std::function<void()> onComplete = {});
// Loads an image into the texture cache in the background. On completion a skeleton image
// ("spine" in the path) gets its json's live-count entry of 0 unless it has one; then the
// callback runs.
void textureAddImageAsync(const std::string& path,
                          std::function<void(engine::TexturePtr)> callback = {});
// Drops the pages of one skeleton file ("<base>2.png", "<base>3.png", then "<base>.png") from
// the texture cache; the main page takes the json's live-count entry with it.
void removeTextureByJsonFileName(const std::string& writablePath, const std::string& json);

// The files a PathTool link answered with ({json, atlas, png}); empty ones for anything else.
SpineFiles spineFilesOf(const std::string& link, const std::vector<engine::Value>& args);

}  // namespace common
