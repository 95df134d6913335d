/*
 * Gives battle primitive tests a running battle screen and fighters whose act hooks are replaced
 * by counters. SetUp writes the models and pictures to disk first, then builds the view, registers
 * it with the Battle singleton and keeps its layers for the tests. A test makes a fighter, hands
 * it to a primitive and advances the clock with frames or step. It then compares the counters and
 * the renderer with what should have happened by that time. TearDown takes the view out of the
 * singleton again, so the next test starts without it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/spine_renderer.h"
#include "engine/core/node.h"
#include "game/battle/battle.h"
#include "game/battle/battle_view.h"
#include "game/battle/fighter_record.h"
#include "support/config_fixture.h"
#include "support/screen_checks.h"
#include "support/skeleton_files.h"

namespace battle_testing {

// A fighter whose battle-player hooks only count: open acts, calls and their order.
class CountingFighter : public game::FighterRecord {
  public:
    void actStart() override {
        ++open;
        ++starts;
    }
    void actFinish() override {
        // open stops at zero, but finishes still counts a surplus call. After one start and two
        // finishes open is 0 and finishes is 2, so comparing starts with finishes shows what open
        // alone hides.
        if (open > 0) --open;
        ++finishes;
    }
    void attackPoint(const std::string& animation) override { attack_points.push_back(animation); }
    void calcMagicHurt() override { ++magic_hurts; }
    void friend_round() override { ++friend_rounds; }
    void hideNameAndHp(bool flag) override { ui_hidden = flag; }

    int open = 0;
    int starts = 0;
    int finishes = 0;
    int magic_hurts = 0;
    int friend_rounds = 0;
    bool ui_hidden = false;
    std::vector<std::string> attack_points;
};

// Design tables, the resource-path service, a battle screen with its three layers, and the
// fighter model "H1" (stand, hurt, run on the "other" sheet, action clips with events) written
// to the writable path.
class PrimitiveTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        common::PathTool::getInstance();
        using testing_support::writeSkeleton;
        writeSkeleton(writableDir(), "H1", {{"stand", 1, {}}, {"hurt", 0.4, {}}, {"die", 1, {}}});
        writeSkeleton(writableDir(), "H1",
                      {{"run", 0.5, {}},
                       {"stand2", 1, {}},
                       {"action1", 0.6, {{0.1, "attack"}, {0.2, "hit"}, {0.4, "hit"}}},
                       {"action2", 0.6, {{0.05, "hit_num4"}, {0.2, "hit"}, {0.4, "hit"}}},
                       {"action3", 0.6, {{0.1, "back"}, {0.2, "hit"}}},
                       {"action4", 0.6, {{0.05, "hit_num2"}, {0.1, "hit_numX"}, {0.3, "hit"}}}},
                      "other");
        for (int font = 1; font <= 9; ++font)
            testing_support::writePng(writableDir() / "resource/num" /
                                      ("no" + std::to_string(font) + ".png"));
        for (const char* word : {"baoji", "baoji2"})
            testing_support::writePng(writableDir() / "resource/battle" /
                                      (std::string(word) + ".png"));
        writeSkeleton(writableDir(), "E100", {{"E100", 0.5, {{0.2, "hit"}}}});
        writeSkeleton(writableDir(), "E200", {{"E200", 0.8, {}}});

        auto view = game::BattleView::create();
        scene->addChild(view);
        game::Battle::getInstance().battle_scene = view;
        view->createRole();
        view->createEffect();
        screen = view;
        // Copied after createRole and createEffect, so the members hold the layers those calls
        // left in the view.
        role_layer = view->role_layer;
        effect_layer0 = view->effect_layer0;
        effect_layer2 = view->effect_layer2;
    }

    // Frame by frame at 60 per second, as the battle runs.
    void frames(double seconds) {
        // Runs whole frames and rounds up: frames(0.06) makes 4 steps, about 0.067 s. The 1e-9
        // absorbs the error of adding 1/60 repeatedly, which could otherwise cause one step too
        // many at an exact multiple of a frame.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            step(1.0 / 60);
    }

    void TearDown() override {
        testing_support::checkStandingScreens();
        game::Battle::getInstance().battle_scene.reset();
        ConfigTest::TearDown();
    }

    // A fighter of the model on the role layer at a screen point.
    std::shared_ptr<CountingFighter> fighter(engine::Vec2 at, int64_t side = 1) {
        auto f = std::make_shared<CountingFighter>();
        // The side goes to both the fighter and its renderer, which primitives such as hurt
        // receive as separate arguments. The fixture keeps no pointer to the fighter, so the test
        // has to hold the returned one.
        f->obj_type = side;
        f->spine_renderer = common::SpineRenderer::New(at, "H1");
        f->spine_renderer->res = "H1";
        f->spine_renderer->obj_type = side;
        f->spine_renderer->screen_pos = at;
        f->spine_renderer->addToLayer(role_layer);
        return f;
    }

    std::shared_ptr<game::BattleView> screen;
    engine::NodePtr role_layer;
    engine::NodePtr effect_layer0;
    engine::NodePtr effect_layer2;
};

}  // namespace battle_testing
