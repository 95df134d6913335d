/*
 * Exercises the script-like class system behind BaseClass: classes chained to a base, values and
 * methods looked up along that chain, and the initialisers and finalisers that run around an
 * instance's life. Recorder methods hung on the classes write into calls, so comparing that list
 * shows a step that ran twice, was skipped or came out of order. The class registry and the lazy
 * loader are shared by the whole program, so the fixture clears both around a test. The last two
 * tests turn to that clearing itself: what an instance keeps after it, and what a New already
 * running does when it happens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base_class.h"
#include "base/error.h"
#include "base/lazy_loader.h"

using base::Args;
using base::BaseClass;
using base::Instance;
using engine::Value;

class BaseClassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base::clearSuperClass();
        base::LazyLoader::getInstance().reset();
    }
    // Clears a second time so that a later test, in this file or another, does not start with
    // classes or loader entries left by this one.
    void TearDown() override { SetUp(); }

    // A method that records "<tag>" and the arguments it got.
    base::Method recorder(const std::string& tag) {
        // The tag is copied but the fixture is held by pointer, so a recorder may run only while
        // its test is alive. The tag "init leaf" with the argument 7 gives the line "init leaf 7".
        return [this, tag](Instance&, const Args& args) {
            std::string line = tag;
            for (const Value& a : args)
                line += " " + a.toText();
            calls.push_back(line);
            return Value();
        };
    }
    std::vector<std::string> calls;
};

TEST_F(BaseClassTest, OnlyTheMiddleInitialiserGetsAllArgumentsOnce) {
    const auto root = BaseClass();
    const auto middle = BaseClass(root);
    const auto leaf = BaseClass(middle);
    middle->setInit(recorder("middle"));
    // Root and leaf have no initialiser of their own; New has to pass over them and still hand
    // both arguments to the one in the middle.
    leaf->New({"a", "b"});
    EXPECT_EQ(calls, (std::vector<std::string>{"middle a b"}));
}

TEST_F(BaseClassTest, InitialisersRunRootToLeafAndFinalisersLeafToRoot) {
    const auto root = BaseClass(nullptr, "Root");
    const auto middle = BaseClass(root, "Middle");
    const auto leaf = BaseClass(middle, "Leaf");
    for (const auto& [cls, tag] : {std::pair{root, "root"}, {middle, "middle"}, {leaf, "leaf"}}) {
        cls->setInit(recorder(std::string("init ") + tag));
        cls->setDelete(recorder(std::string("delete ") + tag));
    }
    // A derived initialiser runs later and can change the base's default.
    root->setInit([this](Instance& self, const Args& args) {
        calls.push_back("init root " + args[0].toText());
        self.set("hp", 10);
        return Value();
    });
    // Replaces the recorder from the loop, hence "init middle" without the 7. It reads the 10 that
    // root has just stored and writes 20; in the opposite order root's 10 would be the last write.
    middle->setInit([this](Instance& self, const Args&) {
        calls.push_back("init middle");
        self.set("hp", self.get("hp").toInt() * 2);
        return Value();
    });
    const auto obj = leaf->New({7});
    EXPECT_EQ(obj->get("hp").toInt(), 20);
    EXPECT_EQ(obj->classType(), leaf);
    obj->DeleteMe();
    EXPECT_EQ(calls, (std::vector<std::string>{"init root 7", "init middle", "init leaf 7",
                                               "delete leaf", "delete middle", "delete root"}));
    // Finalised instances stay usable and may be finalised again.
    calls.clear();
    obj->DeleteMe();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BaseClassTest, InitialiserAndFinaliserAreNotInherited) {
    const auto root = BaseClass();
    root->setInit(recorder("root"));
    const auto sub = BaseClass(root);
    EXPECT_TRUE(root->hasInit());
    EXPECT_FALSE(sub->hasInit());
    // The base's initialiser still runs through the chain. If sub had also taken it as its own,
    // "root" would be listed twice.
    sub->New();
    EXPECT_EQ(calls, (std::vector<std::string>{"root"}));
    // The own members are not class values.
    sub->set("__init", 1);
    EXPECT_TRUE(sub->get("__init").isNil());
}

TEST_F(BaseClassTest, ClassLevelValueSetLaterIsSharedUntilShadowed) {
    const auto root = BaseClass();
    const auto sub = BaseClass(root);
    const auto a = sub->New();
    const auto b = sub->New();
    // Set after both instances were made, so they can see 1 only if the lookup goes up to the
    // class at reading time rather than copying at New.
    root->set("counter", 1);
    EXPECT_EQ(sub->get("counter").toInt(), 1);
    EXPECT_EQ(a->get("counter").toInt(), 1);

    a->set("counter", 5);
    root->set("counter", 2);
    EXPECT_EQ(a->get("counter").toInt(), 5);
    EXPECT_EQ(b->get("counter").toInt(), 2);
    EXPECT_EQ(sub->get("counter").toInt(), 2);

    // A subclass value hides the base's for the subclass only.
    sub->set("counter", 3);
    EXPECT_EQ(b->get("counter").toInt(), 3);
    EXPECT_EQ(root->get("counter").toInt(), 2);

    a->set("counter", Value());  // uncovers the shared value
    // With its own 5 removed, the search from a meets sub's 3 before root's 2.
    EXPECT_EQ(a->get("counter").toInt(), 3);

    // A table value is one shared record.
    root->set("stack", Value::table());
    // Reading gives the shared table itself, so an append through one instance shows in the
    // others. A list meant for one instance has to be set on that instance.
    a->get("stack").append("x");
    EXPECT_EQ(b->get("stack").size(), 1);
}

TEST_F(BaseClassTest, MethodsAreFoundLiveDownTheChain) {
    const auto root = BaseClass(nullptr, "Root");
    const auto sub = BaseClass(root, "Sub");
    const auto obj = sub->New();
    EXPECT_THROW(obj->call("hello"), base::ScriptError);
    root->setMethod("hello", [](Instance& self, const Args& args) {
        return Value(self.get("name").toText() + args[0].toText());
    });
    obj->set("name", "n");
    EXPECT_EQ(obj->call("hello", {"!"}).toText(), "n!");
    sub->setMethod("hello", [](Instance&, const Args&) { return Value("sub"); });
    EXPECT_EQ(obj->call("hello", {"!"}).toText(), "sub");
    // A plain value is not callable.
    obj->set("hello", 1);
    // The instance's own 1 hides both class methods, and call does not look past it for something
    // callable.
    EXPECT_THROW(obj->call("hello"), base::ScriptError);
}

TEST_F(BaseClassTest, DeleteMeIsNotAvailableInsideTheInitialiser) {
    const auto cls = BaseClass(nullptr, "Early");
    cls->setInit([](Instance& self, const Args&) {
        self.DeleteMe();
        return Value();
    });
    // The error raised by DeleteMe passes out through New, so the caller gets no instance.
    EXPECT_THROW(cls->New(), base::ScriptError);
}

TEST_F(BaseClassTest, ClearSuperClassCutsEveryChainAndTheLoader) {
    auto& loader = base::LazyLoader::getInstance();
    int loads = 0;
    loader.registerModule("m/late", [&] {
        ++loads;
        loader.defineGlobal("Late", 1);
        return Value();
    });
    loader.addNewModelFile("Late", "m/late");

    const auto root = BaseClass();
    const auto sub = BaseClass(root);
    root->set("inherited", 1);
    sub->set("own", 2);
    const auto obj = sub->New();
    EXPECT_EQ(base::classCount(), 2u);

    base::clearSuperClass();
    EXPECT_EQ(base::classCount(), 0u);
    EXPECT_EQ(sub->super(), nullptr);
    EXPECT_TRUE(sub->get("own").isNil());
    EXPECT_TRUE(root->get("inherited").isNil());
    // The instance still reads the values of its own class although the class handle no longer
    // answers; only what came from the base is lost with the chain.
    EXPECT_EQ(obj->get("own").toInt(), 2);
    EXPECT_TRUE(obj->get("inherited").isNil());
    EXPECT_TRUE(loader.getGlobal("Late").isNil());
    // The lookup of the global did not run the module either: its entry went with the classes.
    EXPECT_EQ(loads, 0);

    const auto fresh = BaseClass();
    const auto freshSub = BaseClass(fresh);
    fresh->set("v", 3);
    EXPECT_EQ(freshSub->New()->get("v").toInt(), 3);
}

TEST_F(BaseClassTest, AnInitialiserThatCutsTheChainsLeavesTheRunningNewIntact) {
    // Only the leaf is held here: the bases live through the chain and the class registry.
    auto root = BaseClass(nullptr, "Root");
    auto middle = BaseClass(root, "Middle");
    const auto leaf = BaseClass(middle, "Leaf");
    root->setInit([this](Instance&, const Args&) {
        calls.push_back("init root");
        base::clearSuperClass();
        return Value();
    });
    middle->setInit(recorder("init middle"));
    leaf->setInit(recorder("init leaf"));
    // With these handles gone, nothing in the test keeps the two bases alive once the registry is
    // cleared. Keeping them would hide a New that walks over destroyed classes.
    root.reset();
    middle.reset();
    leaf->New({1});
    EXPECT_EQ(calls, (std::vector<std::string>{"init root", "init middle 1", "init leaf 1"}));
    // The cut did take effect; New merely finished with the chain it had started on.
    EXPECT_EQ(leaf->super(), nullptr);
}
