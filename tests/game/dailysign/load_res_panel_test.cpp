/*
 * Checks the resource download tab by serving small zip packages from a local HTTP server and
 * watching the page, the request counts and the unpacked files. The download state lives in the
 * ResDownloadNgr singleton and not in the page, so it survives closing the window and must be
 * reset around each test. A test logs in, hands the manager its packages, opens the tab, and then
 * moves time forward past the six-second delay. The reward button depends on that state: it
 * answers with a toast while packages are missing and sends 10345 once they are fetched.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/save_local_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/device_services.h"
#include "engine/widgets/button.h"
#include "game/dailysign/load_res_panel.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/dailysign/welfare_fixture.h"
#include "support/http_test_server.h"

namespace {

using engine::Value;
using welfare_testing::WelfareTest;

class LoadResPanelTest : public WelfareTest {
  protected:
    void SetUp() override {
        WelfareTest::SetUp();
        // The manager and the pause flag are singletons, so a download or pause left by an earlier
        // test would change the first state the page shows.
        ngr().reset();
        ngr().setRequireResNew(true);
        common::GlobalConstants::getInstance().PAUSE_DOWNLOAD_RES.reset();
    }
    void TearDown() override {
        ngr().reset();
        common::GlobalConstants::getInstance().PAUSE_DOWNLOAD_RES.reset();
        // Wi-Fi is switched back on because one test turns it off, and the other tests count on a
        // start that asks no question. active() may give null, hence the check.
        if (auto* device = engine::HeadlessDeviceServices::active()) device->setWifiConnected(true);
        WelfareTest::TearDown();
    }
    static game::ResDownloadNgr& ngr() { return game::ResDownloadNgr::getInstance(); }
    // A package of one skeleton file, served as /res/<n>.zip.
    void servePackage(int64_t n) {
        const std::filesystem::path path = writableDir() / ("pkg" + std::to_string(n) + ".zip");
        int err = 0;
        zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(za, nullptr);
        static const char kData[] = "skeleton";
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close, so the data must live until then; being static, it does. The size minus 1
        // leaves out the closing zero byte.
        zip_source_t* src = zip_source_buffer(za, kData, sizeof kData - 1, 0);
        const std::string name = "spine/res" + std::to_string(n) + ".txt";
        ASSERT_GE(zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
        ASSERT_EQ(zip_close(za), 0);
        // The archive is written to disk by zip_close, so it can be read back only after that
        // call.
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        server.serve("/res/" + std::to_string(n) + ".zip", bytes.str());
    }
    void packages(const std::vector<int64_t>& numbers) {
        for (const int64_t n : numbers)
            servePackage(n);
        // The manager puts the package number in place of {n}: package 2 is fetched from
        // /res/2.zip. The files are served first, so a request finds them at once.
        ngr().setPackages(numbers, server.url("/res/{n}.zip"));
    }
    game::LoadResPanel* page() {
        return dynamic_cast<game::LoadResPanel*>(window().pageOf("load_assets"));
    }
    void openTab() {
        sign().openViewByName("load_assets");
        frame();
        ASSERT_NE(page(), nullptr);
    }
    // Frames until the manager has nothing left or the limit passes.
    void runDownload(int limit = 600) {
        // Both conditions are needed, as the last package may be off the list while work is still
        // running. The limit of 600 steps is ten seconds of game time, so a stuck download ends in
        // a failed check and not in a hang.
        for (int i = 0; i < limit && (ngr().getLeftNum() > 0 || ngr().isRunning()); ++i)
            step(1.0 / 60);
        frame();
    }
    std::string loadLabel() { return page()->loadButton()->getLabel()->getString(); }
    static std::string stored() {
        return common::SaveLocalData::getInstance().readStringForKey("load_res");
    }

    testing_support::HttpTestServer server;
};

TEST_F(LoadResPanelTest, TheFirstPageOnWifiStartsSixSecondsLaterAndFetchesEveryPackage) {
    loginWelfare(45);
    packages({1, 2});
    openTab();
    EXPECT_EQ(loadLabel(), "暂停") << "the state turns at once";
    EXPECT_EQ(page()->progressText(), "0.00%");
    EXPECT_FALSE(page()->barPercent().has_value());
    // 5.5 seconds stay inside the delay, and the 0.6 that follow bring the total to 6.1, just past
    // it.
    step(5.5);
    EXPECT_EQ(server.requestCount("/res/1.zip"), 0) << "nothing before six seconds";
    step(0.6);
    runDownload();
    EXPECT_EQ(ngr().getLeftNum(), 0);
    EXPECT_TRUE(std::filesystem::exists(writableDir() / "spine/res2.txt"));
    EXPECT_EQ(page()->progressText(), "100%");
    EXPECT_FALSE(page()->loadButton()->isVisible());
    EXPECT_EQ(stored(), "1_2_2");
    EXPECT_TRUE(sign().isResComplt());

    // With nothing left to fetch the reward button sends its request. After the answer the first
    // number of the stored text goes from 1 to 2, while the other two stay.
    tap(page()->getButton()->getRoot());
    play(R"([{"expect": 10345}, {"send": 10345, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(page()->getButton()->getLabel()->getString(), "已领取");
    EXPECT_EQ(stored(), "2_2_2");
}

TEST_F(LoadResPanelTest, OverMobileDataTheFirstPageAsksAndAPauseHoldsTheDelayedStart) {
    loginWelfare(45);
    // Must be set before the tab opens, since the page chooses between asking and starting when it
    // first appears.
    engine::HeadlessDeviceServices::active()->setWifiConnected(false);
    packages({1});
    openTab();
    EXPECT_EQ(loadLabel(), "开始") << "waiting for the answer";
    engine::EventDispatcher::getInstance().tap({5, 5});  // the question dismissed
    frame();
    // Seven seconds are longer than the start delay, so an unchanged label and no request show
    // that dismissing the question scheduled nothing.
    step(7);
    EXPECT_EQ(loadLabel(), "开始");
    EXPECT_EQ(server.requestCount("/res/1.zip"), 0);
    tap(page()->getButton()->getRoot());
    EXPECT_EQ(lastToast(), "下载完资源才可以领取奖励哦~");
    drain();
    EXPECT_EQ(sentCount(10345), 0u);

    // Start, then pause within the six seconds and close the window: nothing is fetched.
    page()->showLoadAlert(true);
    EXPECT_EQ(loadLabel(), "暂停");
    tap(page()->loadButton()->getRoot());
    EXPECT_EQ(loadLabel(), "继续");
    // The pause falls inside the delay and the window closes before it ends. The seven seconds
    // that follow prove that the pending start respects the pause even without a page.
    sign().closeView();
    step(7);
    EXPECT_EQ(server.requestCount("/res/1.zip"), 0);
    openTab();
    EXPECT_EQ(loadLabel(), "继续") << "the state outlives the page";
    EXPECT_EQ(page()->progressText(), "0.00%");
    tap(page()->loadButton()->getRoot());
    EXPECT_EQ(loadLabel(), "暂停");
    runDownload();
    EXPECT_EQ(server.requestCount("/res/1.zip"), 1) << "resuming starts at once";
}

TEST_F(LoadResPanelTest, ReleasedWithinTheDelayTheDownloadStillStarts) {
    loginWelfare(45);
    packages({1});
    openTab();
    EXPECT_EQ(loadLabel(), "暂停");
    // Closing the window during the delay must not cancel the start, because the state already
    // says the download is running.
    sign().closeView();
    step(6.1);
    runDownload();
    EXPECT_EQ(server.requestCount("/res/1.zip"), 1) << "\"暂停\" never shows over nothing";
}

// One call of showBar with what it must show; an empty `bar` means that no bar is drawn.
struct BarCase {
    int64_t done, total;
    std::optional<double> bar;
    const char* label;
};

// The progress bar "progress_bar" is 482 x 18 inside its 491 x 28 frame "progress_bg".
TEST_F(LoadResPanelTest, TheProgressBarSitsInItsFrame) {
    loginWelfare(45);
    ngr().setRequireResNew(true);
    openTab();
    for (const auto& [name, w, h] : std::vector<std::tuple<std::string, double, double>>{
             {"loading_bar", 482, 18}, {"progress_frame", 491, 28}}) {
        const engine::NodePtr n = page()->rootWnd()->getChildByName(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->getContentSize().width, w) << name;
        EXPECT_EQ(n->getContentSize().height, h) << name;
    }
}

TEST_F(LoadResPanelTest, BarShowsASliverAndTheLabelTheTruePercent) {
    loginWelfare(45);
    ngr().setRequireResNew(true);
    openTab();
    // For 1 of 200 the label says 0.50% but the bar stands at 4, so that a little of it can be
    // seen. Zero done draws no bar, and a total of 0 reads as 0.00% without a division by zero.
    const BarCase cases[] = {
        {1, 200, 4.0, "0.50%"},    {0, 1, std::nullopt, "0.00%"}, {0, 0, std::nullopt, "0.00%"},
        {50, 100, 50.0, "50.00%"}, {3, 3, 100.0, "100.00%"},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + "/" + std::to_string(c.total));
        page()->showBar(c.done, c.total);
        EXPECT_EQ(page()->barPercent(), c.bar);
        EXPECT_EQ(page()->progressText(), c.label);
    }
}

TEST_F(LoadResPanelTest, NothingLeftShowsTheFinishedStateAndAClaimedRewardIsGrey) {
    loginWelfare(45);
    // The claimed state arrives before the page exists, so the page must read it when it opens.
    play(R"([{"send": 10344, "fields": {"code": 1}}])");
    ngr().setPackages({}, server.url("/res/{n}.zip"));
    openTab();
    EXPECT_EQ(page()->getButton()->getLabel()->getString(), "已领取");
    EXPECT_FALSE(page()->getButton()->getButton()->isTouchEnabled());
    // An empty package list does not finish the page at once: the finished state appears when the
    // delayed start runs, hence the wait of just over six seconds.
    step(6.1);
    frame();
    EXPECT_EQ(page()->progressText(), "100%") << "the start found nothing to fetch";
    EXPECT_FALSE(page()->loadButton()->isVisible());
}

// The download reward is the shipped pack 30997: its shown items, then its assets by code.
TEST_F(LoadResPanelTest, TheRewardRowShowsTheShippedDownloadPack) {
    loginWelfare(45);
    ngr().setPackages({}, server.url("/res/{n}.zip"));
    openTab();
    const auto& awards = page()->awards();
    std::vector<std::pair<int64_t, std::string>> shown;
    for (const auto& [slot, cell] : awards) {
        if (cell->getRoot()->isVisible())
            shown.emplace_back(cell->bid, cell->num_label->getString());
    }
    // The order counts as well as the content. The second label is shortened: 10万 stands for
    // 100000.
    EXPECT_EQ(shown, (std::vector<std::pair<int64_t, std::string>>{{10005, "2"}, {2, "10万"}}));
}

}  // namespace
