/*
 * Puts three buttons in a row at half the screen's height and wires them to the native recorder,
 * the player and the clipboard. The listeners act by touch phase and share one counter for the
 * run, whose value names the recording: starting a recording advances it, playing only reads it.
 * The buttons are built on the first entry, and until then the accessor has nothing to return. Two
 * free functions at the end read and write whole files.
 */
#include "debug/fmod_scene.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/error.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/device_services.h"
#include "engine/platform/native_audio.h"

namespace debug {

namespace {

// Counts over the whole run; a director reset starts a new run.
struct Counter {
    int n = 0;
    Counter() {
        // The hook keeps this pointer, which stays good because the counter is a function static,
        // built on the first counter() call.
        engine::Director::getInstance().addResetHook("FmodScene", [this] { n = 0; });
    }
};
Counter& counter() {
    static Counter c;
    return c;
}

std::string name(int n) {
    return "test" + std::to_string(n);
}

}  // namespace

std::shared_ptr<FmodScene> FmodScene::create() {
    return std::make_shared<FmodScene>();
}

int FmodScene::record_time() {
    return counter().n;
}

// Null for another title, and for these three until onEnter has built them.
std::shared_ptr<common::CustomButton> FmodScene::button(const std::string& title) const {
    if (title == "record") return record_;
    if (title == "playRecord") return play_;
    if (title == "playSound") return sound_;
    return nullptr;
}

void FmodScene::onEnter() {
    engine::Scene::onEnter();
    // A scene can be entered more than once; without this a second entry would add the buttons
    // again.
    if (built_) return;
    built_ = true;
    const auto& g = common::GlobalConstants::getInstance();
    const double y = g.SCREEN_HEIGHT / 2.0;
    const engine::NodePtr self = shared_from_this();
    auto make = [&](const std::string& title, double x) {
        auto b = common::createButton(self, title, x, y, engine::Size{160, 60},
                                      common::PathTool::getBtnRes("btn1"), 20,
                                      engine::Color4B{64, 64, 64, 255});
        b->getRoot()->setName(title);
        return b;
    };
    record_ = make("record", g.SCREEN_WIDTH / 2.0 - 200);
    play_ = make("playRecord", g.SCREEN_WIDTH / 2.0);
    sound_ = make("playSound", g.SCREEN_WIDTH / 2.0 + 200);
    using T = common::CustomButton::TouchType;
    record_->addTouchEventListener([](engine::Button*, T t) {
        auto& audio = engine::NativeAudio::get();
        if (t == T::BEGAN) {
            // Advanced before use: the third recording is "test3", and playRecord then asks for
            // "test3" as well.
            audio.startRecord(name(++counter().n));
        } else if (t == T::ENDED) {
            engine::logInfo("ended-----------------");
            audio.stopRecord();
        } else if (t == T::CANCELED) {
            // A cancelled touch brings no ENDED, so the recorder has to be stopped here too.
            engine::logInfo("canceled----------");
            audio.stopRecord();
        }
    });
    play_->addTouchEventListener([](engine::Button*, T t) {
        if (t == T::ENDED) engine::NativeAudio::get().playRecord(name(counter().n));
    });
    // Weak, since a button owned by its own listener would never be freed.
    std::weak_ptr<common::CustomButton> ws = sound_;
    sound_->addTouchEventListener([ws](engine::Button*, T t) {
        if (t != T::ENDED) return;
        if (const auto b = ws.lock())
            b->setBtnLabel(engine::DeviceServices::get().getClipboardText());
    });
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // errno is read straight after the failed open, before another call can change it.
    if (!out) base::error("writeFile: %s: %s", path.c_str(), std::strerror(errno));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string getFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) base::error("getFile: %s: %s", path.c_str(), std::strerror(errno));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace debug
