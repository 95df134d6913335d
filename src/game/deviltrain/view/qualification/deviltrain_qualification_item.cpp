/*
 * Fills one team row of a scroll list from a record. New makes the row and build adds its fixed
 * nodes; from then on updateTargetInfo is the way in, and it may run many times on one row as
 * different teams pass through it. The heads are the part that varies in number, so
 * createTeamHeads keeps them in cell_list, hides them at the start of an update and shows as many
 * as the team needs.
 */
#include "game/deviltrain/view/qualification/deviltrain_qualification_item.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/player_head.h"
#include "common/time_tool.h"
#include "engine/core/log.h"
#include "engine/widgets/image_view.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHeadScale = 0.9;
constexpr double kHeadStep = 90;
constexpr double kHeadStrip = 357;
constexpr double kHeadLeft = 205;
constexpr double kRankX = 90;
constexpr double kTimeX = 660;
constexpr double kNameSize = 14;

}  // namespace

std::shared_ptr<DeviltrainQualificationItem> DeviltrainQualificationItem::New() {
    auto item = engine::Node::make<DeviltrainQualificationItem>();
    item->build();
    return item;
}

void DeviltrainQualificationItem::build() {
    if (built) return;
    built = true;
    setContentSize({kWidth, kHeight});
    setName("team_row");
    // shared_from_this needs a shared_ptr that already owns the row, so the nodes are added here
    // and not in a constructor.
    const engine::NodePtr me = shared_from_this();
    common::createImage(me, common::PathTool::getBgRes("bg_22"), kWidth / 2, kHeight / 2)
        ->setName("row_bg");
    rank_bg = common::createImage(me, "", kRankX, kHeight / 2);
    rank_bg->setName("rank_bg");
    rank_img = common::createImage(me, "", kRankX, kHeight / 2);
    rank_img->setName("rank_img");
    rank_lbl = common::createLabel2(24, 302, {}, kRankX, kHeight / 2, std::string(), me);
    rank_lbl->setAnchorPoint({0.5, 0.5});
    rank_lbl->setName("rank");
    time_lbl = common::createLabel2(18, 310, {}, kTimeX, kHeight / 2, std::string(), me);
    time_lbl->setAnchorPoint({0.5, 0.5});
    time_lbl->setName("time");
}

void DeviltrainQualificationItem::updateTargetInfo(const Value& record) {
    build();
    targetInfo = record;
    const int64_t index = record["index"].toInt(0);
    // Index 2 shows the pictures r2_bg and r2, index 4 shows the text 4; a record without an index
    // counts as 0 and shows 0.
    const bool medal = index >= 1 && index <= 3;
    rank_bg->setVisible(medal);
    rank_img->setVisible(medal);
    rank_lbl->setVisible(!medal);
    if (medal) {
        const std::string n = std::to_string(index);
        common::updateImage(rank_bg, common::PathTool::getCommonRes("r" + n + "_bg"));
        common::updateImage(rank_img, common::PathTool::getCommonRes("r" + n));
    } else {
        rank_lbl->setString(std::to_string(index));
    }
    createTeamHeads(record["role_list"], kHeadLeft, kHeight / 2);
    time_lbl->setString(common::TimeTool::getMDHMS(record["time"].toInt(0)));
}

void DeviltrainQualificationItem::createTeamHeads(const Value& members, double x, double y) {
    // A reused row may hold more heads than the new team has members, and the surplus must not
    // stay in view.
    for (const auto& head : cell_list)
        head->setVisible(false);
    std::vector<Value> list;
    for (int64_t i = 1; i <= members.size(); ++i) {
        if (!members[i].isTable()) continue;
        // Tested after the skip and before the push, so a team of exactly five is not logged; a
        // sixth table entry is.
        if (list.size() == kMaxHeads) {
            engine::logError("devil train ranks: a team of %lld members, the first %zu shown",
                             static_cast<long long>(members.size()), kMaxHeads);
            break;
        }
        list.push_back(members[i]);
    }
    const double width = kHeadStep * static_cast<double>(list.size());
    // Centres the heads in the strip: three take 270, so the first centre is 205 + (357 - 270) / 2
    // + 45 = 293.5 and the others are 383.5 and 473.5.
    const double left = x + (kHeadStrip - width) / 2 + kHeadStep / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        const Value& m = list[i];
        if (cell_list.size() <= i) {
            auto head = common::PlayerHead::create();
            // The qualifier picks the node's name; PlayerHead has its own setName, used below for
            // the player's name.
            head->engine::Node::setName("head" + std::to_string(i + 1));
            head->setScale(kHeadScale);
            addChild(head);
            cell_list.push_back(head);
        }
        const auto& head = cell_list[i];
        head->setVisible(true);
        head->setPosition({left + kHeadStep * static_cast<double>(i), y});
        const std::string srv = m["srvid"].toText("");
        head->setHeadRes(common::PathTool::getHeadResPro(m["career"].toInt(0), m["sex"].toInt(0),
                                                         srv, m["rid"].toInt(0)));
        const std::string plain = m["name"].toText("");
        // A plain label: a player's name shows as the text it is.
        std::string shown = common::transformNameByServ(plain, srv);
        if (shown.empty()) shown = plain;
        head->setName(shown, std::nullopt, kNameSize);
        head->showLeftIcon(m["is_leader"].toInt(0) == 1, common::PathTool::getCommonRes("bg_team"));
    }
}

// Leaves the place and time nodes alone. With cell_list empty, a later update makes new heads.
void DeviltrainQualificationItem::DeleteMe() {
    for (const auto& head : cell_list)
        head->removeFromParent();
    cell_list.clear();
}

}  // namespace game
