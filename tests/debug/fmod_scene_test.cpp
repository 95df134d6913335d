/*
 * Drives the sound debugging scene through its buttons and checks which platform calls come out,
 * then checks the file helpers beside it. The fixture makes the scene the running one, touches go
 * through the dispatcher at a button's centre, and the recorded platform calls are read back
 * afterwards.
 */
#include "debug/fmod_scene.h"

#include <gtest/gtest.h>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/call_record.h"
#include "engine/platform/device_services.h"
#include "engine/widgets/button.h"
#include "support/services_fixture.h"

namespace {

using debug::FmodScene;

class FmodSceneTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        fmod = FmodScene::create();
        director().replaceScene(fmod);
        step(0);
    }
    // A touch phase on the button, as the player's finger makes it (ENDED alone is a tap).
    void touch(const std::string& title, engine::Widget::TouchEventType phase) {
        auto* b = fmod->button(title)->getButton();
        ASSERT_TRUE(b);
        const engine::Vec2 p =
            b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        auto& d = engine::EventDispatcher::getInstance();
        using T = engine::Widget::TouchEventType;
        if (phase == T::BEGAN) d.touchBegan(1, p);
        if (phase == T::CANCELED) d.touchCancelled(1, p);
        // ENDED lifts a finger that is already down and otherwise makes a whole tap, so BEGAN
        // followed by ENDED is one press, not two.
        if (phase == T::ENDED) d.isTouchInProgress(1) ? d.touchEnded(1, p) : d.tap(p);
    }
    static std::vector<std::string> calls(const char* op) {
        std::vector<std::string> out;
        // Only the first argument is kept, and at(0) throws for a call recorded without arguments.
        for (const auto& c : engine::CallRecord::calls(op))
            out.push_back(c.args.at(0).toText());
        return out;
    }
    std::shared_ptr<FmodScene> fmod;
};

TEST_F(FmodSceneTest, EveryRecordingTakesTheNextNameAndPlaybackTheLatest) {
    using T = engine::Widget::TouchEventType;
    // Playing before any recording asks for test0. The two presses then record test1 and test2,
    // and the cancelled one stops its recording as a lift does, hence two stops and a last
    // playback of test2.
    touch("playRecord", T::ENDED);
    touch("record", T::BEGAN);
    touch("record", T::ENDED);
    touch("record", T::BEGAN);
    touch("record", T::CANCELED);
    touch("playRecord", T::ENDED);
    EXPECT_EQ(calls("nativeAudio.playRecord"), (std::vector<std::string>{"test0", "test2"}));
    EXPECT_EQ(calls("nativeAudio.startRecord"), (std::vector<std::string>{"test1", "test2"}));
    EXPECT_EQ(engine::CallRecord::count("nativeAudio.stopRecord"), 2u);
    engine::DeviceServices::get().setClipboardText("剪贴板");
    touch("playSound", T::ENDED);
    EXPECT_EQ(fmod->button("playSound")->getLabel()->getString(), "剪贴板");
}

TEST_F(FmodSceneTest, FilesRoundTripByteForByte) {
    const std::string path = (writableDir() / "f.bin").string();
    // The explicit length keeps the zero byte and the b after it, where a plain C string would end
    // at three characters.
    const std::string data("a\r\n\0b", 5);
    debug::writeFile(path, data);
    EXPECT_EQ(debug::getFile(path), data);
    EXPECT_ANY_THROW(debug::getFile((writableDir() / "none" / "x").string()));
}

}  // namespace
