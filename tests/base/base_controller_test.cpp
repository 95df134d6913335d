/*
 * Follows controllers from set-up to messages: the set-up steps and their order, handlers found by
 * name on delivery, the boot walk, and sending to a local test peer over a real connection. In the
 * controller classes, self() reaches the single object without setting it up, while getInstance()
 * also runs the set-up if it is still due. The last tests cover FeatureLinks, a registry of
 * functions called by name, including entries that change while the registry is being cleared.
 * Controllers, network service and links are shared by the whole program, so the tests depend on
 * resets between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "base/base_protocal_struct.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "engine/core/director.h"
#include "services/game_net.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "test_peer/test_peer.h"

using base::BaseController;
using engine::Value;
using services::GameNet;

namespace {

// Kept outside the controllers so that several of them can write into one ordered list; the
// fixture empties it before a test.
std::vector<std::string> steps;

// Records its set-up steps; its config throws while `failConfig` is set.
class SetUpCtrl : public base::Controller<SetUpCtrl> {
  public:
    bool failConfig = false;

  private:
    // Constructor and steps are private, so the template that makes the single object needs
    // friendship to reach them.
    friend class base::Controller<SetUpCtrl>;
    SetUpCtrl() = default;
    void config() override {
        steps.push_back("config");
        // Thrown after the step is noted and before the later ones, so a failed run leaves just
        // "config" in the list.
        if (failConfig) throw std::runtime_error("config failed");
        // If the set-up were marked only after its last step, this call would lead back into
        // config without end.
        getInstance();  // from inside the set-up: no second run
    }
    void registerEvents() override { steps.push_back("registerEvents"); }
    void registerProtocals() override { steps.push_back("registerProtocals"); }
};

// Overrides no step, which shows that a controller can be set up with the base's own ones alone.
class BareCtrl : public base::Controller<BareCtrl> {
    friend class base::Controller<BareCtrl>;
    BareCtrl() = default;
};

class BagCtrl : public base::Controller<BagCtrl> {
  public:
    std::vector<std::string> got;

  private:
    friend class base::Controller<BagCtrl>;
    BagCtrl() = default;
    void registerProtocals() override {
        // Without a name the binding looks for "handle_" plus the number, here "handle_10500".
        // Only the name is noted at this point, so a handler may be defined after its
        // registration.
        RegisterProtocal(10500);
        RegisterProtocal(16403, "hander_16403");
        RegisterProtocal(16404);  // its handler comes later
        RegisterProtocal(16405);  // never gets one
        defineHandler("handle_10500",
                      [this](const Value& m) { got.push_back("10500 " + m["a"].toText()); });
        defineHandler("hander_16403", [this](const Value&) { got.push_back("16403"); });
        // Not called for 16403: the name given at registration takes the place of the default one
        // and is matched letter by letter, unusual spelling included.
        defineHandler("handle_16403", [this](const Value&) { got.push_back("wrong name"); });
    }
};

// Binds 10500 as BagCtrl does, under another handler name, to show that one message reaches both
// controllers.
class ChatCtrl : public base::Controller<ChatCtrl> {
  public:
    std::vector<std::string> got;

  private:
    friend class base::Controller<ChatCtrl>;
    ChatCtrl() = default;
    void registerProtocals() override {
        RegisterProtocal(10500, "chat_10500");
        defineHandler("chat_10500", [this](const Value&) { got.push_back("chat"); });
    }
};

class WalkCtrl : public base::Controller<WalkCtrl> {
    friend class base::Controller<WalkCtrl>;
    WalkCtrl() = default;
    void config() override { steps.push_back("walk config"); }
};

}  // namespace

class BaseControllerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        steps.clear();
    }
};

TEST_F(BaseControllerTest, SetUpRunsInOrderOnceAndAgainAfterAFailure) {
    // Taken through self() so that the flag can be set before the first set-up runs.
    SetUpCtrl& ctrl = SetUpCtrl::self();
    ctrl.failConfig = true;
    EXPECT_THROW(SetUpCtrl::getInstance(), std::runtime_error);
    EXPECT_FALSE(ctrl.isInit());

    ctrl.failConfig = false;
    EXPECT_EQ(&SetUpCtrl::getInstance(), &ctrl);
    EXPECT_TRUE(ctrl.isInit());
    SetUpCtrl::getInstance();
    // The failed run gives the first "config", the second run starts again from the beginning and
    // gives the other three, and the third getInstance adds nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"config", "config", "registerEvents",
                                               "registerProtocals"}));
}

TEST_F(BaseControllerTest, TheBaseAndAControllerWithoutStepsAreMarkedApart) {
    EXPECT_FALSE(BareCtrl::self().isInit());
    EXPECT_TRUE(BaseController::getInstance().isInit());
    // The mark belongs to the single controller. Were it shared through the base, setting up the
    // base would make this one look ready and its steps would be skipped.
    EXPECT_FALSE(BareCtrl::self().isInit());
    EXPECT_TRUE(BareCtrl::getInstance().isInit());
}

TEST_F(BaseControllerTest, HandlersAreFoundByNameWhenTheMessageArrives) {
    testing_support::LogCapture log;
    BagCtrl& bag = BagCtrl::getInstance();
    ChatCtrl& chat = ChatCtrl::getInstance();
    GameNet& net = GameNet::getInstance();

    Value msg = Value::table();
    msg.set("a", "x");
    net.deliver(10500, msg);
    net.deliver(16403, Value::table());
    net.deliver(16404, Value::table());  // no handler yet: dropped
    net.deliver(16405, Value::table());
    // The binding made during set-up is still in place, so defining the handler is enough for the
    // next 16404 to arrive.
    bag.defineHandler("handle_16404", [&](const Value&) { bag.got.push_back("16404 late"); });
    net.deliver(16404, Value::table());
    // Defining a name again replaces its function rather than adding a second one, so the number
    // of bindings for 10500 stays at two, one per controller.
    bag.defineHandler("handle_10500", [&](const Value&) { bag.got.push_back("10500 replaced"); });
    net.deliver(10500, msg);

    EXPECT_EQ(bag.got,
              (std::vector<std::string>{"10500 x", "16403", "16404 late", "10500 replaced"}));
    EXPECT_EQ(chat.got, (std::vector<std::string>{"chat", "chat"}));
    EXPECT_EQ(net.bindingCount(10500), 2u);
    // A message without a handler is dropped without an error in the log; 16404 and 16405 both
    // went that way.
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(BaseControllerTest, ARegisteredControllerIsSetUpByTheBootWalk) {
    auto& loader = base::LazyLoader::getInstance();
    loader.registerModule("game/walk", [] {
        KESTRAVA_REGISTER_CONTROLLER(WalkCtrl);
        return Value();
    });
    loader.addNewModelFile("WalkCtrl", "game/walk");
    // Asking for the global runs the module, which registers the controller; the value that comes
    // back leads to the same object as self().
    EXPECT_EQ(base::controllerOf(loader.getGlobal("WalkCtrl")), &WalkCtrl::self());
    EXPECT_FALSE(WalkCtrl::self().isInit());  // naming it is not setting it up

    // The walk hands over a getter for a global that has an instance, and calling it is what runs
    // the set-up.
    loader.forEachGlobalWithInstance(
        [](const std::string&, const base::InstanceGetter& getInstance) { getInstance(); });
    EXPECT_TRUE(WalkCtrl::self().isInit());
    EXPECT_EQ(steps, (std::vector<std::string>{"walk config"}));
    loader.reset();
}

class SendProtocalTest : public testing_support::EngineTest {
  protected:
    void connect() {
        ASSERT_TRUE(peer.listening());
        net.setServerAddress("127.0.0.1", peer.port());
        ASSERT_TRUE(net.AsyncConnectLoginServer(2000));
        // Waits for both ends, since the client may count itself connected before the peer has
        // taken the connection. Polling the client meanwhile lets it move on.
        ASSERT_TRUE(peer.pumpUntil([&] { return net.IsLoginServerConnect() && peer.hasClient(); },
                                   [&] { net.poll(); }));
    }
    // Returns once at least this many frames are in, so a test that needs the exact number checks
    // the size afterwards.
    bool receive(size_t frames) {
        return peer.pumpUntil([&] { return peer.received().size() >= frames; },
                              [&] { net.poll(); });
    }

    GameNet& net = GameNet::getInstance();
    test_peer::TestPeer peer;
};

TEST_F(SendProtocalTest, NothingIsWrittenWhileNotConnected) {
    base::BaseProtocalStruct msg;
    msg.AutoConstruct("cs", 10101, {});
    // The empty result keeps "not connected" apart from false, which stands for a write that
    // failed on a live connection.
    EXPECT_EQ(BaseController::getInstance().SendProtocal(msg), std::nullopt);
}

TEST_F(SendProtocalTest, SendsTheHeaderAndFieldsAndStopsAtAFailedWrite) {
    connect();
    const BaseController& through = BaseController::getInstance();

    base::BaseProtocalStruct empty;
    empty.AutoConstruct("cs", 10101, {});
    EXPECT_EQ(through.SendProtocal(empty), true);

    base::BaseProtocalStruct tooBig;
    tooBig.AutoConstruct("cs", 10102, {"code__C"});
    // The field is declared as "code__C" but set as "code"; the part after the two underscores is
    // its type. This type is written as one byte, which holds 0 to 255, so 300 does not fit.
    tooBig.set("code", 300);
    testing_support::LogCapture log;
    EXPECT_EQ(through.SendProtocal(tooBig), false);

    base::BaseProtocalStruct filled;
    filled.AutoConstruct("cs", 10103, {"code__C", "name__s"});
    filled.set("code", 7);
    filled.set("name", "ok");
    // The failed message must not spoil the connection or the next message: nothing half written
    // may be left in front of this one.
    EXPECT_EQ(through.SendProtocal(filled), true);

    ASSERT_TRUE(receive(2));
    ASSERT_EQ(peer.received().size(), 2u);
    EXPECT_EQ(peer.received()[0].number, 10101);
    EXPECT_EQ(peer.received()[0].flag, 0);
    EXPECT_TRUE(peer.received()[0].body.empty());
    // Frames arrive in the order sent, so any frame from the failed 10102 would stand here between
    // 10101 and 10103.
    EXPECT_EQ(peer.received()[1].number, 10103);
    EXPECT_EQ(peer.received()[1].body, test_peer::BodyWriter().u8(7).text("ok").bytes());
    EXPECT_FALSE(log.errors().empty());
}

TEST(FeatureLinksTest, AnUnbuiltLinkLogsOnceAndDoesNothingUntilFilled) {
    using base::FeatureLinks;
    testing_support::LogCapture log;
    const std::string name = "FateStoneCtrl.openMainPanel";
    EXPECT_FALSE(FeatureLinks::has(name));
    EXPECT_TRUE(FeatureLinks::call(name, {1}).isNil());
    EXPECT_TRUE(FeatureLinks::call(name).isNil());
    const auto& lines = log.lines();
    // Two calls, one line: the missing link is logged at the first call only, which keeps a link
    // asked for often from flooding the log.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "feature link not built: " + name), 1);

    FeatureLinks::fill(name,
                       [](const std::vector<Value>& args) { return Value(args[0].toInt() * 2); });
    EXPECT_TRUE(FeatureLinks::has(name));
    EXPECT_EQ(FeatureLinks::call(name, {21}).toInt(), 42);

    engine::Director::getInstance().reset();  // owners fill their entries again in their set-up
    EXPECT_FALSE(FeatureLinks::has(name));
}

// A handle answers from what it saw until the entries change: a fill, a reset, and a fill
// made while a reset drops the old entries are all seen at the next ask.
TEST(FeatureLinksTest, AHandleSeesEveryFillAndReset) {
    using base::FeatureLinks;
    const FeatureLinks::Handle handle("Sample.askedOften");
    const FeatureLinks::Handle other("Other.neverFilled");
    EXPECT_FALSE(handle.filled());
    // Any fill changes the registry, so the handle has to look again, and must still answer no
    // because its own name was not the one filled.
    FeatureLinks::fill("Unrelated.link", [](const std::vector<Value>&) { return Value(); });
    EXPECT_FALSE(handle.filled());
    FeatureLinks::fill(handle.name(), [](const std::vector<Value>&) { return Value(true); });
    EXPECT_TRUE(handle.filled());
    EXPECT_FALSE(other.filled());
    engine::Director::getInstance().reset();
    EXPECT_FALSE(handle.filled());

    struct FillsOnDestruction {
        std::string name;
        ~FillsOnDestruction() {
            FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(1); });
        }
    };
    // Shared ownership lets the stored function be copied while the destructor, and so its fill,
    // runs once, when the last copy goes.
    auto held = std::make_shared<FillsOnDestruction>();
    held->name = handle.name();
    // Moving the pointer in leaves the registry as the only owner, so the object lives until its
    // entry is dropped.
    FeatureLinks::fill("Holder.window",
                       [kept = std::move(held)](const std::vector<Value>&) { return Value(); });
    EXPECT_FALSE(handle.filled());
    FeatureLinks::clear();
    // Dropping Holder.window destroyed the object, whose destructor filled this name again during
    // the clear. A handle that settled on its answer before the old entries were gone would still
    // say no.
    EXPECT_TRUE(handle.filled());
    FeatureLinks::clear();
    // The refilled entry holds nothing that fills again, so a second clear leaves the name empty.
    EXPECT_FALSE(handle.filled());
}

// A window held only by its links' functions may, as it goes, reach a service whose set-up
// fills links again: the reset must not be clearing the registry underneath it.
TEST(FeatureLinksTest, AnEntryWhoseHeldObjectFillsLinksAsItGoesIsClearedSafely) {
    using base::FeatureLinks;
    struct RefillsOnDestruction {
        ~RefillsOnDestruction() {
            // Many insertions rather than one, so that a clear working directly on the live
            // container would probably have its storage rearranged underneath it.
            for (int i = 0; i < 64; ++i) {
                FeatureLinks::fill("Refill.link" + std::to_string(i),
                                   [](const std::vector<Value>&) { return Value(1); });
            }
        }
    };
    FeatureLinks::fill("Holder.window", [held = std::make_shared<RefillsOnDestruction>()](
                                            const std::vector<Value>&) { return Value(); });
    // Gives the registry further old entries beside the holder, so the refills happen while there
    // is more than one entry to drop.
    for (int i = 0; i < 64; ++i) {
        FeatureLinks::fill("Other.link" + std::to_string(i),
                           [](const std::vector<Value>&) { return Value(); });
    }

    // The old entries have to leave the registry before their functions are destroyed; only then
    // can the destructor's fills go into a registry that is not being emptied.
    FeatureLinks::clear();
    EXPECT_FALSE(FeatureLinks::has("Holder.window"));
    EXPECT_FALSE(FeatureLinks::has("Other.link0"));
    // What a set-up filled while the old entries went belongs to the new round.
    EXPECT_TRUE(FeatureLinks::has("Refill.link0"));
    // Removes the refilled links, which would otherwise stay for later tests in the same program.
    FeatureLinks::clear();
}
