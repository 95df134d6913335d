/*
 * Checks how particle systems are read from JSON and plist files and how they emit, age and
 * disappear as scene time passes. The tests step the director in slices of 0.1 s and compare exact
 * particle counts, so birth and death times can be worked out by hand. Time runs for a system only
 * while it is in the scene, and one set to remove itself leaves once emission has ended and its
 * last particle has died. A file that cannot be read gives a system that stays inactive.
 */
#include "engine/animation/particle_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/file_utils.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using engine::ParticlePositionType;
using engine::ParticleSystem;

namespace {

class ParticleTest : public testing_support::EngineTest {
  protected:
    // Particle counts after each of n steps of 0.1 s.
    std::vector<size_t> counts(const ParticleSystem& ps, int n) {
        std::vector<size_t> out;
        for (int i = 0; i < n; ++i) {
            // The count is taken after the step, so the first entry already includes what was born
            // during the first 0.1 s.
            step(0.1);
            out.push_back(ps.getParticleCount());
        }
        return out;
    }
};

TEST_F(ParticleTest, ReadsBothPropertyFormats) {
    auto json = ParticleSystem::create("particles/burst.json");
    EXPECT_TRUE(json->isValid());
    EXPECT_DOUBLE_EQ(json->getDuration(), 1);
    EXPECT_DOUBLE_EQ(json->getEmissionRate(), 10);
    EXPECT_EQ(json->getTotalParticles(), 50);
    EXPECT_DOUBLE_EQ(json->getLife(), 0.5);
    EXPECT_EQ(json->getPositionType(), ParticlePositionType::GROUPED);
    EXPECT_EQ(json->getTextureName(), "fire.png");
    EXPECT_EQ(json->getStartColor(), (engine::Color4F{1, 0.5, 0, 1}));

    auto plist = ParticleSystem::create("particles/forever.plist");
    EXPECT_TRUE(plist->isValid());
    EXPECT_DOUBLE_EQ(plist->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_EQ(plist->getTotalParticles(), 20);
    EXPECT_DOUBLE_EQ(plist->getLife(), 2);
    EXPECT_DOUBLE_EQ(plist->getLifeVar(), 0.5);
    EXPECT_DOUBLE_EQ(plist->getEmissionRate(), 10);  // total / life when not given
    EXPECT_EQ(plist->getPositionType(), ParticlePositionType::RELATIVE);
    // XML text has to escape an ampersand, so the plain one here shows that the reader turns the
    // escape back into a character.
    EXPECT_EQ(plist->getTextureName(), "star&glow.png");
    EXPECT_EQ(plist->getStartColor(), (engine::Color4F{1, 1, 0, 1}));
    EXPECT_TRUE(plist->getRotationIsDir());
}

TEST_F(ParticleTest, FiniteDurationStopsThenAutoRemovesWhenTheLastParticleDies) {
    auto ps = ParticleSystem::create("particles/burst.json");
    ps->setAutoRemoveOnFinish(true);
    // retain carries the system through a frame without a parent. It is released only after
    // addChild, when the scene holds it.
    ps->retain();
    step(0.1);
    EXPECT_EQ(ps->getParticleCount(), 0u);  // not in the scene: no time passes
    scene->addChild(ps);
    ps->release();
    // 10 per second, each living 0.5 s; emission ends after 1 s of scene time.
    EXPECT_EQ(counts(*ps, 10), (std::vector<size_t>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5}));
    // Particles are born at 0.1, 0.2 and so on up to 1.0 s. From 0.6 s each birth coincides with a
    // death, so the count rests at 5; after 1.0 s there are only deaths.
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(counts(*ps, 4), (std::vector<size_t>{4, 3, 2, 1}));
    // The last particle, born at 1.0 s, is still alive at 1.4 s and so keeps the system in the
    // scene. It dies at 1.5 s, in the next step, and the removal happens in that same step.
    EXPECT_EQ(ps->getParent(), scene.get());
    step(0.1);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, EndlessSystemRunsUntilStoppedAndKeepsWithinItsTotal) {
    auto ps = ParticleSystem::createWithTotalParticles(5);
    // A rate of 100 per second asks for ten particles in the first step, twice the total of 5. The
    // system is full from then on, and with a life of 10 s no place comes free during the test.
    ps->setEmissionRate(100);
    ps->setLife(10);
    scene->addChild(ps);
    director().advance(3, 0.1);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 5u);
    EXPECT_TRUE(ps->isFull());
    // Lowering the total cuts the surplus at once, without a step in between.
    ps->setTotalParticles(3);
    EXPECT_EQ(ps->getParticleCount(), 3u);

    ps->setAutoRemoveOnFinish(true);
    // Stopping ends the births only. The three particles left live out their time, and automatic
    // removal waits for them.
    ps->stopSystem();
    director().advance(7, 0.1);  // born at 0.1 s, they die at 10.1 s
    EXPECT_EQ(ps->getParent(), scene.get());
    director().advance(0.2, 0.1);
    EXPECT_EQ(ps->getParent(), nullptr);

    // A reset starts again from nothing.
    auto again = ParticleSystem::create("particles/burst.json");
    scene->addChild(again);
    director().advance(2, 0.1);
    EXPECT_FALSE(again->isActive());
    again->resetSystem();
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(again->getParticleCount(), 0u);
    step(0.1);
    EXPECT_EQ(again->getParticleCount(), 1u);
}

// Both files must give one logged error and a system that can still be added, stepped and reset
// without harm. The reset matters most, since on a valid system it starts emission again.
TEST_F(ParticleTest, MissingOrMalformedFileGivesAnInactiveSystem) {
    for (const char* file : {"particles/missing.json", "particles/broken.json"}) {
        SCOPED_TRACE(file);
        // Created before the system and anew for each file, so it sees the load error and the
        // count starts from zero.
        testing_support::LogCapture capture;
        auto ps = ParticleSystem::create(file);
        EXPECT_FALSE(ps->isValid());
        EXPECT_FALSE(ps->isActive());
        EXPECT_EQ(capture.errors().size(), 1u);
        scene->addChild(ps);
        step(0.5);
        EXPECT_EQ(ps->getParticleCount(), 0u);
        ps->resetSystem();
        EXPECT_FALSE(ps->isActive());
        ps->removeFromParent();
    }
}

}  // namespace
