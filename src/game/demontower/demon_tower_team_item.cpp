/*
 * Fills one line-up position from a formation record and turns a drag between positions into a
 * request to the formation controller. Cells that were given the same TowerDragKey work together:
 * the cell where the drag starts writes its occupant into the key, and the cell under the finger
 * at the end reads it and sends the move. The starting cell then clears the key through a delayed
 * one-shot ticket. setData has to run before a drag can start, because it sets the status and the
 * occupant that the touch handlers test.
 */
#include "game/demontower/demon_tower_team_item.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/core/event_dispatcher.h"
#include "game/form/form_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"
#include "game/team/team_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using common::PathTool;
using engine::Value;

namespace {

constexpr double kCopyOffset = 44;
constexpr double kResetDelay = 0.2;

}  // namespace

// The touch setup comes after build because it attaches its listener to root. It cannot move into
// the constructor, as weak_from_this yields an empty pointer until a shared_ptr owns the cell.
std::shared_ptr<DemonTowerTeamItem> DemonTowerTeamItem::New(std::shared_ptr<TowerDragKey> key) {
    std::shared_ptr<DemonTowerTeamItem> cell(new DemonTowerTeamItem(std::move(key)));
    cell->build();
    cell->installTouch();
    return cell;
}

DemonTowerTeamItem::~DemonTowerTeamItem() {
    // The copy is a child of the top layer, not of this cell, so it would stay on the screen if
    // the cell died during a drag.
    if (copy_) copy_->removeFromParent();
}

void DemonTowerTeamItem::setData(const Value& record) {
    setPosStatus(3);
    // A hero_id of -1 makes hero_bid stand in: hero_id 12 gives 12, while hero_id -1 with hero_bid
    // 30001 gives 30001. A result of 0 marks a player rather than a partner and takes the branch
    // below.
    bid =
        record["hero_id"].toInt(0) == -1 ? record["hero_bid"].toInt(0) : record["hero_id"].toInt(0);
    rid = record["member_id"].toInt(0);
    srv_id = record["member_srv_id"].toText("");
    // setData can run again on the same cell, so the state that a team record set at the end of
    // this method is undone first.
    common::setChildUnEnabled(false, root);
    is_can_move = true;
    const int64_t type = FormCtrl::getInstance().type;
    if (bid == 0) {
        const int64_t career = record["career"].toInt(0);
        const std::string body = PathTool::getCareerRes(career, record["sex"].toInt(0));
        if (!body.empty()) setHead(PathTool::imagePath("head", body));
        setFrame(PathTool::imagePath("bg", "qualitycell3"));
        setCareer(career);
        if (type == 1) {
            setNameText(common::GameData::getInstance().getRoleVo()["name"].toText(""));
        } else {
            setNameText(TeamCtrl::getInstance().getMemberName(rid, srv_id));
        }
        return;
    }
    Value partner;
    if (type == 1) {
        partner = HeroEquipCtrl::getInstance().getPartnerById(bid);
    } else {
        // Outside type 1 the partner is not looked up by id; the record's own fields are put under
        // the two keys that the code below reads.
        partner = Value::table();
        partner.set("bid", record["hero_bid"]);
        partner.set("color", record["hero_color"]);
    }
    if (!partner.isTable()) return;
    const Value row = base::Config::get("PartnerBase")[partner["bid"].toInt(0)];
    if (!row.isTable()) return;
    setHead(PathTool::imagePath("head", row["resource"].toText("")),
            PathTool::imagePath("head", "H30000"));
    // A missing, zero or negative colour becomes 1, so the frame's file name ends in a number from
    // 1 up.
    const int64_t color = std::max<int64_t>(partner["color"].toInt(1), 1);
    setFrame(PathTool::imagePath("bg", "qualitycell" + std::to_string(color)));
    setCareer(row["career"].toInt(0));
    setNameText(row["name"].toText(""));
    if (type == 2) {
        // In a team line-up the partners are shown and stay where they are.
        common::setChildUnEnabled(true, root);
        is_can_move = false;
    }
}

void DemonTowerTeamItem::installTouch() {
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    const std::weak_ptr<DemonTowerFormCell> weak = weak_from_this();
    const auto self = [weak] { return std::static_pointer_cast<DemonTowerTeamItem>(weak.lock()); };
    listener_->onTouchBegan = [self](engine::Touch& t, engine::Event&) {
        const auto cell = self();
        return cell ? cell->onBegan(t.getLocation()) : false;
    };
    listener_->onTouchMoved = [self](engine::Touch& t, engine::Event&) {
        if (const auto cell = self()) cell->onMoved(t.getLocation());
    };
    listener_->onTouchEnded = [self](engine::Touch& t, engine::Event&) {
        if (const auto cell = self()) cell->onEnded(t.getLocation(), true);
    };
    listener_->onTouchCancelled = [self](engine::Touch& t, engine::Event&) {
        if (const auto cell = self()) cell->onEnded(t.getLocation(), false);
    };
    // On the root, which stays shown while the head panel is hidden.
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener_,
                                                                                  root.get());
}

bool DemonTowerTeamItem::onBegan(engine::Vec2 point) {
    source_ = false;
    // True is returned even when no drag starts here. A one-by-one listener gets the end of a
    // touch only if it claimed the beginning, and the drop target needs that end to send its
    // request.
    if (status != 3) return true;
    const engine::Vec2 local = head_panel->convertToNodeSpace(point);
    if (!is_can_move || local.x <= 0 || local.y <= 0 || local.x >= kHead || local.y >= kHead)
        return true;
    if (copy_) copy_->removeFromParent();
    copy_ = makeCopy();
    if (auto layer =
            services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG))
        layer->addChild(copy_);
    // A touch at (300, 200) puts the copy at (256, 156); onMoved uses the same offset, so the copy
    // does not jump on the first move.
    copy_->setPosition(point.x - kCopyOffset, point.y - kCopyOffset);
    *drag_ = TowerDragKey{bid, rid, srv_id};
    source_ = true;
    return true;
}

void DemonTowerTeamItem::onMoved(engine::Vec2 point) {
    if (copy_) copy_->setPosition(point.x - kCopyOffset, point.y - kCopyOffset);
}

void DemonTowerTeamItem::onEnded(engine::Vec2 point, bool lifted) {
    if (source_) {
        source_ = false;
        auto& tickets = services::GlobalTimeTicket::getInstance();
        // A reset still waiting from an earlier drag is replaced, so the name stands for one
        // pending ticket.
        if (tickets.hasTicket(kResetTimer)) tickets.remove(kResetTimer);
        // The target cell handles the same touch end and reads the key before it is cleared.
        const std::weak_ptr<TowerDragKey> key = drag_;
        tickets.add(
            [key] {
                if (const auto k = key.lock()) *k = TowerDragKey{};
            },
            kResetDelay, 1, kResetTimer);
    }
    if (copy_) {
        copy_->removeFromParent();
        copy_.reset();
    }
    if (!lifted) return;
    const engine::Vec2 local = root->convertToNodeSpace(point);
    // The borders are excluded, so a point exactly on a cell's edge sends no request from that
    // cell.
    if (local.x > 0 && local.y > 0 && local.x < WIDTH && local.y < HEIGHT) requestPos();
}

void DemonTowerTeamItem::requestPos() {
    if (!is_open) return;
    const TowerDragKey& key = *drag_;
    // All three fields are compared because player cells share bid 0 and differ only in rid and
    // srv_id.
    if (key.hero_bid == bid && key.rid == rid && key.srv_id == srv_id) return;
    if (key.empty()) return;
    FormCtrl& form = FormCtrl::getInstance();
    form.send_14001(form.getFlag(), form.getSelectType(), pos, key.hero_bid, key.rid, key.srv_id);
}

engine::NodePtr DemonTowerTeamItem::makeCopy() const {
    auto copy = engine::Layout::create();
    copy->setName("drag_copy");
    copy->setContentSize({kHead, kHead});
    // The frame is added before the head, so the head is drawn over it; a picture with no path is
    // left out.
    if (!framePath().empty()) common::createImage(copy, framePath(), kHead / 2, kHead / 2);
    if (!headPath().empty())
        common::createImage(copy, headPath(), kHead / 2, kHead / 2)->setScale(0.6);
    return copy;
}

}  // namespace game
