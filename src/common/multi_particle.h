#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

// Composite effects: a list of piece descriptions played together, each piece a particle
// system, a skeleton or a picture, created at its own start frame and moved by one motion.
//
// A description is a record: res_id, func ("playLine", "playCircle", "playByPosArray",
// "playBase"), zargs (the motion's arguments), start_time (frame), posz, pos {x, y},
// scale {x, y}, loop (1: repeat) and is_relay (particles; 1 or absent: relative positions).

namespace common {

// One piece. The node holds the particle system, skeleton or sprite (its content) at its
// origin and carries the piece's position, scale and motion; it plays when it enters the
// scene and calls its finish function when it leaves it.
class SingleParticle : public engine::Node {
  public:
    static std::shared_ptr<SingleParticle> create(const engine::Value& description);

    explicit SingleParticle(const engine::Value& description);
    const char* kind() const override { return "SingleParticle"; }
    // The kind of content and the res_id.
    std::string describe() const override;
    void onEnter() override;
    void onExit() override;
    // The content's box through this node's transform.
    engine::Rect getBoundingBox() const override;

    void setData(const engine::Value& description) { data_ = description; }
    const engine::Value& data() const { return data_; }
    void setFinishCallBack(std::function<void()> fn) { finish_call_ = std::move(fn); }
    void play();

    // ---- motions (arguments: the description's zargs)
    void playLine(const engine::Value& args);
    void playCircle(const engine::Value& args);
    void playByPosArray(const engine::Value& args);
    void playBase(const engine::Value& args);

    // "particle", "spine" or "picture".
    const std::string& res_type() const { return res_type_; }
    const std::string& spine_type() const { return spine_type_; }
    const engine::NodePtr& content() const { return content_; }

  private:
    // Makes the content; the node must be set up first.
    void build();
    bool loops() const;

    engine::Value data_;
    std::string func_;
    engine::Value args_;
    std::string res_type_;
    std::string spine_type_;
    engine::NodePtr content_;
    std::function<void()> finish_call_;
};

// The composite: a 100 x 100 node that, entering the scene, starts a per-frame update creating
// each piece at its start frame (frame 0 is the first update). With auto-remove it removes
// itself once every piece has left the scene. Entering again starts anew from frame 0.
class MultiParticle : public engine::Node {
  public:
    static constexpr double kSide = 100;

    // Without descriptions (not a table) a plain node that plays nothing.
    static std::shared_ptr<MultiParticle> create(const engine::Value& descriptions = {});

    explicit MultiParticle(const engine::Value& descriptions);
    const char* kind() const override { return "MultiParticle"; }
    void onEnter() override;
    void onExit() override;

    void setAutoRemove(bool flag) { auto_remove_ = flag; }
    void setFinishCallBack(std::function<void()> fn) { finish_call_ = std::move(fn); }

    const engine::Value& data() const { return data_; }
    // Start frame -> positions (0-based) in data of the pieces starting then.
    const std::map<int64_t, std::vector<size_t>>& event_list() const { return event_list_; }
    const std::vector<int>& finish_check() const { return finish_check_; }
    std::optional<int64_t> cnt() const { return cnt_; }

  private:
    void onFrame();

    engine::Value data_;
    std::map<int64_t, std::vector<size_t>> event_list_;
    std::vector<int> finish_check_;
    std::optional<int64_t> cnt_;
    bool auto_remove_ = false;
    std::function<void()> finish_call_;
    engine::ScheduleId update_ = 0;
};

// The default descriptions the particle editor starts a new piece from, keyed by motion name.
engine::Value multiparticleDefault();

// The particle editor's preview builders: one emitter of a particle resource moving about a
// background ("getPtBg" link), by builder number 1 to 7. A test description is an array
// {type, particle_name, bg_name, speed_pixel, type_args}; both names default to "test".
class ParticleCreateFunc {
  public:
    static const std::vector<std::string>& baseParam();
    // The labels of a builder's own arguments, in order; empty for an unknown number.
    static const std::vector<std::string>& param(int64_t type);
    // A new node holding the background (named "bg") with its emitters (named "particle").
    // Builders 3 and 7 build nothing: nullptr, as for an unknown number.
    static engine::NodePtr func(int64_t type, const engine::Value& description);
};

// One frame later, when there is a background: the node takes the background's size and the
// emitter moves to the background's left edge, half-way up.
void delaySetPositon(const engine::NodePtr& node, const engine::NodePtr& emitter,
                     const engine::NodePtr& background);

}  // namespace common
