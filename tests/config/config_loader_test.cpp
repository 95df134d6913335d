/*
 * Checks how the data modules are listed, loaded at boot or on first use, turned from JSON into
 * values, overridden by patched copies and reported when broken. The fixture registers a counting
 * wrapper for each listed module, so loads shows what the lazy loader ran; direct calls to
 * ConfigLoader::loadDataModule go around that count. Reading a table with Config::get runs the
 * module declared for it, and that one load defines the other tables of the file as well. A patch
 * has to be in the writable path before its module is loaded.
 */
#include "config/config_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/game_config.h"
#include "engine/platform/file_utils.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;
using base::Config;
using base::LazyLoader;
using config::ConfigLoader;
using engine::Value;

namespace {

// The shipped tables from assets/, a writable path of the test's own for patched copies, and
// every data module wrapped so that the test sees how often it loads.
class ConfigLoaderTest : public testing_support::ConfigTest {
  protected:
    // The base SetUp goes first because it installs the loader; the wrappers registered after it
    // are the ones that run. They hold this, so they must not be called once the test object is
    // gone.
    void SetUp() override {
        ConfigTest::SetUp();
        writable_ = writableDir();
        for (const std::string& path : ConfigLoader::gameConfig()) {
            loader().registerModule(path, [this, path] {
                // Counted before the load, so an attempt that fails is counted too.
                ++loads[path];
                ConfigLoader::loadDataModule(path);
                // The module's tables are defined as a side effect of the load; the returned value
                // is left nil.
                return Value();
            });
        }
    }

    static LazyLoader& loader() { return LazyLoader::getInstance(); }
    int totalLoads() const {
        int n = 0;
        for (const auto& [path, count] : loads)
            n += count;
        return n;
    }

    fs::path writable_;
    std::map<std::string, int> loads;
};

TEST_F(ConfigLoaderTest, ModuleListPreloadAndIgnoreSetPartitionTheList) {
    const auto& all = ConfigLoader::gameConfig();
    ASSERT_EQ(all.size(), 272u);
    // A set drops duplicates, so an equal size means that no path is listed twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 272u);
    EXPECT_EQ(all.front(), "config/conf_test_battle");
    EXPECT_EQ(all.back(), "config/config_yuanshen");
    for (const auto& path : all)
        EXPECT_TRUE(path.starts_with("config/")) << path;

    const auto& ignored = ConfigLoader::ignoreConfig();
    const std::vector<std::string> preload = ConfigLoader::preloadPaths();
    // The 176 ignored paths and the 96 preloaded ones add up to the 272 of the list, and the loops
    // below check that they do not overlap.
    EXPECT_EQ(ignored.size(), 176u);
    ASSERT_EQ(preload.size(), 96u);
    EXPECT_EQ(preload, config::GameConfig::preloaded());
    for (const auto& path : preload)
        EXPECT_FALSE(ignored.contains(path)) << path;
    for (const auto& path : ignored)
        EXPECT_NE(std::find(all.begin(), all.end(), path), all.end()) << path;
    // In list order: each preloaded path stands after the one before it.
    auto at = [&](const std::string& p) { return std::find(all.begin(), all.end(), p); };
    EXPECT_TRUE(std::is_sorted(preload.begin(), preload.end(),
                               [&](const auto& a, const auto& b) { return at(a) < at(b); }));
    for (const char* path :
         {"config/config_attr", "config/config_formation", "config/config_hero_info",
          "config/config_lingshou", "config/config_skill_xiulian", "config/config_color_code"})
        EXPECT_TRUE(ignored.contains(path)) << path;
    for (const char* path : {"config/config_auto_skill", "config/config_skill",
                             "config/config_year_turntable", "config/config_activity_preview"})
        EXPECT_FALSE(ignored.contains(path)) << path;
}

TEST_F(ConfigLoaderTest, EveryShippedModuleFileLoads) {
    testing_support::LogCapture log;
    for (const auto& path : ConfigLoader::gameConfig())
        EXPECT_TRUE(ConfigLoader::loadDataModule(path)) << path;
    // The streamed front() is evaluated only when the expectation fails, so an empty error list is
    // not asked for its first entry.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ConfigLoaderTest, GameConfigIsAGlobalOfItsOwnModule) {
    const Value list = loader().getGlobal("GameConfig");
    ASSERT_EQ(list.size(), 272);
    // Positions count from 1, so 1 and 272 are the front and back of the C++ list.
    EXPECT_EQ(list[1].toText(), "config/conf_test_battle");
    EXPECT_EQ(list[272].toText(), "config/config_yuanshen");
}

TEST_F(ConfigLoaderTest, SkippedModuleLoadsOnceForAllItsTables) {
    ASSERT_TRUE(ConfigLoader::ignoreConfig().contains("config/config_demon"));
    // isDefined only asks and loads nothing; the count of 1 after the first get below depends on
    // that.
    EXPECT_FALSE(Config::isDefined("DemonStarUp"));

    EXPECT_TRUE(Config::get("Demon").isTable());
    EXPECT_EQ(loads["config/config_demon"], 1);
    EXPECT_TRUE(Config::isDefined("DemonStarUp"));  // defined at once by the same load
    EXPECT_EQ(Config::get("DemonStarUp")[5]["chip_sum"].toInt(), 310);
    EXPECT_EQ(Config::get("DemonKeyValue")["action_power_kill"].toInt(), 10);
    // Reading two more tables of the module must not run it again.
    EXPECT_EQ(loads["config/config_demon"], 1);
    EXPECT_EQ(totalLoads(), 1);
}

TEST_F(ConfigLoaderTest, UnknownNamesLoadNothing) {
    EXPECT_TRUE(Config::get("NoSuchTable").isNil());
    EXPECT_TRUE(loader().getGlobal("NoSuchGlobal").isNil());
    // A name that no module declares must not set off a search through the modules.
    EXPECT_EQ(totalLoads(), 0);
    EXPECT_FALSE(Config::isDefined("NoSuchTable"));
}

TEST_F(ConfigLoaderTest, TableItsModuleDoesNotDefineStaysNilWithoutReload) {
    // Declares a table that the file does not contain. The first read loads the module and finds
    // nothing; the second must not try again, or each read of a missing table would parse the file
    // anew.
    ConfigLoader::declareTables("config/config_demon", {"DemonGhost"});
    EXPECT_TRUE(Config::get("DemonGhost").isNil());
    EXPECT_EQ(loads["config/config_demon"], 1);
    EXPECT_TRUE(Config::get("DemonGhost").isNil());
    EXPECT_EQ(loads["config/config_demon"], 1);
    EXPECT_TRUE(Config::isDefined("Demon"));  // the real tables of that load stay
}

TEST_F(ConfigLoaderTest, BootPreloadDefinesTablesWithoutTheMap) {
    // Goes through the lazy loader and not through loadDataModule, so the wrappers count each
    // path.
    for (const auto& path : ConfigLoader::preloadPaths())
        loader().loadModule(path);
    EXPECT_EQ(totalLoads(), 96);
    EXPECT_EQ(loads["config/config_auto_skill"], 1);
    EXPECT_TRUE(Config::isDefined("AutoSkill"));
    EXPECT_EQ(Config::get("AutoSkill")[16300].toInt(), 2);
    // The table was defined at boot, so reading it does not load its module a second time.
    EXPECT_EQ(loads["config/config_auto_skill"], 1);
    EXPECT_FALSE(Config::isDefined("Demon"));  // left to first use
}

TEST_F(ConfigLoaderTest, KeysAndValuesConvert) {
    // This module is not in the shipped list, so no table name leads to it and the test loads it
    // directly.
    patch("config/test_keys", R"({
        "Keys": {"0": "zero", "12": "twelve", "-3": "minus three", "012": "lead", "+1": "plus",
                 "-0": "minus zero", "1e3": "exp", "99999999999999999999": "huge", "name": "n"},
        "FromZero": {"0": "a", "1": "b", "2": "c"},
        "List": [10, null, 30],
        "Scalars": {"i": -7, "u": 18446744073709551615, "d": 0.25, "t": true, "f": false,
                    "s": "文字", "empty": {}, "none": null},
        "Rows": [[1, "a", [2, 3]], {"k": [true]}],
        "globals": {"TestGlobal": {"1": 5, "2": 6}}
    })");
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/test_keys"));

    const Value keys = Config::get("Keys");
    EXPECT_EQ(keys[0].toText(), "zero");
    EXPECT_EQ(keys[12].toText(), "twelve");
    EXPECT_EQ(keys[-3].toText(), "minus three");
    // Only the plain decimal form of an integer becomes a number key. Leading zeros, a plus sign,
    // minus zero, exponents and values beyond 64 bits stay text, so distinct keys of the file
    // cannot fall together.
    for (const char* text : {"012", "+1", "-0", "1e3", "99999999999999999999", "name"})
        EXPECT_TRUE(keys[text].isText()) << text;
    // Had "+1" been read as a number, it would have landed here.
    EXPECT_TRUE(keys[1].isNil());

    const Value zero = Config::get("FromZero");  // key 0 keeps its place, nothing shifts
    EXPECT_EQ(zero[0].toText(), "a");
    EXPECT_EQ(zero[1].toText(), "b");
    EXPECT_EQ(zero[2].toText(), "c");
    // size() counts the run that starts at 1, so key 0 is left out and three entries give 2.
    EXPECT_EQ(zero.size(), 2);

    const Value list = Config::get("List");
    EXPECT_EQ(list[1].toInt(), 10);
    // The null leaves a gap in place, and 30 stays at position 3.
    EXPECT_TRUE(list[2].isNil());
    EXPECT_EQ(list[3].toInt(), 30);

    const Value s = Config::get("Scalars");
    EXPECT_TRUE(s["i"].isInt());
    EXPECT_EQ(s["i"].toInt(), -7);
    // 18446744073709551615 is 2 to the 64th less 1, too large for a signed 64-bit integer, so it
    // is kept as a floating-point number.
    EXPECT_EQ(s["u"].type(), engine::ValueType::Number);
    EXPECT_DOUBLE_EQ(s["d"].toNumber(), 0.25);
    EXPECT_TRUE(s["t"].toBool());
    EXPECT_TRUE(s["f"].isBool());
    EXPECT_EQ(s["s"].toText(), "文字");
    EXPECT_TRUE(s["empty"].isTable());
    // A null member is not stored, unlike the empty object above, which becomes an empty table.
    EXPECT_FALSE(s.has("none"));

    const Value rows = Config::get("Rows");
    EXPECT_EQ(rows[1][3][2].toInt(), 3);
    EXPECT_TRUE(rows[2]["k"][1].toBool());
    // The member "globals" does not become a table; its entries are defined as globals of the
    // loader.
    EXPECT_FALSE(Config::isDefined("globals"));
    EXPECT_EQ(loader().getGlobal("TestGlobal")[2].toInt(), 6);
}

TEST_F(ConfigLoaderTest, PatchedCopyInTheWritablePathWins) {
    patch("config/config_demon", R"({"DemonKeyValue": {"action_power_kill": 99}})");
    EXPECT_EQ(Config::get("DemonKeyValue")["action_power_kill"].toInt(), 99);
    // The patched copy replaces the shipped file as a whole and is not merged with it, so tables
    // that it leaves out are not defined.
    EXPECT_FALSE(Config::isDefined("Demon"));
}

// Holds plain pointers, so the texts must outlive the tests that use them.
struct Malformed {
    const char* name;
    const char* text;
    const char* where;  // expected in the report
};

class MalformedModuleTest : public ConfigLoaderTest,
                            public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedModuleTest, IsReportedOnceAndOthersKeepWorking) {
    const Malformed& m = GetParam();
    // Must come before the first load, so that the broken copy is the one that is read.
    patch("config/config_demon", m.text);
    testing_support::LogCapture log;

    EXPECT_FALSE(ConfigLoader::loadDataModule("config/config_demon"));
    EXPECT_TRUE(Config::get("Demon").isNil());  // through the map: fails again, quietly
    EXPECT_FALSE(ConfigLoader::loadDataModule("config/config_demon"));
    // Three attempts, one report: two direct loads and one through the table map. Each still
    // returns its failure.
    ASSERT_EQ(log.errors().size(), 1u);
    const std::string report = log.errors().front();
    EXPECT_NE(report.find("config/config_demon"), std::string::npos) << report;
    // The report names the writable path, which tells the reader that the patched copy is at fault
    // and not the shipped file.
    EXPECT_NE(report.find(writable_.string()), std::string::npos) << report;
    EXPECT_NE(report.find(m.where), std::string::npos) << report;

    // Other modules, loaded only now, must not suffer from the failure.
    EXPECT_EQ(Config::get("AutoSkill")[11300].toInt(), 2);
    EXPECT_TRUE(Config::get("Color4")[302].isTable());

    // Once the broken patch is gone the shipped file loads.
    ASSERT_TRUE(files().removeFile("config/config_demon.json"));
    EXPECT_TRUE(ConfigLoader::loadDataModule("config/config_demon"));
    EXPECT_TRUE(Config::get("Demon")[90080].isTable());
}

std::string deepArrays() {
    // 300 nested arrays are well-formed JSON, so only the depth limit can refuse them before the
    // check for an object.
    return std::string(300, '[') + std::string(300, ']');
}

// Kept at namespace scope because the case below stores only its c_str(); a temporary would leave
// that pointer dangling.
const std::string kDeep = deepArrays();

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedModuleTest,
    ::testing::Values(Malformed{"MissingValue", "{\n \"Demon\": {\n  \"1\": ,\n }\n}",
                                "line 3, column 8"},
                      Malformed{"TrailingComma", "{\"Demon\": [1, 2,]}", "line 1, column 17"},
                      Malformed{"Unterminated", "{\n\"Demon\": {\"1\": \"abc", "line 2"},
                      Malformed{"Empty", "", "line 1"},
                      Malformed{"NotAnObject", "[1, 2]", "not an object"},
                      Malformed{"TooDeep", kDeep.c_str(), "nested too deeply"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConfigLoaderTest, MissingFileIsReportedOnce) {
    testing_support::LogCapture log;
    EXPECT_FALSE(ConfigLoader::loadDataModule("config/no_such_module"));
    EXPECT_FALSE(ConfigLoader::loadDataModule("config/no_such_module"));
    // A missing file follows the same rule as a broken one: each call fails, but only the first is
    // logged.
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors().front().find("config/no_such_module"), std::string::npos);
}

TEST_F(ConfigLoaderTest, InstallingAgainRunsEachBuilderOncePerLoad) {
    // If installing again added the builders a second time, the message counted below would appear
    // twice for one load.
    ConfigLoader::install();  // the fixture installed once already
    // Palettes that cannot load: every run of the palette builder says so.
    patch("config/config_color_code", "{");
    testing_support::LogCapture log;
    // Loading this module succeeds even though the palettes its builder needs are missing; the
    // builder only logs that.
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/config_color"));
    const std::vector<std::string> errors = log.errors();
    // Counts the builder's own message alone, because the broken patch may log errors as well.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find("Color3 and Color4 are not loaded") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(ConfigLoaderTest, AssignOnceAndMergedGlobalsOnReload) {
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/config_common"));
    const Value gameSystem = loader().getGlobal("GameSystem");
    EXPECT_EQ(gameSystem["RANK"].toInt(), 32);
    // Writes into the table that the global itself refers to. The mark survives the reload only if
    // the global is assigned once and not replaced.
    gameSystem.set("MARK", 1);
    // Spoils two globals that are to be written again at every load: the number must return to 30,
    // and the emptied table must get its entries back.
    loader().defineGlobal("SystemNum", 99);
    loader().defineGlobal("TaskSpecialLevel", Value::table());
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/config_common"));
    EXPECT_TRUE(loader().getGlobal("GameSystem").sameTable(gameSystem));
    EXPECT_EQ(loader().getGlobal("GameSystem")["MARK"].toInt(), 1);
    EXPECT_EQ(loader().getGlobal("SystemNum").toInt(), 30);  // assigned at every load
    EXPECT_EQ(loader().getGlobal("TaskSpecialLevel")["RANK_MATCH"].toInt(), 3);

    const Value client = Value::table();
    client.set("kept", true);
    // Set before the module has run, so its first load must respect a table that is already there.
    Config::set("client", client);
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/config_client"));
    EXPECT_TRUE(Config::get("client").sameTable(client));

    const Value confBattle = loader().getGlobal("ConfBattle");
    confBattle.set("extra", 1);
    // Changes one entry that the module defines and, above, adds one that it does not. The merge
    // on reload resets HIT from 7 to 1 and keeps "extra", all within the same table, so that
    // references held elsewhere stay valid.
    confBattle["FightType"].set("HIT", 7);
    ASSERT_TRUE(ConfigLoader::loadDataModule("config/config_battle"));
    EXPECT_TRUE(loader().getGlobal("ConfBattle").sameTable(confBattle));
    EXPECT_EQ(confBattle["extra"].toInt(), 1);
    EXPECT_EQ(confBattle["FightType"]["HIT"].toInt(), 1);
}

}  // namespace
