/*
 * Runs the file helpers on a real writable folder, the web request on a local test server, and the
 * debugging aids on the live singletons. Names that would leave their folder must be refused by
 * reading and writing alike. Web answers come back as events on a later frame, so those tests keep
 * stepping frames of no time until the event has fired. The remaining tests cover the
 * announcement, traced classes, table walks and simulated taps.
 */
#include "common/file_aids.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/base_class.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/user_default.h"
#include "services/global_event.h"
#include "support/http_test_server.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

using engine::Value;

namespace {

class FileAidsTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        common::GlobalConstants::getInstance().reset();
    }
};

TEST_F(FileAidsTest, WholeFilesRoundTripAsRawBytesInTheWritableDirectory) {
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "amr". The 13 bytes are the 12 written ones and the closing zero of the literal.
    const std::string bytes("amr\0\x01\xff voice", 13);
    EXPECT_TRUE(common::string2File(bytes, "voice/rec_1.amr"));
    EXPECT_TRUE(std::filesystem::exists(writableDir() / "voice/rec_1.amr"));
    EXPECT_EQ(common::file2String("voice/rec_1.amr"), bytes);
    // The shorter text replaces the file as a whole; no tail of the 13 bytes remains.
    EXPECT_TRUE(common::string2File("short", "voice/rec_1.amr"));
    EXPECT_EQ(common::file2String("voice/rec_1.amr"), "short");
    // A missing file reads as empty text, so the result alone does not tell it from an empty file.
    EXPECT_EQ(common::file2String("voice/none.amr"), "");
}

TEST_F(FileAidsTest, NamesFromOutsideNeverLeaveTheirFolder) {
    // Beside the writable folder, named for this process: tests of another run may stand there.
    const std::string outside = "kestrava_outside_" + std::to_string(::getpid()) + ".txt";
    // The file really exists outside the folder, so an empty result means the name was refused and
    // not that there was nothing to read.
    std::ofstream(writableDir().parent_path() / outside) << "secret";
    for (const std::string& name :
         {"../" + outside, "voice/../../" + outside, std::string("/etc/passwd"), std::string()}) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        EXPECT_EQ(common::file2String(name), "");
        EXPECT_FALSE(common::string2File("x", name));
        // One error from the read and one from the write: each refusal is logged.
        EXPECT_EQ(log.errors().size(), 2u);
    }
    std::filesystem::remove(writableDir().parent_path() / outside);

    // A voice name is a plain name: no folder, no climbing.
    EXPECT_TRUE(common::string2VoiceFile("hello", "r_42.amr"));
    EXPECT_EQ(common::voiceFile2String("r_42.amr"), "hello");
    EXPECT_EQ(common::voiceFilePath("r_42.amr"), "voice/r_42.amr");
    // Backslashes and drive letters are refused as well as slashes, whatever platform the test
    // runs on. The empty name is refused too, as it would mean the folder itself.
    for (const char* name : {"../r_42.amr", "sub/r_42.amr", "..\\x", "c:x", ""}) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        EXPECT_EQ(common::voiceFilePath(name), std::nullopt);
        EXPECT_EQ(common::voiceFile2String(name), "");
        EXPECT_FALSE(common::string2VoiceFile("x", name));
        EXPECT_FALSE(log.errors().empty());
    }
}

class HttpAidsTest : public FileAidsTest {
  protected:
    // Frames of no time until `done` holds; the real-time bound only stops a broken case.
    bool pumpUntil(const std::function<bool()>& done) {
        // The server answers in real time while the frames add no game time, so the limit has to
        // use the real clock. On a timeout the result is false and the test fails instead of
        // hanging.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            step(0);
        }
        return true;
    }
    // The arguments of each firing of the event.
    std::vector<std::vector<Value>> fired;
    void listen(const std::string& event) {
        // Each firing adds one entry, and an event without data adds an empty one, which tells "no
        // data" from "not fired".
        services::GlobalEvent::getInstance().Bind(
            event, [this](const services::EventArgs& args) { fired.push_back(args); });
    }
    testing_support::HttpTestServer server;
};

TEST_F(HttpAidsTest, TheAnswerArrivesAsAnEventOnALaterFrame) {
    // The raw string keeps the backslashes, so the escapes travel as text and are decoded only on
    // arrival. The pair d83d de00 forms one character: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600.
    server.serve("/notice", R"({"title":"\u516c\u544a","smile":"\ud83d\ude00"})");
    listen("notice_loaded");
    common::getDataFromHttp(server.url("/notice"), "notice_loaded");
    // Nothing may fire inside the call itself, so a caller can finish its own setup first.
    EXPECT_TRUE(fired.empty());
    ASSERT_TRUE(pumpUntil([&] { return !fired.empty(); }));
    ASSERT_EQ(fired.size(), 1u);
    ASSERT_EQ(fired[0].size(), 1u);
    EXPECT_EQ(fired[0][0].toText(), "{\"title\":\"公告\",\"smile\":\"😀\"}");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].header("Accept"), "application/json");
}

TEST_F(HttpAidsTest, ErrorPagesFailuresAndEmptyAnswersFireWithoutData) {
    // Three ways to have no usable answer: a web page with a good status, an empty body, and a
    // valid body with status 500. Each still fires the event, so a listener is not left waiting.
    server.serve("/html", "<!DOCTYPE html><html>busy</html>");
    server.serve("/empty", "");
    server.serve("/broken", "{}", 500);
    listen("got");
    for (const char* path : {"/html", "/empty", "/broken"}) {
        SCOPED_TRACE(path);
        fired.clear();
        common::getDataFromHttp(server.url(path), "got");
        ASSERT_TRUE(pumpUntil([&] { return !fired.empty(); }));
        EXPECT_TRUE(fired[0].empty());
    }
    // Without an event name nothing is asked.
    common::getDataFromHttp(server.url("/html"), "");
    step(0);
    // The one request counted is from the loop above; the call with an empty event name sent none.
    EXPECT_EQ(server.requestCount("/html"), 1);
}

TEST(Unicode2Utf8, EscapesBecomeUtf8AndMalformedOnesStay) {
    // Exactly four digits belong to an escape. The b after them is a hex digit too, but stays a
    // letter.
    EXPECT_EQ(common::unicode2utf8(R"(a\u00e9b)"), "aéb");
    EXPECT_EQ(common::unicode2utf8(R"(\u4e2d\u6587)"), "中文");
    EXPECT_EQ(common::unicode2utf8(R"(\uZZZZ \u12)"), R"(\uZZZZ \u12)");
    // Half of a pair has no character of its own, so it becomes the replacement character U+FFFD,
    // here as its three bytes.
    EXPECT_EQ(common::unicode2utf8(R"(\ud83d)"), "\xef\xbf\xbd");  // a lone surrogate
}

TEST_F(FileAidsTest, TheAnnouncementShowsOncePerPatch) {
    auto shown = std::make_shared<int>(0);
    base::FeatureLinks::fill("NoticeManager.show", [shown](const std::vector<Value>& args) {
        if (!args.empty() && args[0].truthy()) ++*shown;
        return Value();
    });
    auto& store = engine::UserDefault::getInstance();
    store.setIntegerForKey("local_version", 12);

    EXPECT_TRUE(common::PopUpVersionNoticePanel());
    // The version is stored when the announcement is scheduled, not when it shows. The second call
    // therefore returns false although nothing has been displayed yet.
    EXPECT_EQ(store.getIntegerForKey(common::kNoticeVersionKey), 12);
    EXPECT_FALSE(common::PopUpVersionNoticePanel());
    // The panel comes about five seconds later: not by 4.9 s, but by 5.1 s.
    step(4.9);
    EXPECT_EQ(*shown, 0);
    step(0.2);
    EXPECT_EQ(*shown, 1);
    step(10);
    EXPECT_EQ(*shown, 1);

    store.setIntegerForKey("local_version", 13);
    EXPECT_TRUE(common::PopUpVersionNoticePanel());
}

TEST_F(FileAidsTest, DebugToastsShowOnlyOnTestServersAndWindows) {
    auto& c = common::GlobalConstants::getInstance();
    // Both switches go off first, so the test server switch set below is the one that lets the
    // toast through.
    c.IS_WINDOW = false;
    c.IS_TEST_SERVER = false;
    const auto msg =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG);
    const size_t before = msg->getChildrenCount();
    common::debugMessage("hidden");
    EXPECT_EQ(msg->getChildrenCount(), before);
    c.IS_TEST_SERVER = true;
    common::debugMessage("shown");
    EXPECT_GT(msg->getChildrenCount(), before);
}

TEST_F(FileAidsTest, TracedMethodsReportEachCallThenRun) {
    const Value table = Value::table();
    table.set("level", 3);
    // "level" is a plain value and "add" a method; the proxy must hand on the first and wrap the
    // second.
    table.set("add", base::methodValue([](base::Instance&, const base::Args& args) {
                  return Value(args[0].toInt() + args[1].toInt());
              }));
    auto& loader = base::LazyLoader::getInstance();
    loader.defineGlobal("TraceMe", table);

    std::vector<std::string> lines;
    common::debugClass("TraceMe", [&](const std::string& header, const base::Args& args) {
        lines.push_back(header + " " + std::to_string(args.size()));
    });
    const Value proxy = loader.getGlobal("TraceMe");
    // The global now holds another table. Code that fetched the old one earlier still calls the
    // untraced methods, so the proxy has to be fetched after debugClass.
    EXPECT_FALSE(proxy.sameTable(table));
    EXPECT_EQ(proxy["level"].toInt(), 3);
    const auto add = base::methodOf(proxy["add"]);
    ASSERT_TRUE(add);
    auto owner = base::BaseClass(nullptr, "Owner")->New();
    EXPECT_EQ((*add)(*owner, {Value(2), Value(5)}).toInt(), 7);
    // The number in the header counts the calls of this method, so the second call reads "add 2".
    // The owner is not among the two arguments.
    EXPECT_EQ((*add)(*owner, {Value(1), Value(1)}).toInt(), 2);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[TraceMe:add 1] args: 2", "[TraceMe:add 2] args: 2"}));

    testing_support::LogCapture log;
    // Without a callback the notice goes to the log, and an unknown class is only logged as well.
    common::debugClass("TraceMe");
    common::debugClass("NoSuchClass");
    EXPECT_TRUE(log.contains("Class [TraceMe] is in debug!"));
    EXPECT_TRUE(log.contains("Class [NoSuchClass] is not exist!"));
    // The loader is a singleton, so the name is cleared for the tests that follow.
    loader.defineGlobal("TraceMe", Value());
}

TEST_F(FileAidsTest, OrderedWalksAndSimulatedTaps) {
    const Value inner = Value::table();
    inner.set("b", 2);
    inner.set("a", 1);
    const Value table = Value::table();
    table.set("z", "last");
    table.set(10, "ten");
    table.set(2, inner);
    table.set("self", table);  // a cycle is passed over
    std::vector<std::string> seen;
    {
        testing_support::LogCapture log;
        common::foreachFun(table, [&](const Value& v, const engine::Key& k) {
            seen.push_back(k.toString() + "=" + v.toText());
        });
        EXPECT_EQ(log.errors().size(), 1u);
    }
    // Number keys come first, in order of value, so 2 stands before 10; text keys follow. A nested
    // table is walked in place and gets no entry itself, which is why a and b appear where key 2
    // would be.
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2", "10=ten", "z=last"}));
    table.set("self", Value());  // counted tables do not free a cycle

    bool tapped = false;
    const auto id = engine::EventDispatcher::getInstance().addTouchObserver(
        [&](const engine::Touch& t, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Ended && t.location == engine::Vec2(640, 180)) {
                tapped = true;
            }
        });
    // The tap lands at y 180 counted from the bottom, while the returned text counts from the top
    // of a 720 high screen: 720 - 180 = 540.
    EXPECT_EQ(common::touchPoint(640, 180), "tap 640 540");
    EXPECT_TRUE(tapped);
    // The observer refers to the local `tapped`, so it has to go before the test returns.
    engine::EventDispatcher::getInstance().removeTouchObserver(id);
}

}  // namespace
