#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/richlabel/rich_text_escape.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/value.h"
#include "engine/platform/file_utils.h"
#include "game/chat/chat_const.h"
#include "game/chat/new/cose_list.h"

namespace fs = std::filesystem;
using engine::Value;

namespace {

constexpr int kLines = 200;

// A headless director on the manual clock with a running scene; the shipped assets and
// tests/data on the search path; the design tables load on first read.
struct Setup {
    engine::ScenePtr scene;

    Setup() {
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        const fs::path src = root ? fs::path(root) : fs::path(__FILE__).parent_path() / "..";
        engine::FileUtils::getInstance().setSearchPaths(
            {(src / "tests/data").lexically_normal().string(),
             (src / "assets").lexically_normal().string()});
        engine::Log::setMinLevel(engine::LogLevel::Error);
        // The design tables load on first read, as in the game (the face table among them).
        config::ConfigLoader::install();
        auto& director = engine::Director::getInstance();
        director.reset();
        scene = engine::Scene::create();
        director.runWithScene(scene);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// A history line as the controller stores it: another player's escaped text with the
// client's faces, a rebuilt item link, or a system line with colours.
Value line(int id) {
    namespace Channel = game::ChatConst::Channel;
    Value r = Value::table();
    r.set("id", Value(id));
    r.set("rid", Value(1000 + id % 7));
    r.set("srv_id", Value("s2_1"));
    r.set("name", Value(common::escapeRichText("<风之子>" + std::to_string(id))));
    r.set("lev", Value(60));
    r.set("vip_lev", Value(id % 3));
    switch (id % 4) {
        case 0:
            r.set("channel", Value(Channel::World));
            r.set("msg", Value(common::escapeRichText("今天<b>首领</b>刷新了，大家快来集合！") +
                               "<img src='E61500'/><img src='E61501'/>坐标 (123,456)"));
            break;
        case 1:
            r.set("channel", Value(Channel::World));
            r.set("len", Value(game::ChatConst::ContFlag::Link));
            r.set("msg", Value("<div fontcolor=#ff8800 click=2|" + std::to_string(id) +
                               "|10001>[天罡战甲]</div>"));
            break;
        case 2:
            r.set("channel", Value(Channel::System));
            r.set("msg", Value("<div fontcolor=#ffc602>【公告】</div>维护完成，请领取<div "
                               "fontcolor=#00ff00>200 元宝</div>补偿。"));
            break;
        default:
            r.set("channel", Value(Channel::Gang));
            r.set("position", Value(2));
            r.set("msg", Value(std::string(120, 'x') + "<img src='E61502'/>"));
            break;
    }
    return r;
}

struct Filled {
    std::shared_ptr<game::CoseList> list = game::CoseList::create({465, 520});
    std::vector<Value> data;

    Filled() {
        for (int i = 1; i <= kLines; ++i)
            data.push_back(line(i));
        setup().scene->addChild(list);
        list->createMsg(data, game::ChatConst::Channel::World);
        // Until the fill and the factory have made every bubble the list keeps.
        for (int i = 0; i < 60 * 40; ++i)
            engine::Director::getInstance().step(1.0 / 60);
    }
    ~Filled() { list->removeFromParent(); }
};

// A new line arrives: the list makes its bubble (dropping the oldest of its 40) and re-stacks.
void BM_ChatListAddLine(benchmark::State& state) {
    setup();
    Filled filled;
    int next = kLines + 1;
    for (auto _ : state) {
        filled.data.push_back(line(next++));
        filled.list->initData(filled.data);
        filled.list->updateMsg(static_cast<int64_t>(filled.data.size()));
        engine::Director::getInstance().step(game::CoseList::kFirstFillSpeed * 10);
        benchmark::DoNotOptimize(filled.list->bubbleCount());
    }
    state.counters["bubbles"] = static_cast<double>(filled.list->bubbleCount());
}
BENCHMARK(BM_ChatListAddLine)->Unit(benchmark::kMicrosecond);

// One frame of a finger dragging the full list up and down.
void BM_ChatListScroll(benchmark::State& state) {
    setup();
    Filled filled;
    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Vec2 start = filled.list->convertToWorldSpace({230, 260});
    touches.touchBegan(1, start);
    double dy = 0;
    double way = 8;
    for (auto _ : state) {
        if (dy > 400 || dy < -400) way = -way;
        dy += way;
        touches.touchMoved(1, {start.x, start.y + dy});
        engine::Director::getInstance().step(1.0 / 60);
    }
    touches.touchEnded(1, {start.x, start.y + dy});
}
BENCHMARK(BM_ChatListScroll)->Unit(benchmark::kMicrosecond);

// A world line of `faces` faces as a bubble shows it: the controller caps a received line at
// ChatConst::kMaxFaces; 2048 is what a 4 KB line of face codes held before the cap.
Value faceLine(int id, int faces) {
    std::string msg;
    for (int i = 0; i < faces; ++i)
        msg += "<img src='E61500'/>";
    Value r = line(id);
    r.set("channel", Value(game::ChatConst::Channel::World));
    r.set("len", Value(0));
    r.set("msg", Value(msg));
    return r;
}

// A red packet whose title is a 4 KB line of face codes: its bubble shows
// ChatConst::kMaxFaces of them, as every received text does.
Value packetLine(int id, int) {
    std::string title;
    for (int i = 0; i < 2000; ++i)
        title += "#1";
    Value r = line(id);
    r.set("channel", Value(game::ChatConst::Channel::World));
    r.set("len", Value(game::ChatConst::ContFlag::Packet));
    r.set("msg", Value("8|s2_1|乙|2|1|55|s2_1|2|" + title + "|1|40"));
    return r;
}

// A list holding its 40 bubbles, each a line of `faces` faces (or made by `make`).
struct FaceFilled {
    std::shared_ptr<game::CoseList> list = game::CoseList::create({465, 520});
    std::vector<Value> data;
    int next = 1;
    Value (*make)(int, int);

    explicit FaceFilled(int faces, Value (*maker)(int, int) = faceLine) : make(maker) {
        for (size_t i = 0; i < game::CoseList::stack_max; ++i)
            data.push_back(make(next++, faces));
        setup().scene->addChild(list);
        list->createMsg(data, game::ChatConst::Channel::World);
        while (list->bubbleCount() < game::CoseList::stack_max || list->isInitRunning())
            engine::Director::getInstance().step(1.0 / 6);
    }
    ~FaceFilled() { list->removeFromParent(); }
};

// Another face line arrives at a full list of face lines: its bubble is made (its faces enter
// the scene) and the oldest is deleted (its faces leave it). Each face is a skeleton with its
// own scheduler entry, so this is the work the scheduler does on enter and exit among some
// 80,000 entries at 2048 faces a line.
void BM_ChatFaceLineArrives(benchmark::State& state) {
    setup();
    const int faces = static_cast<int>(state.range(0));
    FaceFilled filled(faces);
    for (auto _ : state) {
        filled.data.push_back(faceLine(filled.next++, faces));
        filled.list->initData(filled.data);
        filled.list->updateMsg(static_cast<int64_t>(filled.data.size()));
        engine::Director::getInstance().step(1.0 / 6);
        benchmark::DoNotOptimize(filled.list->bubbleCount());
    }
    state.counters["scheduled"] =
        static_cast<double>(engine::Director::getInstance().getScheduler().entryCount());
}
BENCHMARK(BM_ChatFaceLineArrives)
    ->Arg(game::ChatConst::kMaxFaces)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond);

// The player empties a full list of face lines (the clear button).
void BM_ChatFaceListEmptied(benchmark::State& state) {
    setup();
    const int faces = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FaceFilled filled(faces);
        state.ResumeTiming();
        filled.list->reset();
        benchmark::DoNotOptimize(filled.list->bubbleCount());
    }
}
BENCHMARK(BM_ChatFaceListEmptied)
    ->Arg(game::ChatConst::kMaxFaces)
    ->Arg(2048)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// A red-packet line with a flood of faces in its title arrives at a full list of such lines.
void BM_ChatPacketLineArrives(benchmark::State& state) {
    setup();
    FaceFilled filled(0, packetLine);
    for (auto _ : state) {
        filled.data.push_back(packetLine(filled.next++, 0));
        filled.list->initData(filled.data);
        filled.list->updateMsg(static_cast<int64_t>(filled.data.size()));
        engine::Director::getInstance().step(1.0 / 6);
        benchmark::DoNotOptimize(filled.list->bubbleCount());
    }
}
BENCHMARK(BM_ChatPacketLineArrives)->Unit(benchmark::kMillisecond);

}  // namespace
