/*
 * Draws one cell of a map: a background chosen by the record's kind, an optional looping effect, a
 * tip on tap and a one-off opening effect. New builds the nodes, and updateGridInfo can then be
 * called again whenever the record changes. Taps read the record stored last, so the tip follows
 * the picture. The opening effect runs apart from the looping one and reports its end through a
 * callback.
 */
#include "game/action/skytreasure/action_sky_treasure_grid.h"

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "engine/drawing/sprite.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

std::shared_ptr<ActionSkyTreasureGrid> ActionSkyTreasureGrid::New() {
    auto grid = std::make_shared<ActionSkyTreasureGrid>();
    grid->root = engine::Layout::create();
    grid->root->setContentSize(WIDTH, HEIGHT);
    grid->root->setAnchorPoint({0.5, 0.5});
    grid->root->setTouchEnabled(true);
    grid->root->setCascadeOpacityEnabled(true);
    // Ties the grid's lifetime to its root node, so whoever places the root in a scene need not
    // hold the grid too.
    common::keepAliveWith(grid->root, grid);
    grid->background = common::createSprite("", WIDTH / 2, HEIGHT / 2, grid->root);
    grid->background->setName("background");
    return grid;
}

// A positive type wins over bottom, and 1 is the fallback. Type 0 with bottom 4 gives 4; type 2
// with bottom 4 gives 2. Background and tip both use this, so they agree.
int64_t ActionSkyTreasureGrid::kindOf(const Value& record) {
    if (record["type"].toInt() > 0) return record["type"].toInt();
    if (record["bottom"].toInt() > 0) return record["bottom"].toInt();
    return 1;
}

void ActionSkyTreasureGrid::updateGridInfo(const Value& record) {
    gridInfo = record;
    common::loadSpriteTexture(background, common::PathTool::getSkyTreasureRes(
                                              "skytreasure_grid" + std::to_string(kindOf(record))));
    const std::string effect = record["effect"].isText() ? record["effect"].toText() : "";
    if (effect.empty()) {
        if (effect_model) effect_model->removeFromParent();
        effect_model.reset();
        effect_name.clear();
        return;
    }
    // An unchanged effect is left playing, as making it again would restart its animation with
    // each update.
    if (effect == effect_name && effect_model) return;
    if (effect_model) effect_model->removeFromParent();
    effect_name = effect;
    effect_model = common::createEffectSpine(effect, {WIDTH / 2, kEffectY}, {0.5, 0.5}, true);
    if (effect_model) {
        effect_model->setName("effect");
        root->addChild(effect_model, 1);
    }
}

void ActionSkyTreasureGrid::addClickCallBack() {
    // The listener is stored on root, which the grid owns, so it holds the grid weakly to avoid a
    // cycle.
    const std::weak_ptr<ActionSkyTreasureGrid> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget* w, TouchType type) {
        const auto self = weak.lock();
        if (!self || type != TouchType::ENDED || !self->gridInfo.isTable()) return;
        const Value text =
            base::Config::get("BRTypeDesc")[ActionSkyTreasureGrid::kindOf(self->gridInfo)];
        // An entry may be a table with a desc field or the text itself. An empty or missing text
        // shows no tip.
        const Value desc = text.isTable() ? text["desc"] : text;
        if (!desc.isText() || desc.toText().empty()) return;
        common::CommonTipsManager::getInstance().showCommonTipsII(desc.toText(),
                                                                  w->getTouchBeganPosition());
    });
}

void ActionSkyTreasureGrid::playOnceOpenEffect(const std::string& name,
                                               std::function<void()> callback) {
    // The effect may report its end while it is made (a missing file): the end runs once,
    // and takes the node with it.
    auto done = std::make_shared<bool>(false);
    auto node = std::make_shared<std::weak_ptr<engine::Node>>();
    // Both the effect and the timeout get a copy of this function, so the flag and the node sit
    // behind shared pointers: whichever copy runs first sets the flag for the other.
    auto finish = [done, node, callback = std::move(callback)] {
        if (*done) return;
        *done = true;
        if (const auto n = node->lock()) n->removeFromParent();
        if (callback) callback();
    };
    auto effect =
        common::createEffectSpine(name, {WIDTH / 2, kEffectY}, {0.5, 0.5}, false, name, finish);
    // If the end was reported during creation, finish has already run and this call does nothing.
    // If no effect was made, it runs the callback now, so the caller is not left waiting.
    if (*done || !effect) {
        finish();
        return;
    }
    effect->setName("open_effect");
    *node = effect;
    root->addChild(effect, 10);
    // An effect that never reports its end (its skeleton missing) still ends in time.
    common::delayRun(root, kEffectTimeout, finish);
}

void ActionSkyTreasureGrid::setGridRowColumn(int r, int c, bool label) {
    row = r;
    column = c;
    // Row and column are stored in any case; the label with the coordinates is optional.
    if (!label) return;
    auto l = common::createLabel2(20, 305, {}, 20, HEIGHT / 2,
                                  common::StringFormat("x={0},y={1}", {Value(r), Value(c)}), root);
    l->setName("lattice_label");
}

void ActionSkyTreasureGrid::DeleteMe() {
    // Takes away the looping effect and clears its name, so a later updateGridInfo with the same
    // name makes it anew. The root and background stay.
    if (effect_model) effect_model->removeFromParent();
    effect_model.reset();
    effect_name.clear();
}

}  // namespace game
