#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {

// Where emitted particles live: FREE in the world (they stay where they were born), RELATIVE
// to the emitter's parent (they follow the emitter when its parent moves), GROUPED with the
// emitter itself.
enum class ParticlePositionType { FREE, RELATIVE, GROUPED };

const char* particlePositionTypeName(ParticlePositionType type);

// A particle emitter (nothing is drawn): emission, particle count and the end of the effect
// follow the engine clock.
//
// Properties come from a property file (JSON, or a property-list dictionary; docs/skeletons.md
// lists the keys and defaults). A missing or malformed file is logged and gives an inactive
// system that never emits.
//
// Simulation, per step of dt seconds while the node is in the running scene:
//  1. particles whose life is over die (each lives getLife() seconds from its birth);
//  2. an active system emits emissionRate x dt particles (the fraction carries over; time
//     past a finite duration does not count), born at the step's time, never more than
//     getTotalParticles() alive at once (while full, nothing accumulates);
//  3. once a finite duration has passed the system stops (isActive() false);
//  4. an inactive system without particles removes itself from its parent (with cleanup)
//     when auto-remove is on; that also holds after stopSystem().
// A system is active from creation; its time only runs in the scene. resetSystem() kills all
// particles and starts again from 0.
class ParticleSystem : public Node {
  public:
    static constexpr double kDurationInfinity = -1;
    static constexpr int kMaxTotalParticles = 100000;

    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    // Defaults: forever, life 1 s, emission rate = n / life, FREE.
    static std::shared_ptr<ParticleSystem> createWithTotalParticles(int n);

    ParticleSystem();
    const char* kind() const override { return "ParticleSystem"; }
    // The file, "active" or "stopped", and the particle count.
    std::string describe() const override;
    void onEnter() override;

    const std::string& getFile() const { return file_; }
    // False when the property file could not be had.
    bool isValid() const { return valid_; }

    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particles_.size() >= static_cast<size_t>(total_); }
    size_t getParticleCount() const { return particles_.size(); }
    // Seconds of emission since creation or the last reset.
    double getElapsed() const { return elapsed_; }

    // Negative means forever.
    void setDuration(double seconds);
    double getDuration() const { return duration_; }
    void setEmissionRate(double perSecond);
    double getEmissionRate() const { return rate_; }
    // Lowering the total kills the oldest particles beyond it.
    void setTotalParticles(int n);
    int getTotalParticles() const { return total_; }
    void setLife(double seconds);
    double getLife() const { return life_; }
    // Kept for the record; the simulation uses the mean life.
    void setLifeVar(double seconds) { lifeVar_ = seconds; }
    double getLifeVar() const { return lifeVar_; }

    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    ParticlePositionType getPositionType() const { return positionType_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setTextureName(std::string name) { texture_ = std::move(name); }
    const std::string& getTextureName() const { return texture_; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setStartSize(double s) { startSize_ = s; }
    double getStartSize() const { return startSize_; }
    void setEndSize(double s) { endSize_ = s; }
    double getEndSize() const { return endSize_; }
    void setAngle(double degrees) { angle_ = degrees; }
    double getAngle() const { return angle_; }
    void setSpeed(double s) { speed_ = s; }
    double getSpeed() const { return speed_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getGravity() const { return gravity_; }
    // Particles face their direction of travel.
    void setRotationIsDir(bool on) { rotationIsDir_ = on; }
    bool getRotationIsDir() const { return rotationIsDir_; }
    void setBlendAdditive(bool on) { blendAdditive_ = on; }
    bool isBlendAdditive() const { return blendAdditive_; }

    // One simulation step; the node's update calls it, tests may too.
    void advance(double dt);

  private:
    friend struct ParticleFileReader;

    std::string file_;
    bool valid_ = true;
    bool active_ = true;
    double duration_ = kDurationInfinity;
    double rate_ = 0;
    int total_ = 100;
    double life_ = 1;
    double lifeVar_ = 0;
    ParticlePositionType positionType_ = ParticlePositionType::FREE;
    bool autoRemove_ = false;
    std::string texture_;
    Color4F startColor_{1, 1, 1, 1};
    Color4F endColor_{1, 1, 1, 0};
    double startSize_ = 10, endSize_ = 10;
    double angle_ = 90, speed_ = 0;
    Vec2 gravity_;
    bool rotationIsDir_ = false;
    bool blendAdditive_ = false;

    double time_ = 0;
    double elapsed_ = 0;
    double emitCarry_ = 0;
    std::deque<double> particles_;  // death times, oldest first
    ScheduleId updateId_ = 0;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine
