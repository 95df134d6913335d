// Team talk in battle: a team-channel line from a player who fights in the shown battle
// appears as a speech bubble over that fighter.
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/spine_renderer.h"
#include "common/story_bubble.h"
#include "config/chat_face_tables.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_grid.h"
#include "game/team/team_ctrl.h"

namespace game {

using engine::Value;

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kStaySeconds = 5;
// The bubble's corner sits this far in from the fighter's centre line and above its head.
constexpr double kOffset = 20;

}  // namespace

// Expects a table carrying rid and srv_id, and does nothing unless a fight is on and the player is
// in a team. It scans the fighters for the sender and passes the line on to battleRoleTalkBubble
// with that fighter's place on screen.
void BattleCtrl::isCanFightTeamTalk(const Value& message) {
    if (!message.isTable()) return;
    Battle& battle = Battle::getInstance();
    if (!battle.inFight() || !TeamCtrl::getInstance().isMyselfOnTeam()) return;
    const int64_t rid = message["rid"].toInt();
    const std::string srvId = message["srv_id"].toText();
    for (const auto& [id, role] : battle.all_obj) {
        if (!role || role->rid != rid || role->srv_id != srvId) continue;
        if (role->spine_renderer)
            battleRoleTalkBubble(message, role->spine_renderer,
                                 BattleGrid::gridPosToScreenPos(role->grid_pos));
        // The first match ends the scan, even when it has no renderer to carry a bubble.
        return;
    }
}

void BattleCtrl::battleRoleTalkBubble(const Value& message,
                                      const std::shared_ptr<common::SpineRenderer>& renderer,
                                      std::optional<engine::Vec2> position) {
    if (!message.isTable() || !renderer || !position) return;
    // The old bubble goes before the root check, so a renderer whose root is gone ends up with no
    // bubble either.
    if (renderer->story_bubble) renderer->story_bubble->DeleteMe();
    renderer->story_bubble.reset();
    if (!renderer->isRootLive()) return;

    const std::string combatRes = config::battleBubbleBackground(message["border_bid"].toInt());
    const std::string background =
        combatRes.empty() ? std::string() : common::PathTool::getBgRes(combatRes);
    auto bubble = std::make_shared<common::StoryBubble>(renderer->root, background);
    const std::weak_ptr<common::SpineRenderer> weakRenderer = renderer;
    const common::StoryBubble* const raw = bubble.get();
    bubble->addCloseCallBack([weakRenderer, raw] {
        const auto owner = weakRenderer.lock();
        // The raw pointer serves just for this comparison. Without it, a late close of a replaced
        // bubble would clear the slot of its successor.
        if (owner && owner->story_bubble.get() == raw) owner->story_bubble.reset();
    });
    renderer->story_bubble = bubble;

    const engine::NodePtr& root = bubble->getRootWnd();
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(0);
    const std::string text = message["msg"].toText();
    const double top = renderer->role_height + kOffset;
    // On a 720-wide screen x = 300 goes here and x = 360 goes to the other branch. A 200-wide
    // bubble is placed at x = -20 here, at -200 + 20 = -180 there.
    if (position->x < common::GlobalConstants::getInstance().SCREEN_WIDTH / 2.0) {
        bubble->setData(text, true);
        bubble->setPosition({-kOffset, top});
    } else {
        bubble->setData(text, false);
        // getSize is read after setData, so the width is taken with the text already set.
        bubble->setPosition({-bubble->getSize().width + kOffset, top});
    }

    const std::weak_ptr<common::StoryBubble> weakBubble = bubble;
    // Takes 0.5 + 5 + 0.5 = 6 seconds, then deletes the bubble. The capture is weak, so an action
    // on the bubble's own node does not keep the bubble alive.
    root->runAction(engine::Sequence::create(
        {engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(kStaySeconds),
         engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([weakBubble] {
             if (const auto held = weakBubble.lock()) held->DeleteMe();
         })}));
}

}  // namespace game
