/*
 * Checks how the url config and the update settings are read from JSON text. Both parsers treat
 * trouble on two levels: a document that is unusable as a whole is refused with a reason in the
 * why argument, while a single bad value is logged and dropped or left at its default. Further
 * tests cover the turning of local addresses into file addresses and the splitting of the game
 * server into host and port.
 */
#include "file_update/url_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_update/update_settings.h"
#include "support/log_capture.h"

using file_update::UpdateSettings;
using file_update::UrlConfig;

namespace {

TEST(UrlConfigTest, ReadsRecordsPackagesAndTarget) {
    std::string why;
    const auto cfg = UrlConfig::parse(R"({
        "URL_PATH_ALL": {
            "dev": {"update": "http://u/dev", "voice": "http://v", "register": "http://r",
                    "is_shenhe": true, "shenhe_sign": "dev_review", "full_ver": 105},
            "stable": {"update": "http://u/stable"}
        },
        "VerPath": {"101": {"name": "p101", "size": 1024000, "sha256": "ab"},
                    "102": {"name": "p102"}},
        "CDN_PATH_BASE": "http://cdn/",
        "UPDATE_VERSION_MAX": 104
    })",
                                      why);
    ASSERT_TRUE(cfg) << why;
    // The first argument asks for the stable record and the second names the edition. An edition
    // without a record gives a null pointer, as "other" shows below.
    const auto* dev = cfg->choose(false, "dev");
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(dev->update, "http://u/dev");
    EXPECT_EQ(dev->voice, "http://v");
    EXPECT_EQ(dev->register_, "http://r");
    EXPECT_TRUE(dev->is_shenhe);
    EXPECT_EQ(dev->shenhe_sign, "dev_review");
    EXPECT_EQ(dev->full_ver, 105);
    // Stable picks its record whatever the edition is called.
    ASSERT_NE(cfg->choose(true, "dev"), nullptr);
    EXPECT_EQ(cfg->choose(true, "dev")->update, "http://u/stable");
    // The stable record has no is_shenhe field. It reads as false and takes nothing over from the
    // dev record beside it.
    EXPECT_FALSE(cfg->choose(true, "dev")->is_shenhe);
    EXPECT_EQ(cfg->choose(false, "other"), nullptr);

    ASSERT_NE(cfg->verPath("101"), nullptr);
    EXPECT_EQ(cfg->verPath("101")->size, 1024000);
    EXPECT_EQ(cfg->verPath("101")->sha256, "ab");
    // The size is optional: a package listed without one is still found, with its size left empty.
    EXPECT_FALSE(cfg->verPath("102")->size);
    EXPECT_EQ(cfg->cdnPathBase(), "http://cdn/");
    // The document holds the number 104, but the value is handed out as text, just like one that
    // was written as a string.
    EXPECT_EQ(cfg->updateVersionMax(), "104");
}

TEST(UrlConfigTest, RefusesDocumentsItCannotServe) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Each text gets one step further than the one before: not JSON, JSON without an object at the
    // top, an object without the address table, and a table of the wrong type.
    const Case cases[] = {
        {"URL_PATH_ALL = { dev = {} }", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"VerPath": {}})", "no URL_PATH_ALL"},
        {R"({"URL_PATH_ALL": "dev"})", "not an object"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(UrlConfig::parse(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

TEST(UrlConfigTest, DropsEntriesOfTheWrongKindWithALog) {
    testing_support::LogCapture log;
    std::string why;
    const auto cfg = UrlConfig::parse(R"({
        "URL_PATH_ALL": {"dev": {"update": 7, "is_shenhe": "yes", "full_ver": "x"}, "bad": 3},
        "VerPath": {"101": {"size": 10}, "102": {"name": "p", "size": -4}, "103": "p103"},
        "UPDATE_VERSION_MAX": "10x"
    })",
                                      why);
    // None of the bad entries makes the document fail as a whole.
    ASSERT_TRUE(cfg) << why;
    const auto* dev = cfg->choose(false, "dev");
    ASSERT_NE(dev, nullptr);
    // A record with wrong fields is kept and only those fields fall back to empty or false,
    // whereas "bad", which is no object, is missing altogether.
    EXPECT_EQ(dev->update, "");
    EXPECT_FALSE(dev->is_shenhe);
    EXPECT_FALSE(dev->full_ver);
    EXPECT_EQ(cfg->choose(false, "bad"), nullptr);
    // A package needs a name, so 101 is dropped. 102 has one and loses only its negative size.
    EXPECT_EQ(cfg->verPath("101"), nullptr);
    ASSERT_NE(cfg->verPath("102"), nullptr);
    EXPECT_FALSE(cfg->verPath("102")->size);
    EXPECT_EQ(cfg->verPath("103"), nullptr);
    // Kept as text: the version check tells the player it is no number.
    EXPECT_EQ(cfg->updateVersionMax(), "10x");
    EXPECT_GE(log.errors().size(), 6u);
}

TEST(UrlConfigTest, LocalAddressesBecomeFileAddresses) {
    testing_support::LogCapture log;
    EXPECT_EQ(UrlConfig::requestUrl("http://h/x"), "http://h/x");
    // The scheme is recognised in capitals too, and the address is returned exactly as it was
    // given.
    EXPECT_EQ(UrlConfig::requestUrl("HTTPS://h/x"), "HTTPS://h/x");
    EXPECT_EQ(UrlConfig::requestUrl("file:///a/b"), "file:///a/b");
    EXPECT_EQ(UrlConfig::requestUrl("/srv/update/version2.txt"), "file:///srv/update/version2.txt");
    // Relative addresses are resolved against the working directory, so the expected text is built
    // from it at run time.
    const std::string cwd = std::filesystem::current_path().generic_string();
    EXPECT_EQ(UrlConfig::requestUrl("assets/update/version2.txt"),
              "file://" + cwd + "/assets/update/version2.txt");
    // A relative path that climbs out with ".." and a scheme that is not supported both give an
    // empty address, and each leaves one error in the log.
    EXPECT_EQ(UrlConfig::requestUrl("assets/../../etc/passwd"), "");
    EXPECT_EQ(UrlConfig::requestUrl("ftp://h/x"), "");
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST(UpdateSettingsTest, ReadsTheSettingsDocument) {
    UpdateSettings s;
    std::string why;
    ASSERT_TRUE(UpdateSettings::fromJson(R"({
        "switches": {"PLATFORM": "android", "PLATFORM_NAME": "kv", "MAIN_VERSION": 123,
                     "DEFAULT_FPS": 30, "IS_STABLE": true, "USE_CDN": "_x",
                     "CDN_URL_BASE": "assets/update", "NO_JIHUOMA": true,
                     "SHOWCODELABEL": "礼包码", "preset": {"GAME_NAME": "K"}},
        "NOW_VERSION": 200,
        "addresses": {"test_update": "http://t", "udra": "http://u"},
        "game_server": "127.0.0.1:9000"
    })",
                                         s, why))
        << why;
    EXPECT_EQ(s.switches.PLATFORM, "android");
    EXPECT_EQ(s.switches.PLATFORM_NAME, "kv");
    EXPECT_EQ(s.switches.MAIN_VERSION, 123);
    EXPECT_EQ(s.switches.DEFAULT_FPS, 30);
    EXPECT_TRUE(s.switches.IS_STABLE);
    EXPECT_EQ(s.switches.USE_CDN, "_x");
    EXPECT_EQ(s.switches.CDN_URL_BASE, "assets/update");
    EXPECT_TRUE(s.switches.NO_JIHUOMA);
    EXPECT_EQ(s.switches.SHOWCODELABEL, "礼包码");
    EXPECT_EQ(s.switches.preset.GAME_NAME, "K");
    EXPECT_EQ(s.NOW_VERSION, 200);
    EXPECT_EQ(s.hosts.testUpdate, "http://t");
    EXPECT_EQ(s.hosts.udra, "http://u");
    // An address that the document does not mention keeps its default value.
    EXPECT_EQ(s.hosts.contentNetwork, UpdateSettings{}.hosts.contentNetwork);
    // The one game_server string is split at the colon into host and port.
    EXPECT_EQ(s.gameServerHost, "127.0.0.1");
    EXPECT_EQ(s.gameServerPort, 9000);
}

TEST(UpdateSettingsTest, BadValuesAreLoggedAndKeepTheirDefaults) {
    testing_support::LogCapture log;
    UpdateSettings s;
    std::string why;
    ASSERT_TRUE(UpdateSettings::fromJson(R"({
        "switches": {"PLATFORM": 3, "DEFAULT_FPS": 0, "IS_STABLE": "yes", "MAIN_VERSION": 1.5},
        "NOW_VERSION": "100", "addresses": [], "game_server": "nohost"
    })",
                                         s, why));
    const UpdateSettings defaults;
    EXPECT_EQ(s.switches.PLATFORM, defaults.switches.PLATFORM);
    EXPECT_EQ(s.switches.DEFAULT_FPS, defaults.switches.DEFAULT_FPS);
    EXPECT_FALSE(s.switches.IS_STABLE);
    EXPECT_EQ(s.switches.MAIN_VERSION, defaults.switches.MAIN_VERSION);
    EXPECT_EQ(s.NOW_VERSION, defaults.NOW_VERSION);
    EXPECT_TRUE(s.gameServerHost.empty());
    // One error for each bad value: four switches (a frame rate of 0 and a main version of 1.5
    // among them), NOW_VERSION as text, addresses as a list, and a server without a port.
    EXPECT_EQ(log.errors().size(), 7u);

    // The first text is broken JSON; the other two are valid JSON without an object at the top.
    // Unlike a bad single value, each of them fails the whole call and gives a reason.
    for (const char* text : {"{", "[]", "\"x\""}) {
        EXPECT_FALSE(UpdateSettings::fromJson(text, s, why)) << text;
        EXPECT_FALSE(why.empty());
    }
    // Host and port must both be present, and the port has to be a whole number that fits: 0 and
    // 70000 are out of range, and "8x" has a letter after the digit.
    for (const char* hp : {"host", ":80", "host:", "host:0", "host:70000", "host:8x"})
        EXPECT_FALSE(s.setGameServer(hp)) << hp;
}

}  // namespace
