/*
 * Exercises LazyLoader, which maps a global or a Config table name to a module path and runs that
 * module when the name is first read. Modules register a body under a path, addNewModelFile ties
 * names to the path, and a read through getGlobal, Config::get, ConfigTable or getClass sets off
 * the load. Loading through the map uses up the entry, so later reads see what the module stored,
 * or nil. The loader is one shared instance, which is why the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/lazy_loader.h"
#include "support/log_capture.h"

using base::Config;
using base::LazyLoader;
using engine::Value;

class LazyLoaderTest : public ::testing::Test {
  protected:
    // The loader and the class registry outlive a single test, so both are cleared here, and
    // TearDown calls this again to leave nothing behind for the suites that follow.
    void SetUp() override {
        loader.reset();
        base::clearSuperClass();
    }
    void TearDown() override { SetUp(); }

    // A module that counts its loads and runs `body`.
    void module(
        const std::string& path, std::function<void()> body = [] {}) {
        // The nil result means that a module built here contributes only through what its body
        // defines or sets. The count goes up before the body runs, so a body that throws is
        // counted too.
        loader.registerModule(path, [this, path, body] {
            ++loads[path];
            body();
            return Value();
        });
    }

    LazyLoader& loader = LazyLoader::getInstance();
    std::map<std::string, int> loads;
};

TEST_F(LazyLoaderTest, DesignTableLoadsOnceThroughTheMap) {
    module("config/config_demon", [] { Config::set("Demon", Value::array({90000, 90010})); });
    // Config tables appear in the map with a Config_ prefix: reading Config::get("Demon") finds
    // the entry Config_Demon.
    loader.addNewModelFile("Config_Demon", "config/config_demon");

    // Elements are numbered from 1, so index 2 is the second value, 90010.
    EXPECT_EQ(Config::get("Demon")[2].toInt(), 90010);
    EXPECT_EQ(Config::get("Demon")[1].toInt(), 90000);
    EXPECT_EQ(loads["config/config_demon"], 1);
    EXPECT_FALSE(loader.newModelFileEntry("Config_Demon"));
    EXPECT_TRUE(loader.isModuleLoaded("config/config_demon"));

    // A table under a global of the same name is another thing.
    EXPECT_TRUE(loader.getGlobal("Demon").isNil());
    EXPECT_TRUE(Config::get("").isNil());
    EXPECT_TRUE(Config::get("Unknown").isNil());
}

TEST_F(LazyLoaderTest, EachModuleLoadsAtMostOnceWhicheverNameAsks) {
    // The module defines only First, though three names lead to it. Reading the other two must
    // give nil without running it again, so the count stays at 1.
    module("game/two", [this] { loader.defineGlobal("First", "one"); });
    loader.addNewModelFile("First", "game/two");
    loader.addNewModelFile("Second", "game/two");
    loader.addNewModelFile("Config_Third", "game/two");

    EXPECT_EQ(loader.getGlobal("First").toText(), "one");
    EXPECT_TRUE(loader.getGlobal("Second").isNil());
    EXPECT_TRUE(Config::get("Third").isNil());
    EXPECT_EQ(loads["game/two"], 1);
    EXPECT_TRUE(loader.getGlobal("Nobody").isNil());
}

TEST_F(LazyLoaderTest, AModuleThatFailsRaisesToTheFirstReaderOnly) {
    module("game/broken", [] { base::error("broken on purpose"); });
    loader.addNewModelFile("Broken", "game/broken");
    loader.addNewModelFile("Config_Missing", "game/not_registered");
    testing_support::LogCapture log;

    // The first read passes the module's error on to its caller. The failed load still counts as
    // the one attempt, so the second read gives nil and the body is not run again.
    EXPECT_THROW(loader.getGlobal("Broken"), base::ScriptError);
    EXPECT_TRUE(loader.getGlobal("Broken").isNil());
    EXPECT_EQ(loads["game/broken"], 1);

    EXPECT_THROW(Config::get("Missing"), base::ScriptError);
    EXPECT_TRUE(Config::get("Missing").isNil());
    EXPECT_TRUE(log.contains("module not found: game/not_registered"));
}

TEST_F(LazyLoaderTest, AnObjectGivenByTheModuleIsReturnedButNotStored) {
    loader.registerModule("game/gives", [] { return Value("own result"); });
    loader.addNewModelFile("Gives", "game/gives");
    // The module returns a value but defines no global. The reader that caused the load gets that
    // value, and the next finds neither a stored global nor a module left to run.
    EXPECT_EQ(loader.getGlobal("Gives").toText(), "own result");
    EXPECT_TRUE(loader.getGlobal("Gives").isNil());
}

TEST_F(LazyLoaderTest, ATableReadByItsNameIsTheOneSetLast) {
    Config::set("Demon", Value::array({1}));
    EXPECT_EQ(Config::get("Demon").size(), 1);
    // Set again, by a name of another address, and reset: every later read sees the change.
    Config::set(std::string("Demon"), Value::array({1, 2}));
    EXPECT_EQ(Config::get("Demon").size(), 2);
    const std::string asked = "Demon";
    EXPECT_EQ(Config::get(asked.c_str()).size(), 2);
    loader.reset();
    EXPECT_TRUE(Config::get("Demon").isNil());
    // A name held in a buffer that later holds another name finds that other table.
    Config::set("Demon", Value::array({1}));
    Config::set("Other", Value::array({1, 2, 3}));
    char name[8] = "Demon";
    EXPECT_EQ(Config::get(static_cast<const char*>(name)).size(), 1);
    std::snprintf(name, sizeof name, "Other");
    // Both reads pass the same address with different contents, so a lookup that remembered tables
    // by address alone would return the one-element Demon table here.
    EXPECT_EQ(Config::get(static_cast<const char*>(name)).size(), 3);
    // A table read by its literal name and then given a reader of its own is no longer served.
    EXPECT_EQ(Config::get("Other").size(), 3);
    loader.declareConfigReader("Other", "a reader of its own");
    EXPECT_ANY_THROW(Config::get("Other"));
}

TEST_F(LazyLoaderTest, PreloadingLeavesTheMapAlone) {
    module("config/config_item", [] { Config::set("ItemData", Value::array({1})); });
    loader.addNewModelFile("Config_ItemData", "config/config_item");
    loader.addNewModelFile("Config_ItemMore", "config/config_item");

    // A direct loadModule runs the body but neither uses up the map entries nor marks the path as
    // loaded, as the checks below show.
    loader.loadModule("config/config_item");
    EXPECT_EQ(Config::get("ItemData").size(), 1);
    EXPECT_EQ(loads["config/config_item"], 1);
    EXPECT_TRUE(loader.newModelFileEntry("Config_ItemData"));
    EXPECT_FALSE(loader.isModuleLoaded("config/config_item"));

    // A name its module does not define still uses the entry, once.
    EXPECT_TRUE(Config::get("ItemMore").isNil());
    // The first run came from loadModule and the second from reading ItemMore, which the module
    // never sets and which therefore went through its entry.
    EXPECT_EQ(loads["config/config_item"], 2);
    EXPECT_THROW(loader.loadModule("no/such/module"), base::ScriptError);
}

TEST_F(LazyLoaderTest, ReloadingAModuleKeepsItsClassAndClassValues) {
    module("game/bag", [] {
        const auto cls = base::defineClass("BagVo");
        // Only the first load finds made at nil and starts it from 0. The read through the map
        // makes it 1, and the explicit loadModule adds to the kept value and makes it 2.
        if (cls->get("made").isNil()) cls->set("made", 0);
        cls->set("made", cls->get("made").toInt() + 1);
    });
    loader.addNewModelFile("BagVo", "game/bag");
    const auto cls = base::getClass("BagVo");
    ASSERT_NE(cls, nullptr);
    loader.loadModule("game/bag");
    EXPECT_EQ(base::getClass("BagVo"), cls);
    EXPECT_EQ(cls->get("made").toInt(), 2);
}

TEST_F(LazyLoaderTest, InstanceWalkVisitsSingletonsInNameOrderWithItsSkips) {
    std::vector<std::string> visited;
    const auto add = [&](const std::string& name) {
        // Each getter records its name only when called, and the names are added out of order, so
        // the recorded list shows both which singletons the walk hands out and that it sorts them.
        loader.defineSingleton(name, Value(true), [&visited, name] { visited.push_back(name); });
    };
    for (const char* name : {"RoleCtrl", "BackPackCtrl", "BaseView", "TipsBase",
                             "GlobalKeybordEvent", "GlobalTimeTicket", "ChatCtrl"}) {
        add(name);
    }
    loader.defineGlobal("PlainTable", Value::table());
    loader.defineSingleton("Broken", Value(), [] {});  // refused: no value

    loader.forEachGlobalWithInstance([&](const std::string& name, const base::InstanceGetter& g) {
        g();
        if (name == "BackPackCtrl") add("AaaLate");  // defined during the walk: not visited
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"BackPackCtrl", "ChatCtrl", "RoleCtrl"}));
    EXPECT_FALSE(loader.isGlobalDefined("Broken"));
}

// A table kept under its fixed name follows every change of the tables, its first load
// through the map included; a module's own answer is asked for again.
TEST_F(LazyLoaderTest, AKeptTableIsTheOneSetLast) {
    // Both readers are static and so outlive the loader's resets. They have to notice that a table
    // they returned earlier has since been replaced or cleared.
    static const base::ConfigTable demon("Demon");
    static const base::ConfigTable gives("Gives");
    module("config/config_demon", [] { Config::set("Demon", Value::array({1})); });
    loader.addNewModelFile("Config_Demon", "config/config_demon");
    loader.registerModule("config/config_gives", [this] {
        ++loads["config/config_gives"];
        return Value::array({7});
    });
    loader.addNewModelFile("Config_Gives", "config/config_gives");

    EXPECT_EQ(demon.get().size(), 1);
    EXPECT_EQ(demon.get().size(), 1);
    EXPECT_EQ(loads["config/config_demon"], 1);
    Config::set("Other", Value::array({1, 2, 3}));  // another table: the kept one is the same
    EXPECT_EQ(demon.get().size(), 1);
    Config::set("Demon", Value::array({1, 2}));
    EXPECT_EQ(demon.get().size(), 2);
    demon.get().append(3);  // changed in place: the kept table is that table
    EXPECT_EQ(Config::get("Demon").size(), 3);

    // This module returns its table without calling Config::set, so the first read receives the 7
    // and there is nothing to keep for the second.
    EXPECT_EQ(gives.get()[1].toInt(), 7);
    EXPECT_TRUE(gives.get().isNil()) << "the answer was the module's, not a table of Config";

    loader.declareConfigReader("Demon", "a reader of its own");
    EXPECT_ANY_THROW(demon.get());
    loader.reset();
    // The reset drops the Demon table and also the reader declared for it, so the read gives nil
    // instead of throwing, and a table set afterwards is served again.
    EXPECT_TRUE(demon.get().isNil());
    Config::set("Demon", Value::array({9}));
    EXPECT_EQ(demon.get()[1].toInt(), 9);
}
