#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_markup.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/file_utils.h"

namespace fs = std::filesystem;

namespace {

// A headless director on the manual clock with a running scene; tests/data on the search path
// for the images. Each label is added to the scene and dropped, and one frame is stepped, so
// that nodes are released as in the client.
struct Setup {
    engine::ScenePtr scene;

    Setup() {
        const char* root = std::getenv("KESTRAVA_SOURCE_DIR");
        const fs::path src = root ? fs::path(root) : fs::path(__FILE__).parent_path() / "..";
        engine::FileUtils::getInstance().setSearchPaths(
            {(src / "tests/data").lexically_normal().string()});
        engine::Log::setMinLevel(engine::LogLevel::Error);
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

// About 200 characters as a chat line shows them: a player's name as a link, escaped, a few
// animated faces, an item link and plain text.
std::string chatMarkup() {
    const std::string name = common::escapeRichText("<风之子>Lv99");
    std::string m = "<div><div fontcolor=#ffc602 click=role|1234567|12>" + name + "</div>：";
    m += "今天的世界首领刷新了，大家快来<img src='E61500'/>集合！";
    m += "<div fontcolor=#00ff00 href=item|88123>[天罡战甲]</div>掉落概率提升到 35%，";
    m += "组队副本还差两个人<img src='E61501'/><img src='E61502'/>，";
    m += "有意者私聊我，坐标 (123,456)，先到先得，过时不候。谢谢大家支持！";
    m += "<img src='images/badge_rgba_24x16.png' scale=0.5 /></div>";
    return m;
}

// About 2 KB of server announcement: coloured paragraphs with newlines, no images.
std::string announcementMarkup() {
    std::string m = "<div>";
    const std::string paragraph =
        "<div fontcolor=#ffc602 fontsize=24>【版本更新公告】</div>\n"
        "亲爱的玩家：为了给大家带来更好的游戏体验，我们将于 2024 年 6 月 18 日 "
        "<div fontcolor=#00ff00>08:00-10:00</div> 进行停服维护，届时将无法登录游戏。\n"
        "维护完成后所有玩家可在邮件中领取 <div fontcolor=#ff4444>200 元宝</div> 补偿。\n";
    while (m.size() < 2048)
        m += paragraph;
    return m + "</div>";
}

void layOut(benchmark::State& state, const std::string& markup, bool oldVersionSwitch,
            double maxWidth) {
    auto& s = setup();
    common::GlobalConstants::getInstance().IS_RICHLABEL_USE_OLD_VERSION = oldVersionSwitch;
    common::RichLabelOptions options;
    options.fontName = "fonts/SimHei.ttf";
    options.fontSize = 22;
    options.lineSpace = 5;
    options.maxWidth = maxWidth;
    // Warm the shared measurement cache as a running client has it.
    common::RichLabel::create(options)->setString(markup);
    for (auto _ : state) {
        auto label = common::RichLabel::create(options);
        s.scene->addChild(label);
        label->setString(markup);
        benchmark::DoNotOptimize(label->getSize());
        label->removeFromParent();
        label.reset();
        engine::Director::getInstance().step(0);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}

void BM_ParseChat(benchmark::State& state) {
    const std::string markup = chatMarkup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::richlabel::parseMarkup(markup));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_ParseChat);

void BM_ParseAnnouncement(benchmark::State& state) {
    const std::string markup = announcementMarkup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::richlabel::parseMarkup(markup));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_ParseAnnouncement);

// Chat has faces and images: the style-run layout (or the adjacent-run one on iOS).
void BM_LayOutChatStyleRun(benchmark::State& state) {
    layOut(state, chatMarkup(), false, 500);
}
BENCHMARK(BM_LayOutChatStyleRun);

void BM_LayOutChatAdjacentRun(benchmark::State& state) {
    layOut(state, chatMarkup(), true, 500);
}
BENCHMARK(BM_LayOutChatAdjacentRun);

// The announcement has two sizes in one font: not uniform, so style runs per line.
void BM_LayOutAnnouncement(benchmark::State& state) {
    layOut(state, announcementMarkup(), false, 700);
}
BENCHMARK(BM_LayOutAnnouncement);

// One size throughout: the uniform layout, one label per colour for the whole text.
void BM_LayOutAnnouncementUniform(benchmark::State& state) {
    std::string markup = announcementMarkup();
    for (size_t at = markup.find(" fontsize=24"); at != std::string::npos;
         at = markup.find(" fontsize=24")) {
        markup.erase(at, 12);
    }
    layOut(state, markup, false, 700);
}
BENCHMARK(BM_LayOutAnnouncementUniform);

// A relayout at another width reuses the labels.
void BM_RewrapAnnouncement(benchmark::State& state) {
    auto& s = setup();
    common::GlobalConstants::getInstance().IS_RICHLABEL_USE_OLD_VERSION = false;
    common::RichLabelOptions options;
    options.fontName = "fonts/SimHei.ttf";
    options.fontSize = 22;
    options.maxWidth = 700;
    auto label = common::RichLabel::create(options);
    s.scene->addChild(label);
    label->setString(announcementMarkup());
    bool narrow = false;
    for (auto _ : state) {
        label->setMaxWidth((narrow = !narrow) ? 500 : 700);
        benchmark::DoNotOptimize(label->getSize());
    }
    label->removeFromParent();
}
BENCHMARK(BM_RewrapAnnouncement);

}  // namespace
