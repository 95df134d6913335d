// First openings of the features' main windows with the largest data they show in normal play,
// each on its own line: the window opened as the player opens it, the server's answers decoded
// and handed to the real handlers, and the frame that shows it. Closing, and the frames after
// it, are not timed. The data and the role come from the features' test fixtures, so a window
// here is the one its screen-tree tests check.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/hefu/action_new_rank_view.h"
#include "game/action/rank/rank_testing.h"
#include "game/action/view/action_panel.h"
#include "game/actionfenmo/holiday_fixture.h"
#include "game/actionfuben/action_fuben_acc_panel.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_data.h"
#include "game/actionfuben/action_fuben_panel.h"
#include "game/arena/arena_pages_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/auction/auction_fixture.h"
#include "game/auction/components/auction_main_ui.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/ui/back_pack_bag_view.h"
#include "game/backpack/ui/back_pack_view.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/window_fixture.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/daily/daily_fixture.h"
#include "game/daily/daily_panel.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/welfare_fixture.h"
#include "game/equipforge/forge_window_fixture.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_fixture.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/game_services_fixture.h"
#include "game/login/denglu_mgr.h"
#include "game/role/role_ctrl.h"
#include "services/time_zone.h"
#include "services/view_manager.h"
#include "support/item_art.h"
#include "support/server_messages.h"

#include "support/callgrind_toggle.h"

namespace fs = std::filesystem;
using bench_support::frame;
using bench_support::jsonList;
using bench_support::n;
using bench_support::ServerMessages;
using engine::Value;

namespace {

// A login burst's 500 items: the main bag full at its 255 cells (10510's `volume` is one byte,
// and the bag handler keeps no more), the rest in the warehouse beside it.
constexpr int kBagItems = 500;
constexpr int kBagCells = 255;
// Item i is of kind i % 50, so the 255 items of the main bag repeat kinds 0 to 4 six times and the
// others five times. The same count sets how many item rows and pieces of art are made, so every
// bid from 20000 to 20049 has its row.
constexpr int kItemKinds = 50;

// A fixture of the tests, set up outside a test run, with what every window here needs.
template <class Fixture>
struct Window : Fixture {
    // gtest declares TestBody() pure virtual; this empty body lets the fixture be created as a
    // plain object, with no test running.
    void TestBody() override {}
    // TearDown() is protected in gtest's Test, so this opens it to the benchmark loop. It is the
    // counterpart of the SetUp() that each prepare() starts with.
    void finish() { this->TearDown(); }
    // The game's main scene with its layers, where the windows live.
    engine::ScenePtr makeScene() override {
        // Because of `override`, a Fixture must declare a virtual makeScene() of this signature,
        // or the template does not compile.
        return services::ViewManager::getInstance().getMainScene();
    }

    // The role logged in, as the game's login does it.
    void login(int64_t level) {
        // The script below starts by expecting a 10102, so the login has to be under way before it
        // is played. The id 7 and server "s1_3" given here are the ones that 10301 sends back as
        // the role's.
        game::DengluMgr::getInstance().loginRole(7, "s1_3");
        this->play(R"([
          {"expect": 10102},
          {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 45}},
          {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
                   n(level) + R"(, "vip_lev": 2, "gid": 5}},
          {"send": 10302, "fields": {"lev": )" +
                   n(level) + R"(, "gold": 50000, "coin": 200000}},
          {"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 12, "y": 34,
                                     "map_id": 1001}}])");
    }
    // The frames after a close, and the requests the peer took dropped.
    void settle() {
        // The frames come before the poll so that requests sent during them are taken and dropped
        // too. Without the drop, the peer's received messages would pile up from one iteration to
        // the next.
        for (int i = 0; i < 4; ++i)
            frame();
        this->peer.poll();
        this->peer.clearReceived();
    }
    // Item rows of the kinds the bags hold, and their frames and icons in the writable path,
    // as a shipped client has them: positional rows, made records at their first read.
    static void itemKinds() {
        // Nothing is written back at the end: `rows` refers to the config's own table, so each
        // set() below changes ItemData itself.
        Value rows = base::Config::get("ItemData");
        for (int k = 0; k < kItemKinds; ++k) {
            Value row = Value::table(config::ItemTable::kRowColumns);
            // append() gives the row its positions, so the columns must be walked in order from 1
            // and none may be left out; one missing cell would shift all those after it.
            for (int column = 1; column <= config::ItemTable::kRowColumns; ++column)
                row.append(itemCell(config::ItemTable::fieldOfColumn(column), k));
            // The key is the row's own bid, the number item() puts on the wire: kind 3 is row
            // 20003 here and in the bag message.
            rows.set(20000 + k, row);
        }
        bench_support::provideItemArt(engine::FileUtils::getInstance().getWritablePath(),
                                      testing_support::dataDir() / "images/panel_rgb_30x20.png",
                                      kItemKinds);
    }
    // A cell of an item row of kind `k`; the columns no cell reads hold what shipped rows hold.
    static Value itemCell(const std::string& field, int k) {
        // Kind 3 as an example: bid 20003, type 5 because 3 is odd, quality 1 + 3 % 6 = 4, and
        // item_res the text "36003".
        if (field == "bid") return Value(20000 + k);
        if (field == "name") return Value("物品");
        if (field == "type") return Value(k % 2 ? 5 : 101);
        if (field == "quality") return Value(1 + k % 6);
        if (field == "item_res") return Value(std::to_string(36000 + k));
        // The two name lists settle the type of a cell: an empty table for list columns, a string
        // for text columns. A name in neither list falls through to the number 0, so a new list or
        // text column has to be added here.
        for (const char* listed : {"use_type", "source", "next_bid", "condition", "value", "attr",
                                   "more_attr", "cumsum_attr", "effect", "cli_ext"}) {
            if (field == listed) return Value::table();
        }
        for (const char* text : {"client_effect", "animate_res_id", "desc", "vice_desc",
                                 "make_desc", "grade", "group", "fast_use", "lingqi"}) {
            if (field == text) return Value("");
        }
        return Value(0);
    }
    // One wire item of a bag at `pos`: kinds in turn, some strengthened.
    static std::string item(int i, int pos) {
        // `i` numbers the item across both bags and `pos` is its cell within one bag. item(254,
        // 254), the last of the main bag, has id 100254, bid 20004, strength 4 and quantity 1 +
        // 254 % 20 = 15.
        return R"({"id": )" + n(100000 + i) + R"(, "bid": )" + n(20000 + i % kItemKinds) +
               R"(, "bind": )" + n(i % 2) + R"(, "intensify_lev": )" + n(i % 10) + R"(, "pos": )" +
               n(pos) + R"(, "quantity": )" + n(1 + i % 20) + R"(, "ctime": )" + n(1700000000 + i) +
               R"(, "durable": 100})";
    }
    // The 10502 of the main bag, full: the login burst's first 255 items.
    static ServerMessages mainBag() {
        // jsonList counts from 1, so i - 1 gives items 0 to 254 in cells 0 to 254.
        return ServerMessages(R"([{"send": 10502, "fields": {"bag_code": 1, "items": )" +
                              jsonList(kBagCells, [](int i) { return item(i - 1, i - 1); }) +
                              "}}]");
    }
    // The 10502 of the warehouse beside it: the burst's other 245 items.
    static ServerMessages warehouseBag() {
        // Item numbers go on where the main bag stops while cells start again at 0: the first
        // entry is item 255 in cell 0, the last item 499 in cell 244. No id appears in both bags.
        return ServerMessages(
            R"([{"send": 10502, "fields": {"bag_code": 4, "items": )" +
            jsonList(kBagItems - kBagCells, [](int i) { return item(kBagCells + i - 1, i - 1); }) +
            "}}]");
    }
};

// The fixtures check themselves with gtest assertions. With no test running, gtest keeps such
// failures in its ad hoc result, and HasFailure() reads them from there.
bool failed() {
    return testing::Test::HasFailure();
}

// The opening loop: `open` is timed with the frame after it; `close` and the frames after it
// are not. `shown` tells whether the last opening showed what it should.
template <class W>
void firstOpenings(benchmark::State& state) {
    // Raised first, so that log output below Error costs nothing in the timed part.
    engine::Log::setMinLevel(engine::LogLevel::Error);
    // W supplies prepare(), open(), shown() and close(), and gets settle() and finish() from
    // Window. None of the four is virtual: calls go by the static type W, so W must be the final
    // struct. The library may call a benchmark function several times while it settles the number
    // of iterations, and each call prepares a new fixture.
    auto w = std::make_unique<W>();
    w->prepare();
    if (failed()) {
        state.SkipWithError("the fixture did not set up");
        return;
    }
    bool shown = true;
    for (auto _ : state) {
        // The two toggles enclose the same work as the timer, open() and one frame. They have to
        // stay a pair: leaving the block between them would leave the state flipped for the next
        // iteration.
        KESTRAVA_COUNT_TOGGLE();
        w->open();
        frame();
        KESTRAVA_COUNT_TOGGLE();
        state.PauseTiming();
        // Checked while the timer is paused and before close(), which takes the window away. The
        // && keeps the first failure: once an opening has failed, later good ones cannot hide it.
        shown = shown && w->shown();
        w->close();
        w->settle();
        state.ResumeTiming();
    }
    // Marks the whole run as failed, so an opening that showed too little is not reported as a
    // fast one.
    if (!shown || failed()) state.SkipWithError("the window did not show its data");
    w->finish();
}

// ---- the bag: the main bag full (255 of the login burst's 500 items) over four tabs

struct BagWindow : Window<game_testing::GameServicesTest> {
    std::shared_ptr<game::BackPackView> window;
    // Parsed once in prepare() and kept, so composing the JSON is not timed while each delivery
    // is. BM_BagResent500 sends this same message again.
    ServerMessages bag;

    void prepare() {
        SetUp();
        // The rows have to be in ItemData before the bags arrive, since each item names its row by
        // bid.
        itemKinds();
        login(60);
        // The scripted login carries no bag volume, so it is set on the role directly, to exactly
        // the number of items the main bag receives.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("volume", Value(kBagCells));
        bag = mainBag();
        bag.deliver();
        warehouseBag().deliver();
    }
    void open() {
        // A new view for each iteration, so that no opening profits from what an earlier one
        // built.
        window = std::make_shared<game::BackPackView>();
        window->open(std::nullopt);
    }
    // The count is 255 and not 500: the warehouse items are loaded but must not show up in the
    // main bag's view.
    bool shown() { return window->bag_view && window->bag_view->cur_item_num == kBagCells; }
    void close() {
        window->close();
        window.reset();
    }
};

void BM_FirstOpening_Bag500(benchmark::State& state) {
    firstOpenings<BagWindow>(state);
}
BENCHMARK(BM_FirstOpening_Bag500)->Unit(benchmark::kMillisecond);

// The full main bag sent again while its window is open (a relogin, a sort): the grid refilled.
void BM_BagResent500(benchmark::State& state) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    BagWindow w;
    w.prepare();
    // Opened once, with its first frame, ahead of the loop; the iterations measure the refill of a
    // standing window.
    w.open();
    frame();
    for (auto _ : state) {
        KESTRAVA_COUNT_TOGGLE();
        w.bag.deliver();
        frame();
        KESTRAVA_COUNT_TOGGLE();
    }
    // The count must still be 255 after all the deliveries, which shows that a resent bag replaces
    // the items and does not add to them.
    if (!w.shown() || failed()) state.SkipWithError("the window did not show the bag");
    w.close();
    w.settle();
    w.finish();
}
BENCHMARK(BM_BagResent500)->Unit(benchmark::kMillisecond);

// ---- the event window: the operations group's 92 events

constexpr int kHolidays = 92;

struct EventWindow : Window<action_testing::ActionTest> {
    ServerMessages list;

    void prepare() {
        SetUp();
        login(60);
        // Recharge, consume and card pages in turn (the page kinds of a live server's list).
        constexpr int64_t kTypes[] = {6, 9, 10};
        // The message is built here but delivered in open(), so that the list reaches a window
        // already asked for, as a server's answer does.
        list = ServerMessages(R"([{"send": 16601, "fields": {"holiday_list": )" +
                              jsonList(kHolidays,
                                       [&](int i) {
                                           // Event i takes page kind kTypes[i % 3]: event 1 has
                                           // bid 5001 and kind 9, event 2 kind 10, event 3 kind 6.
                                           // Over 92 events that makes 31, 31 and 30 pages.
                                           return R"({"bid": )" + n(5000 + i) + R"(, "title": "t)" +
                                                  n(i) + R"(", "ico": "", "panel_type": )" +
                                                  n(kTypes[i % 3]) + R"(, "remain_sec": 86400,
                                                  "rule_str": "规则", "time_str": "12月1日"})";
                                       }) +
                              "}}]");
    }
    static std::shared_ptr<game::ActionPanel> panel() { return ctrl().getMainPanel(); }
    void open() {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        list.deliver();
    }
    // The panel being open is not enough; its tab bar must exist as well. The null check comes
    // first because the controller may have no panel.
    bool shown() { return panel() && panel()->isOpen() && panel()->tabBar; }
    void close() {
        panel()->close();
        // `trace` belongs to the fixture and outlives the panel; emptied here, it does not grow
        // with the number of iterations.
        trace.clear();
    }
};

void BM_FirstOpening_EventWindow92(benchmark::State& state) {
    firstOpenings<EventWindow>(state);
}
BENCHMARK(BM_FirstOpening_EventWindow92)->Unit(benchmark::kMillisecond);

// ---- an event ranking page of 50 rows

constexpr int kRankRows = 50;

struct RankingWindow : Window<rank_testing::RankTest> {
    ServerMessages list;
    ServerMessages record;

    void prepare() {
        SetUp();
        login(60);
        // A single event, 7035, so that its page is the one the window shows. The 16603 built
        // below carries the same bid; if the two differed, the record would not belong to the
        // event listed.
        list = ServerMessages(R"([{"send": 16601, "fields": {"holiday_list": [{"bid": 7035,
            "panel_type": 61, "rule_str": "规则", "remain_sec": 86400}]}}])");
        std::string tiers;
        for (int i = 1; i <= 10; ++i)
            tiers += (i > 1 ? "," : "") +
                     rank_testing::tier(i, "第" + n(i) + "名", 0, R"([{"bid": 1001, "num": 1}])");
        record = ServerMessages(R"([{"send": 16603, "fields": {"bid": 7035, "remain_sec": 86400,
            "aim_list": [)" + tiers +
                                R"(], "rank_list": )" +
                                jsonList(kRankRows,
                                         [](int i) {
                                             // The values fall as the row number rises, 99990 in
                                             // row 1 down to 99500 in row 50, so the rows arrive
                                             // already in ranking order.
                                             return rank_testing::entry(1000 + i, "玩家" + n(i),
                                                                        100000 - i * 10, i % 2);
                                         }) +
                                "}}]");
    }
    static game::ActionNewRankView* page() {
        const auto panel = ctrl().getMainPanel();
        // The cast gives null when the current page is of another class, so shown() fails if the
        // event opened some other kind of page.
        return panel ? dynamic_cast<game::ActionNewRankView*>(panel->currentPage()) : nullptr;
    }
    void open() {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        // The list goes before the record, because it is what introduces event 7035 that the
        // record is about.
        list.deliver();
        record.deliver();
    }
    bool shown() { return page() != nullptr; }
    void close() {
        ctrl().getMainPanel()->close();
        trace.clear();
        flown.clear();
    }
};

void BM_FirstOpening_EventRanking50(benchmark::State& state) {
    firstOpenings<RankingWindow>(state);
}
BENCHMARK(BM_FirstOpening_EventRanking50)->Unit(benchmark::kMillisecond);

// ---- the forge: 8 worn pieces and the login burst's 500 items in the bags (255 in the main bag)

struct ForgeWindow : Window<forge_window_testing::ForgeWindowTest> {
    void prepare() {
        SetUp();
        itemKinds();
        for (int slot = 1; slot <= 8; ++slot) {
            const int64_t bid = 51100 + slot;
            // Slot 3 becomes item 51103 of type 102. The text argument selects the fixture's
            // item(); the one in Window takes two numbers, and the using declarations below keep
            // both visible. The row is defined before wearAt() refers to it.
            item(bid, R"({"name": "装备", "type": )" + n(99 + slot) + R"(, "lev": 40})");
            wearAt(bid, slot, slot % 5);
        }
        mainBag().deliver();
        warehouseBag().deliver();
    }
    using ForgeWindowTest::item;
    using Window::item;
    // The qualified name is needed: this open() hides the fixture's, so a plain open("intensify")
    // would not compile.
    void open() { ForgeWindowTest::open("intensify"); }
    bool shown() { return window() && window()->isOpen(); }
    void close() { window()->close(); }
};

void BM_FirstOpening_Forge8Worn500Bag(benchmark::State& state) {
    firstOpenings<ForgeWindow>(state);
}
BENCHMARK(BM_FirstOpening_Forge8Worn500Bag)->Unit(benchmark::kMillisecond);

// ---- the arena with its opponents and reports

struct ArenaWindow : Window<arena_testing::ArenaPagesTest> {
    ServerMessages answers;

    void prepare() {
        SetUp();
        // Five opponents with steps of 50 in the second argument, 1050 to 1250, joined by hand
        // into the JSON list that becomes pk_show.
        std::vector<std::string> opponents;
        for (int i = 1; i <= 5; ++i)
            opponents.push_back(opponent(i, 1000 + 50 * i, 40 + i, "对手" + n(i), 4, 3));
        std::string show;
        for (const auto& o : opponents)
            show += (show.empty() ? "" : ",") + o;
        // One script holds both answers, 11300 with the 5 opponents and 20 reports, then 11308, so
        // a single deliver() hands over the two in that order.
        answers = ServerMessages(R"([{"send": 11300, "fields": {"trophy": 1234, "times": 7,
            "index_state": 0, "pk_show": [)" +
                                 show + R"(], "pk_record": )" +
                                 jsonList(20,
                                          [](int i) {
                                              // Reports alternate between the two types: report 1
                                              // has type 2, report 2 has type 1. Their trophies
                                              // run from 1001 to 1020.
                                              return R"({"type": )" + n(i % 2 + 1) +
                                                     R"(, "rid": )" + n(i) +
                                                     R"(, "srv_id": "s1", "name": "对手)" + n(i) +
                                                     R"(", "result": 1, "trophy": )" + n(1000 + i) +
                                                     R"(, "is_counterattack": 1})";
                                          }) +
                                 R"(}}, {"send": 11308, "fields": {"win_times": 3, "state": 0}}])");
    }
    static game::TrophyArenaCtrl& ctrl() { return game::TrophyArenaCtrl::getInstance(); }
    void open() {
        // The view is asked for first and the answers follow, so the time includes filling the
        // open view.
        ctrl().openView();
        answers.deliver();
    }
    bool shown() { return ctrl().getView() && ctrl().getView()->isOpen(); }
    void close() { ctrl().closeView(); }
};

void BM_FirstOpening_Arena(benchmark::State& state) {
    firstOpenings<ArenaWindow>(state);
}
BENCHMARK(BM_FirstOpening_Arena)->Unit(benchmark::kMillisecond);

// ---- the team dungeon's lobby, and its settlement of 50 rows

constexpr int kSettlementRows = 50;

struct DungeonLobby : Window<holiday_testing::HolidayTest> {
    void prepare() { SetUp(); }
    static game::ActionFuBenCtrl& fuben() { return game::ActionFuBenCtrl::getInstance(); }
    // No server message is delivered here, so the time is that of building the panel and its first
    // frame.
    void open() { fuben().openMainPanel(); }
    bool shown() { return fuben().getMainPanel().isOpen(); }
    void close() { fuben().closeMainPanel(); }
};

void BM_FirstOpening_DungeonLobby(benchmark::State& state) {
    firstOpenings<DungeonLobby>(state);
}
BENCHMARK(BM_FirstOpening_DungeonLobby)->Unit(benchmark::kMillisecond);

// Derives from the lobby for its fixture and fuben(). Its own prepare(), open(), shown() and
// close() hide the lobby's, which works because firstOpenings calls them through the exact type.
struct DungeonSettlement : DungeonLobby {
    ServerMessages result;

    void prepare() {
        SetUp();
        result = ServerMessages(
            R"([{"send": 13091, "fields": {"score": 860, "rank": 2, "status_msg": "", "rank_list": )" +
            jsonList(
                kSettlementRows,
                [](int i) {
                    // Row 20 has rid 120 and score 980 and is the one row with is_team set to 1.
                    // Scores fall from 999 to 950, in step with the rank.
                    return R"({"rank": )" + n(i) + R"(, "rid": )" + n(100 + i) +
                           R"(, "srv_id": "s1_3", "name": "队长)" + n(i) +
                           R"(", "lev": 40, "sex": 1, "career": 1, "face_id": 0, "is_team": )" +
                           n(i == 20 ? 1 : 0) + R"(, "score": )" + n(1000 - i) + "}";
                }) +
            "}}]");
    }
    // Rows are staged one at a time: the frames until the first shows count too.
    void open() {
        result.deliver();
        // The limit of 30 frames ends the wait when no row ever appears; the shown() in the
        // opening loop then reports the failure.
        for (int i = 0; i < 30 && !shown(); ++i)
            frame();
    }
    bool shown() {
        // One staged row is enough on the panel, but the stored result must already hold all 50,
        // so a shortened list does not pass.
        return fuben().accPanel() && !fuben().accPanel()->rows().empty() &&
               fuben().getData().getFuBenResultInfo()["rank_list"].size() == kSettlementRows;
    }
    void close() { fuben().openAccPanel(false); }
};

void BM_FirstOpening_DungeonSettlement50(benchmark::State& state) {
    firstOpenings<DungeonSettlement>(state);
}
BENCHMARK(BM_FirstOpening_DungeonSettlement50)->Unit(benchmark::kMillisecond);

// ---- chat: 200 lines of each channel

constexpr int kChatLines = 200;

struct ChatWindow : Window<chat_testing::WindowTest> {
    void prepare() {
        SetUp();
        role(60, 2, 5);
        sceneStart();
        namespace Channel = game::ChatConst::Channel;
        // Five channels of 200 lines make 1,000 messages in all. The panel is opened on the World
        // channel, with the lines of the other four already received.
        for (const int64_t channel :
             {Channel::World, Channel::Scene, Channel::Gang, Channel::Team, Channel::System}) {
            // jsonList builds the whole script here, not a list inside one message: each line is a
            // 12761 of its own and goes through the handler separately. The speakers' ids are 1000
            // + i % 7, so seven roles take turns.
            const ServerMessages lines(jsonList(kChatLines, [&](int i) {
                return R"({"send": 12761, "fields": {"role_list": [{"rid": )" + n(1000 + i % 7) +
                       R"(, "srv_id": "s2_1", "name": "风之子", "lev": 40}], "channel": )" +
                       n(channel) +
                       R"(, "len": 0, "msg": "今天首领刷新了，大家快来集合！<img src='E61500'/>坐标 )" +
                       n(i) + R"("}})";
            }));
            lines.deliver();
        }
        // Runs the frames that follow the arrival of the lines now, so that their work does not
        // fall into the first timed opening.
        settle();
    }
    static game::ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
    void open() { game::ChatCtrl::getInstance().openChatPanel(game::ChatConst::Channel::World); }
    bool shown() { return panel().isOpen(); }
    void close() { panel().close(); }
};

void BM_FirstOpening_Chat200(benchmark::State& state) {
    firstOpenings<ChatWindow>(state);
}
BENCHMARK(BM_FirstOpening_Chat200)->Unit(benchmark::kMillisecond);

// ---- the daily window: 53 tasks

constexpr int kDailyTasks = 53;

struct DailyWindow : Window<daily_testing::DailyTest> {
    ServerMessages answers;

    void prepare() {
        SetUp();
        std::string rows;
        for (int i = 1; i <= kDailyTasks; ++i) {
            // Odd tasks get 200 + i and even ones 100 + i: task 1 is 201, task 2 is 102, task 53
            // is 253. The 13786 answer below uses the same formula, and the two must stay alike
            // for each progress entry to find its task.
            const int64_t id = (i % 2 ? 200 : 100) + i;
            // The std::string around the quote makes this a string concatenation; two plain
            // literals cannot be added.
            rows += (i > 1 ? "," : "") + std::string("\"") + n(id) + R"(": {"id": )" + n(id) +
                    R"(, "name": "任务)" + n(i) + R"(", "type": )" + n(i % 2 ? 1 : 2) +
                    R"(, "ord": )" + n(i) +
                    R"(, "limit_lev": 1, "max_num": 10, "huoli_id": 1, "limit_week": [],
                       "item_show": [[1001, 2]], "open_time_str": "全天"})";
        }
        // The generated task rows go in before the login and the opening, so both run with these
        // 53 tasks in the config.
        patch("config/config_richang", R"({"RiChang": {)" + rows + R"(},
          "Huoli": {"1": {"id": 1, "name": "师门", "limit_lev": 1, "max_num": 10, "ord": 1,
                          "huoli": [[1, 100, 5]], "total_huoli": [[1, 100, 50]]}},
          "HuoliClearVal2": {"30": 200}, "ActivityPrivilege": {}})");
        for (const char* link :
             {"TrophyArenaCtrl.openView", "XianMoCtrl.cs11400", "SkillCtrl.openPanel"})
            recordLink(link);
        // Qualified to reach the fixture's own login: the one in Window, which plays the scripted
        // messages, hides it.
        DailyTest::login(60);
        // A fixed server time, so that what the window shows for the hour or the day does not
        // depend on when the benchmark runs.
        net.setServerTime(static_cast<double>(
            services::TimeZone::getInstance().fromCalendar(2026, 12, 22, 10, 0, 0)));
        answers = ServerMessages(R"([
          {"send": 13790, "fields": {"huoli_limit_list": [
             {"huoli": 20, "item_list": [{"item_bid": 1002, "item_cnt": 2}]},
             {"huoli": 80, "item_list": [{"item_bid": 1001, "item_cnt": 1}]}]}},
          {"send": 13781, "fields": {"total_val": 45, "huoli_list": [{"id": 1, "num": 3,
             "val": 15}], "lingqu_list": []}},
          {"send": 13786, "fields": {"week": 2, "richang_list": )" +
                                 jsonList(kDailyTasks,
                                          [](int i) {
                                              // Progress cycles through 0 to 4, below the max_num
                                              // of 10 that every task has.
                                              return R"({"id": )" + n((i % 2 ? 200 : 100) + i) +
                                                     R"(, "num": )" + n(i % 5) + "}";
                                          }) +
                                 R"(, "status_list": []}}])");
    }
    void open() {
        ctrl().openView();
        answers.deliver();
    }
    bool shown() { return ctrl().isOpenView(); }
    void close() { ctrl().closeView(); }
};

void BM_FirstOpening_Daily53(benchmark::State& state) {
    firstOpenings<DailyWindow>(state);
}
BENCHMARK(BM_FirstOpening_Daily53)->Unit(benchmark::kMillisecond);

// ---- the fate stone window with 200 stones in its bag

constexpr int kStones = 200;

struct FateStoneWindow : Window<fatestone_testing::FateStoneTest> {
    void prepare() {
        SetUp();
        // The default volume of 200 equals kStones, so the bag is exactly full. The table is
        // replaced before the login.
        replaceTable("StorageConstant", fatestone_testing::json(R"({
            "stone_bag_vol_max": {"val": 300}, "stone_bag_vol_def": {"val": 200}})"));
        // The fixture's login, named in full because Window has one that hides it.
        FateStoneTest::login(110);
        constexpr int64_t kBids[] = {7001, 7002, 7003, 7011};
        std::string stones;
        // The four bids take turns, 50 stones each. Stone 7 gets kBids[3] = 7011, and its last
        // three arguments are 7, 3 and 2.
        for (int i = 1; i <= kStones; ++i)
            stones +=
                (i > 1 ? "," : "") + stone(i, kBids[i % 4], 0, 0, i % 10, 1 + i % 5, 1 + i % 6);
        stoneBag(stones);
    }
    void open() { ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE)); }
    // hasMainPanel() is asked first because getMainPanel() gives an object, not a pointer that
    // could be tested for null.
    bool shown() { return ctrl().hasMainPanel() && ctrl().getMainPanel().isOpen(); }
    void close() { ctrl().closeMainPanel(); }
};

void BM_FirstOpening_FateStone200(benchmark::State& state) {
    firstOpenings<FateStoneWindow>(state);
}
BENCHMARK(BM_FirstOpening_FateStone200)->Unit(benchmark::kMillisecond);

// ---- the auction page with 200 listings

constexpr int kListings = 200;

struct AuctionWindow : Window<auction_testing::AuctionTest> {
    ServerMessages list;
    game::AuctionMainUIPtr page;

    void prepare() {
        SetUp();
        AuctionTest::login();
        std::vector<std::string> all;
        // Every third listing gets 2 and a last argument of 0, the others 1 and 600 + i; the two
        // bids alternate. Listing 3 has 2, 30955 and 0, listing 4 has 1, 30956 and 604.
        for (int i = 1; i <= kListings; ++i)
            all.push_back(
                listing(i, i % 3 ? 1 : 2, i % 2 ? 30955 : 30956, 950, 5700, i % 3 ? 600 + i : 0));
        std::string items;
        for (const auto& l : all)
            items += (items.empty() ? "" : ",") + l;
        list = ServerMessages(R"([{"send": 18020, "fields": {"code": 1, "msg": "", "buy_list": [],
            "notice_list": [], "item_list": [)" +
                              items + "]}}]");
    }
    void open() {
        // The page is made and put on the UI layer before the list is delivered, so it is there
        // when the listings arrive. It is added to the layer directly, with no window around it.
        page = game::AuctionMainUI::create();
        page->setPosition(40, 10);
        services::ViewManager::getInstance()
            .getLayerByTag(services::ViewMgrTag::UI_TAG)
            ->addChild(page);
        list.deliver();
        // Rows are staged one at a time: the frames until the first shows count too.
        for (int i = 0; i < 10 && page->rows().empty(); ++i)
            frame();
    }
    bool shown() {
        // One row on the page is enough, since rows come in over several frames, but the model
        // must hold all 200 listings.
        return !page->rows().empty() &&
               game::AuctionCtrl::getInstance().getModel().getAuctionSource().size() == kListings;
    }
    void close() {
        // The page gets its DeleteMe() while it is still in the scene, then leaves its parent, and
        // last the reference held here is dropped, so the next open() starts with a new page.
        page->DeleteMe();
        page->removeFromParent();
        page.reset();
        events.clear();
    }
};

void BM_FirstOpening_Auction200(benchmark::State& state) {
    firstOpenings<AuctionWindow>(state);
}
BENCHMARK(BM_FirstOpening_Auction200)->Unit(benchmark::kMillisecond);

// ---- the recharge grid

struct RechargeWindow : Window<recharge_testing::RechargeTest> {
    ServerMessages list;

    void prepare() {
        SetUp();
        // The count of 12 passed to jsonList must match this array, which is read at i - 1 with i
        // counted from 1.
        constexpr int64_t kPrices[] = {6, 30, 68, 98, 128, 198, 328, 648, 1000, 2000, 3000, 5000};
        list = ServerMessages(
            R"([{"send": 13901, "fields": {"month_card_timeout": 0, "charge_list": )" +
            jsonList(12,
                     [&](int i) {
                         // The three amounts derive from one price: for 6 they are use_val 600,
                         // get_val 60 and add_val 6.
                         return R"({"use_val": )" + n(kPrices[i - 1] * 100) + R"(, "get_val": )" +
                                n(kPrices[i - 1] * 10) + R"(, "add_val": )" + n(kPrices[i - 1]) +
                                R"(, "ico": )" + n(1 + i % 6) + R"(, "pic": )" + n(1 + i % 6) +
                                R"(, "is_firset": 1})";
                     }) +
            R"(, "charge_return_rate": 10}}])");
    }
    void open() {
        game::ChongzhiCtrl::getInstance().openView(Value("YUANBAO"));
        list.deliver();
    }
    // Tests that the view exists, not what the grid holds.
    bool shown() { return game::ChongzhiCtrl::getInstance().getView() != nullptr; }
    void close() { game::ChongzhiCtrl::getInstance().closeChongzhiPanel(); }
};

void BM_FirstOpening_Recharge(benchmark::State& state) {
    firstOpenings<RechargeWindow>(state);
}
BENCHMARK(BM_FirstOpening_Recharge)->Unit(benchmark::kMillisecond);

// ---- the welfare hub

struct WelfareWindow : Window<welfare_testing::WelfareTest> {
    void prepare() {
        SetUp();
        // What the hub needs is set up by the fixture's login ahead of the loop; open() delivers
        // no message, so the time covers the view and its frame.
        loginWelfare(60);
    }
    void open() { game::DailySignCtrl::getInstance().openView(1); }
    bool shown() { return game::DailySignCtrl::getInstance().getView() != nullptr; }
    void close() { game::DailySignCtrl::getInstance().closeView(); }
};

void BM_FirstOpening_Welfare(benchmark::State& state) {
    firstOpenings<WelfareWindow>(state);
}
BENCHMARK(BM_FirstOpening_Welfare)->Unit(benchmark::kMillisecond);

}  // namespace
