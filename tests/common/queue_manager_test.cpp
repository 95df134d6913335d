/*
 * Checks a queue that runs waiting callbacks one at a time from a shared timer, together with the
 * resource preloader and the spine manager. An added entry waits until a tick runs it and records
 * it as finished; an id already finished runs inside add instead. Time passes when a test calls
 * step, so each test chooses which ticks have happened. The queue, preloader and pool are
 * singletons and the design tables are global, so a test that changes a table also puts it back.
 */
#include "common/queue_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/spine_pool.h"
#include "engine/animation/skeleton_data.h"
#include "engine/drawing/texture.h"
#include "services/global_time_ticket.h"
#include "support/engine_fixture.h"

using common::QueueManager;
using engine::Value;

namespace {

class QueueManagerTest : public testing_support::EngineTest {
  protected:
    static QueueManager& queue() { return QueueManager::getInstance(); }
    static bool ticking() {
        return services::GlobalTimeTicket::getInstance().hasTicket(QueueManager::kTimerName);
    }
    // The returned callback copies the text but keeps a pointer to the fixture, so it must have
    // run or been dropped before the fixture is destroyed.
    std::function<void()> note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
    std::vector<std::string> ran;
};

using V = std::vector<std::string>;

TEST_F(QueueManagerTest, OneCallbackRunsEveryTenthOfASecondInCallOrder) {
    queue().add(Value("a"), "SkillAct", note("a"));
    queue().add(Value("b"), "SkillAct", note("b"));
    queue().add(Value("c"), "SkillAct", note("c"));
    EXPECT_TRUE(ticking());
    EXPECT_TRUE(queue().is_in_require());
    EXPECT_TRUE(ran.empty());

    step(0.05);
    EXPECT_TRUE(ran.empty());
    step(0.05);
    // The two half steps add up to the first tenth of a second, and that tick runs one entry
    // although three are waiting.
    EXPECT_EQ(ran, V{"a"});
    step(0.1);
    EXPECT_EQ(ran, (V{"a", "b"}));
    step(0.1);
    EXPECT_EQ(ran, (V{"a", "b", "c"}));
    // The tick that emptied the queue stopped the timer.
    EXPECT_FALSE(ticking());
    EXPECT_FALSE(queue().is_in_require());
    EXPECT_EQ(queue().finish_list().size(), 3u);
}

TEST_F(QueueManagerTest, AnIdThatRanRunsAtOnceWithoutATimer) {
    queue().add(Value("fire"), "SkillAct", note("first"));
    step(0.1);
    queue().add(Value("fire"), "SkillAct", note("again"));
    // The second callback ran inside add, with no step in between, and the finished list keeps a
    // single entry for the id.
    EXPECT_EQ(ran, (V{"first", "again"}));
    EXPECT_FALSE(ticking());
    EXPECT_EQ(queue().finish_list().size(), 1u);
    // Waiting entries are not searched: an id queued twice runs twice.
    queue().add(Value(7), "", note("7a"));
    queue().add(Value(7), "", note("7b"));
    step(0.1);
    step(0.1);
    EXPECT_EQ(ran, (V{"first", "again", "7a", "7b"}));
}

TEST_F(QueueManagerTest, RemovingATypeDropsItsWaitingEntriesAndKeepsFinishedOnesUnlessAsked) {
    queue().add(Value("done"), "SkillAct", note("done"));
    step(0.1);
    queue().add(Value("x"), "SkillAct", note("x"));
    queue().add(Value("y"), "SkillAct", note("y"));
    EXPECT_TRUE(ticking());

    queue().remove("SkillAct");
    EXPECT_TRUE(queue().require_list().empty());
    EXPECT_FALSE(ticking());
    ASSERT_EQ(queue().finish_list().size(), 1u);  // still remembered
    queue().add(Value("done"), "SkillAct", note("remembered"));
    // Ran at once, which shows that removing the type without a callback left its finished id in
    // place.
    EXPECT_EQ(ran, (V{"done", "remembered"}));

    // A callback takes the finished entries with it; other types stay waiting.
    queue().add(Value("z"), "Other", note("z"));
    std::vector<std::string> handed;
    queue().remove("SkillAct",
                   [&](const QueueManager::Entry& e) { handed.push_back(e.id.toText()); });
    EXPECT_EQ(handed, V{"done"});
    EXPECT_TRUE(queue().finish_list().empty());
    // The timer goes on because the entry of the other type is still waiting.
    EXPECT_TRUE(ticking());
    step(0.1);
    EXPECT_EQ(ran.back(), "z");
}

// Sets a design table for one test and puts back what was there.
class ScopedTable {
  public:
    ScopedTable(std::string name, Value value)
        : name_(std::move(name)), saved_(base::LazyLoader::getInstance().peekConfig(name_)) {
        base::Config::set(name_, std::move(value));
    }
    ~ScopedTable() { base::Config::set(name_, saved_); }
    ScopedTable(const ScopedTable&) = delete;
    ScopedTable& operator=(const ScopedTable&) = delete;

  private:
    // Must stay declared ahead of saved_: members are initialised in declaration order, and the
    // initialiser of saved_ looks the old table up by this name.
    std::string name_;
    Value saved_;
};

TEST_F(QueueManagerTest, PreloaderGathersPartnerResourcesAndQueuesLoadJobs) {
    const Value skill = Value::table();
    skill.set("anime_user_up", "E100");
    skill.set("anime_user_down", "");
    skill.set("anime_range_up", "E101");
    skill.set("bullet_id", 5);
    skill.set("magic", Value::array({Value(31), Value(32)}));
    const Value skills = Value::table();
    skills.set(900, skill);
    const ScopedTable skillsTable("Skill", skills);
    const Value bullet = Value::table();
    bullet.set("anime_path_up", "B1");
    const Value bullets = Value::table();
    bullets.set(5, bullet);
    const ScopedTable bulletsTable("SkillBullet", bullets);
    const Value magic = Value::table();
    magic.set("res_up", "M1");
    magic.set("res_down", "M2");
    const Value magics = Value::table();
    magics.set(31, magic);  // 32 has no record
    const ScopedTable magicsTable("SkillMagic", magics);
    const Value partner = Value::table();
    partner.set("resource", "hero");
    partner.set("skills", Value::array({Value::array({Value(900)})}));
    const Value partners = Value::table();
    partners.set(10, partner);
    const ScopedTable partnersTable("PartnerBase", partners);

    auto& preloader = common::ResPreloader::getInstance();
    std::vector<std::string> names;
    preloader.analyseResByHeroID(names, 10);
    // The partner's own resource comes first, then what skill 900 leads to: its two filled effect
    // names, the path of bullet 5 and both names of magic 31. The empty name and the magic without
    // a record add nothing.
    EXPECT_EQ(names, (V{"hero", "E100", "E101", "B1", "M1", "M2"}));
    names.clear();
    preloader.analyseResByHeroID(names, 11);
    EXPECT_TRUE(names.empty());

    auto& skeletons = engine::SkeletonDataCache::getInstance();
    preloader.loadHeroTable({10});
    EXPECT_TRUE(skeletons.isStarted());
    // One pending image load for each of the six names gathered above.
    EXPECT_EQ(engine::TextureCache::getInstance().pendingAsyncCount(), 6u);
    step(0);  // the image loads complete (missing files too) and queue their jobs
    // Zero means that the pool has an entry for the skeleton but no live copy; a path without an
    // entry gives nullopt, as in the next test.
    EXPECT_EQ(common::SpinePool::getInstance().liveCount("spine/hero/hero.json"), 0);
    EXPECT_FALSE(preloader.checkAllResource());
    for (int i = 0; i < 8; ++i)
        step(0);
    EXPECT_TRUE(preloader.checkAllResource());
}

TEST_F(QueueManagerTest, SpineManagerServesAtOnceAndOnlyWithACallback) {
    auto& spines = common::SpineManager::getInstance();
    auto& pool = common::SpinePool::getInstance();
    spines.asyncCreateSpine("spine/hero.json", "spine/hero.atlas", "", nullptr);
    // Without a callback nothing is created, so the pool gets no entry for the path.
    EXPECT_EQ(pool.liveCount("spine/hero.json"), std::nullopt);
    engine::SkeletonAnimationPtr got;
    spines.asyncCreateSpine("spine/hero.json", "spine/hero.atlas", "",
                            [&](const engine::SkeletonAnimationPtr& n) { got = n; });
    ASSERT_TRUE(got);
    EXPECT_EQ(pool.liveCount("spine/hero.json"), 1);
    EXPECT_EQ(common::make_spine_path("E1", ".atlas"), "spine/E1/E1.atlas");
}

}  // namespace
