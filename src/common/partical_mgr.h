#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {

// Decorative full-screen shows over everything: for a show's live time it spawns batches of
// small pieces (frames of one sprite sheet, or copies of one skeleton effect) at random places
// with random speed, spin and size, moves them each frame and drops them when they leave the
// screen or their life ends. Shows are rows of the design table Partical by id; shows asked
// for while one plays wait in a short queue (last in, first out; a full queue drops its
// oldest); a show may start a linked show of the other kind beside itself.
class ParticalMgr {
  public:
    static constexpr double deadTT = -10;
    static constexpr double in_deadTTSpeed = 20;
    static constexpr const char* kSpineTask = "particalMgrFun1";
    static constexpr const char* kSpriteTask = "particalMgrFun2";

    struct Piece {
        engine::NodePtr display;
        double x_sp = 0;
        double y_sp = 0;
        double angleSpeed = 0;
        double live = deadTT;
    };

    static ParticalMgr& getInstance();
    // Removes every piece, releases the loaded sheets, stops both tasks and drops the one
    // instance.
    static void DeleteMe();
    ~ParticalMgr();

    void show(const engine::Value& id);
    void close(bool forever = false);
    void unForever() { isForever = false; }
    bool isShow() const { return isShow_; }
    // The random draws come from this generator; tests seed it.
    void setSeed(uint32_t seed) { random_.seed(seed); }

    size_t maxCache = 3;
    std::vector<engine::Value> list;
    bool isLayoutBase_ = false;
    bool isShow_ = false;
    bool isForever = false;
    bool isPlaying = false;
    bool isPlayingSpine = false;
    bool isLink = false;
    double spine_liveTime = 0;
    double sprite_liveTime = 0;
    std::vector<Piece> spineCache;
    std::vector<Piece> spriteCache;
    std::vector<std::string> plistPathes;
    std::string curPlist;
    std::shared_ptr<engine::Layout> panel;

  private:
    ParticalMgr();
    bool layoutBase();
    void nextShow(bool startedAsLink);
    void startOne(const engine::Value& id);
    void spineShow(const engine::Value& row);
    void spriteShow(const engine::Value& row);
    // Remembers the link of the row when it is to be followed.
    void followLink(const engine::Value& row);
    void countDownLink(double dt);
    Piece spawnValues(const engine::Value& row, engine::Vec2& pos, double& rotation, double& scale);
    void spineBatch(const engine::Value& row);
    void spriteBatch(const engine::Value& row);
    int64_t draw(const engine::Value& pair);
    int64_t draw(int64_t least, int64_t most);
    bool outside(const engine::Node& node) const;
    static void move(Piece& piece, double dt);
    static void removeNode(const engine::NodePtr& node);

    std::mt19937 random_;
    std::optional<engine::Value> link_id_;
    double link_delay_ = 0;
};

}  // namespace common
