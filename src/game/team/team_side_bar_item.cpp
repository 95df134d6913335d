/*
 * Builds one team member's row and fills it from a member record. create makes the shared object
 * first and the child nodes second, because build hands the row to the labels and the sprite
 * through shared_from_this, which needs an existing shared owner. setData then only changes the
 * text, picture and visibility of those nodes, so it can run again for another member. Whether the
 * leader mark shows depends on the team record TeamCtrl holds at that moment.
 */
#include "game/team/team_side_bar_item.h"

#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/resource_names.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "game/team/team_ctrl.h"

namespace game {

namespace {

constexpr double kHeadScale = 0.6;
constexpr double kNameX = 80;
constexpr double kNameY = 42;
constexpr double kLevY = 14;
constexpr double kFont = 20;

}  // namespace

std::shared_ptr<TeamSideBarItem> TeamSideBarItem::create() {
    auto item = std::make_shared<TeamSideBarItem>();
    item->build();
    return item;
}

TeamSideBarItem::TeamSideBarItem() = default;
TeamSideBarItem::~TeamSideBarItem() = default;

void TeamSideBarItem::build() {
    setContentSize(engine::Size{kWidth, kHeight});
    head = common::PlayerHead::create();
    head->setScale(kHeadScale);
    head->setAnchorPoint({0.5, 0.5});
    // Half the height on both axes centres the head at 35, 35, in a square at the row's left end.
    head->setPosition(kHeight / 2, kHeight / 2);
    head->setName("head");
    addChild(head);
    name = common::createLabel2(kFont, 302, {}, kNameX, kNameY, "", shared_from_this());
    name->setName("name");
    lev = common::createLabel2(kFont, 302, {}, kNameX, kLevY, "", shared_from_this());
    lev->setName("lev");
    leader = common::createSprite(common::PathTool::getCommonRes("team_leader"), kWidth - 20,
                                  kHeight - 16, shared_from_this());
    leader->setName("leader");
    leader->setVisible(false);
}

void TeamSideBarItem::setData(const engine::Value& member) {
    data = member;
    const std::string srv =
        member["member_srv_id"].isText() ? member["member_srv_id"].toText() : "";
    name->setString(common::transformNameByServ(
        member["member_name"].isText() ? member["member_name"].toText() : "", srv));
    lev->setString("Lv." + std::to_string(member["member_lev"].toInt(0)));
    // The server's srv_id names the role; only a plain one reaches a head path.
    const std::string headSrv = common::isPlainResourceName(srv) ? srv : std::string();
    // Only a srv_id that was given and refused is logged; an empty one goes on silently.
    if (!srv.empty() && headSrv.empty()) engine::logError("team row: srv_id is not a plain name");
    head->setHeadRes(common::PathTool::getHeadResPro(member["member_career"].toInt(1),
                                                     member["member_sex"].toInt(0), headSrv,
                                                     member["member_id"].toInt(0)));
    const engine::Value team = TeamCtrl::getInstance().getTeamData();
    // The fallbacks differ (-1 and -2), so two records without ids do not match through them. The
    // server id must match as well as the role id.
    leader->setVisible(team["leader_id"].toInt(-1) == member["member_id"].toInt(-2) &&
                       team["leader_srv_id"] == member["member_srv_id"]);
}

}  // namespace game
