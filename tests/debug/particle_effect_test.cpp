/*
 * These tests build the effect panel from a five-entry record and check its boxes, its text form
 * and the effect node it creates. Confirming a box writes the value into the record, then rebuilds
 * the rows and the effect, so each box is looked up by name again after an edit. An argument whose
 * box holds no number is dropped, and its row goes with it.
 */
#include "debug/particle_effect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using debug::ParticleEffect;

class ParticleEffectTest : public testing_support::ConfigTest {
  protected:
    // Entry 4 is the number behind the "speed_pixel" box. Entry 5 holds the arguments, and its
    // keys name their boxes: key 2 with 1.5 gives box "2". Without arguments it is an empty table,
    // not a missing entry.
    static engine::Value record(bool withArgs) {
        engine::Value args = engine::Value::table();
        if (withArgs) {
            args.set(1, int64_t{200});
            args.set(2, 1.5);
        }
        return engine::Value::array({engine::Value(int64_t{1}), engine::Value("test"),
                                     engine::Value("nil"), engine::Value(int64_t{100}), args});
    }
    static void confirm(const std::shared_ptr<engine::EditBox>& box, const std::string& text) {
        ASSERT_TRUE(box);
        box->openKeyboard();
        box->setText(text);
        engine::InputMethod::getInstance().pressReturn();
    }
};

TEST_F(ParticleEffectTest, AConfirmedBoxRebuildsTheRowsAndTheEffectUnderTheSameParent) {
    auto panel = ParticleEffect::create(record(true));
    testing_support::windowPageHost(scene)->addChild(panel->root());  // on the screen
    // The first entry is the number 1 but is written in quotes, while the fourth stays bare.
    EXPECT_EQ(panel->dataText(), "{\"1\",\"test\",\"nil\",100,{1=200,2=1.5,}}");
    panel->createParticleNode(scene);
    // Holding the old node keeps it alive after the rebuild, so its cleared parent can be checked
    // and its address cannot be reused by the new node.
    const auto first = panel->particle_root();
    ASSERT_TRUE(first);
    EXPECT_FALSE(panel->box("type")->isTouchEnabled());

    confirm(panel->box("speed_pixel"), "250");
    const auto second = panel->particle_root();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), scene.get());
    EXPECT_EQ(panel->data()[4].toInt(), 250);

    confirm(panel->box("2"), "");  // an emptied argument leaves the record and the rows
    EXPECT_FALSE(panel->box("2"));
    EXPECT_TRUE(panel->box("1"));
    EXPECT_EQ(ParticleEffect::getDataStr(record(false)), "{\"1\",\"test\",\"nil\",100,{}}");
}

// A number typed with blanks around it is that number; a word such as "nan" is none, so the
// argument leaves the record.
TEST_F(ParticleEffectTest, ANumberTypedWithBlanksCountsAndAWordIsNoNumber) {
    auto panel = ParticleEffect::create(record(true));
    testing_support::windowPageHost(scene)->addChild(panel->root());  // on the screen
    panel->createParticleNode(scene);
    confirm(panel->box("speed_pixel"), " 250 ");
    EXPECT_EQ(panel->data()[4].toInt(), 250);
    EXPECT_EQ(panel->box("speed_pixel")->getText(), "250");
    confirm(panel->box("1"), "nan");
    EXPECT_FALSE(panel->box("1"));
    EXPECT_TRUE(panel->box("2"));
    // The remaining argument keeps its key 2 and is not moved up to 1.
    EXPECT_EQ(panel->dataText(), "{\"1\",\"test\",\"nil\",250,{2=1.5,}}");
}

TEST_F(ParticleEffectTest, TheRecordAndParameterBoxesLieOnTheirPicture) {
    testing_support::writePng(writableDir() / "resource" / "common" / "back.png");
    auto panel = ParticleEffect::create(record(true));
    testing_support::windowPageHost(scene)->addChild(panel->root());  // on the screen
    for (const char* name : {"data_node", "speed_pixel", "1"}) {
        // The record's own box is found as a direct child of the root, the others through box().
        const auto box =
            name == std::string("data_node")
                ? std::dynamic_pointer_cast<engine::EditBox>(panel->root()->getChildByName(name))
                : panel->box(name);
        ASSERT_TRUE(box) << name;
        EXPECT_NE(box->getBackgroundImage().find("common/back"), std::string::npos)
            << name << ": " << box->getBackgroundImage();
    }
}

}  // namespace
