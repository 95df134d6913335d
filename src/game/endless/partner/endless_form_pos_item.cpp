/*
 * Shows one formation position and carries units between positions by drag and drop. The nine
 * cells don't know each other: the cell where a drag starts writes the unit's identity into the
 * shared form data, and the cell under the end point reads it there and sends the request. The
 * origin cell clears those shared values a moment after the touch ends, since cells hear the end
 * one after another. A drop changes nothing on the grid itself; a cell changes when setPosStatus
 * or setData is called on it.
 */
#include "game/endless/partner/endless_form_pos_item.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/hero/hero_equip_ctrl.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kHalf = EndlessFormPosItem::kSize / 2;
// For portraits; the lock picture is drawn at full scale.
constexpr double kHeadScale = 0.7;

std::string frameOf(int64_t color) {
    // Colours below 1, such as 0 for a missing value, use the frame of colour 1.
    return common::PathTool::getBgRes("qualitycell" + std::to_string(std::max<int64_t>(1, color)));
}

// A sprite showing what `from` shows, centred on `parent`.
std::shared_ptr<engine::Sprite> copyImage(const std::shared_ptr<engine::Sprite>& from,
                                          const engine::NodePtr& parent) {
    // Copies the picture already loaded, so no path has to be remembered. The sprite frame goes
    // first and the texture is the fallback; with neither, the copy stays blank.
    auto to = common::createSprite("", kHalf, kHalf, parent);
    if (const auto f = from->getSpriteFrame()) {
        to->setSpriteFrame(f);
    } else if (from->getTexture()) {
        to->setTexture(from->getTexture());
    }
    return to;
}

}  // namespace

// build calls shared_from_this, so the object must already be owned by a shared_ptr.
std::shared_ptr<EndlessFormPosItem> EndlessFormPosItem::New(const engine::NodePtr& parent) {
    auto item = std::make_shared<EndlessFormPosItem>();
    item->build();
    if (engine::isLive(parent)) parent->addChild(item->root);
    return item;
}

// DeleteMe resets both members, so after it there is nothing left to do here.
EndlessFormPosItem::~EndlessFormPosItem() {
    if (listener) engine::EventDispatcher::getInstance().removeEventListener(listener);
    if (drag_image) common::doRemoveFromParent(drag_image);
}

void EndlessFormPosItem::build() {
    root = engine::Layout::create();
    root->setName("pos_item");
    root->setContentSize({kSize, kSize});
    root->setAnchorPoint({0.5, 0.5});
    common::keepAliveWith(root, shared_from_this());
    frame = common::createSprite(common::PathTool::getBgRes("qualitycell1"), kHalf, kHalf, root);
    frame->setName("frame");
    head_area = engine::Layout::create();
    head_area->setName("head_area");
    head_area->setContentSize({kHeadClip, kHeadClip});
    head_area->setClippingEnabled(true);
    // Centres the 62 wide clip in the 74 wide cell, leaving a border of 6 for the frame.
    head_area->setPosition({(kSize - kHeadClip) / 2, (kSize - kHeadClip) / 2});
    root->addChild(head_area);
    head = common::createSprite(common::PathTool::getHeadRes("H30000"), kHeadClip / 2,
                                kHeadClip / 2, head_area);
    head->setName("head");
    num_label = common::createLabel(36, config::ConfigColor::labelColor(302), {}, kHalf, kHalf, "",
                                    root, 2, {0.5, 0.5});
    num_label->setName("num");
    career_icon = common::createSprite("", 12, kSize - 12, root);
    career_icon->setName("career");
    // The name hangs below the cell's box, so contains does not count a touch on it.
    name_label = common::createLabel(18, config::ConfigColor::labelColor(302), {}, kHalf, -12, "",
                                     root, 2, {0.5, 0.5});
    name_label->setName("name");
    badge = common::createLabel(16, config::ConfigColor::labelColor(161), {}, kSize - 8, 8, "",
                                root, 2, {0.5, 0.5});
    badge->setName("badge");

    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    const std::weak_ptr<EndlessFormPosItem> weak = weak_from_this();
    // Every cell claims every touch without consuming it, so all nine see its end.
    listener->onTouchBegan = [weak](engine::Touch& t, engine::Event&) {
        // The result of onBegan is dropped on purpose: a cell that starts no drag must still claim
        // the touch, or it would not hear the end and could not be a drop target.
        if (const auto self = weak.lock()) self->onBegan(t.getLocation());
        return true;
    };
    listener->onTouchMoved = [weak](engine::Touch& t, engine::Event&) {
        if (const auto self = weak.lock()) self->onMoved(t.getLocation());
    };
    listener->onTouchEnded = [weak](engine::Touch& t, engine::Event&) {
        if (const auto self = weak.lock()) self->onEnded(t.getLocation());
    };
    // A cancelled touch has to clean up as well, or the drag image and the shared values would
    // stay. It also drops when its last point lies on a cell.
    listener->onTouchCancelled = listener->onTouchEnded;
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener,
                                                                                  root.get());
}

// The number is also the target position that drop sends.
void EndlessFormPosItem::initData(int64_t position) {
    pos = position;
    num_label->setString(std::to_string(position));
}

void EndlessFormPosItem::loadIfExists(const std::shared_ptr<engine::Sprite>& sprite,
                                      const std::string& path) {
    // With no such file the sprite keeps the picture it has.
    if (common::PathTool::isFileExist(path)) common::loadSpriteTexture(sprite, path);
}

// The mark exists only while it is shown, and repeating a call with the same value changes
// nothing.
void EndlessFormPosItem::showHire(bool on) {
    if (on && !hire_mark) {
        hire_mark =
            common::createSprite(common::PathTool::getTxtRes("hire"), kSize - 12, kSize - 12, root);
        hire_mark->setName("hire");
    } else if (!on && hire_mark) {
        common::doRemoveFromParent(hire_mark);
        hire_mark.reset();
    }
}

// Statuses 1 and 2 strip the cell of its unit; 3 only switches the visible parts, and setData
// supplies the unit. is_open is true for 2 and 3, so updateUnits may also overwrite an occupied
// cell.
void EndlessFormPosItem::setPosStatus(int s) {
    status = s;
    if (s == 1 || s == 2) {
        common::loadSpriteTexture(frame, common::PathTool::getBgRes("qualitycell1"));
        num_label->setVisible(s == 2);
        career_icon->setVisible(false);
        name_label->setVisible(false);
        badge->setVisible(false);
        showHire(false);
        is_open = s == 2;
        // drop compares these three with the dragged unit. Left over from an earlier unit, they
        // would make a vacant cell pass for the place the drag came from.
        bid = 0;
        rid = 0;
        srv_id.clear();
        is_can_move = false;
        pos_vo.reset();
        head_area->setVisible(s == 1);
        if (s == 1) {
            common::loadSpriteTexture(head, common::PathTool::getCommonRes("lock"));
            // An occupied cell scales the same sprite to 0.7, so the lock has to set it back.
            head->setScale(1);
        }
    } else if (s == 3) {
        badge->setString(std::to_string(pos));
        badge->setVisible(true);
        head_area->setVisible(true);
        head->setScale(kHeadScale);
        num_label->setVisible(false);
        career_icon->setVisible(true);
        name_label->setVisible(true);
        is_open = true;
    }
}

// Sets the identity first and looks for pictures afterwards. The identity comes from different
// fields for hired and own units, and drop later sends it as stored here.
void EndlessFormPosItem::setData(const EndlessPosEntry& entry) {
    setPosStatus(3);
    pos_vo = entry;
    bid = entry.partnerId();
    if (entry.isHire()) {
        rid = entry.rid;
        srv_id = entry.srv_id;
    } else {
        rid = entry.member_id;
        srv_id = entry.member_srv_id;
    }
    is_can_move = true;
    // Partner id 0 stands for a role, not a partner: the portrait follows career and sex, the name
    // comes from the role data, and the frame is the plain one.
    if (bid == 0) {
        loadIfExists(head, common::PathTool::getHeadResPro(entry.career, entry.sex, entry.srv_id,
                                                           entry.rid));
        common::loadSpriteTexture(frame, common::PathTool::getBgRes("qualitycell1"));
        loadIfExists(career_icon,
                     common::PathTool::getIconRes("zhiye_" + std::to_string(entry.career)));
        name_label->setString(common::GameData::getInstance().getRoleVo()["name"].toText());
        showHire(false);
        return;
    }
    showHire(entry.isHire());
    // Hired partners are looked up by hero_id in the form data, own ones by partner id. Either
    // record then leads through its own bid to the PartnerBase row with name, career and portrait.
    const Value record =
        entry.isHire() ? EndlessFormCtrl::getInstance().getData().getHirePartner(entry.hero_id)
                       : HeroEquipCtrl::getInstance().getPartnerById(bid);
    // Without a record the pictures stay as they are, but the identity is already set, so the cell
    // can still be dragged.
    if (!record.isTable()) return;
    const Value row = base::Config::get("PartnerBase")[record["bid"].toInt()];
    if (!row.isTable()) return;
    const std::string headPath = common::PathTool::getHeadRes(row["resource"].toText());
    // The default portrait is loaded outright, so the face of a previous unit does not remain when
    // the file is missing.
    common::loadSpriteTexture(head, common::PathTool::isFileExist(headPath)
                                        ? headPath
                                        : common::PathTool::getHeadRes("H30000"));
    loadIfExists(career_icon, common::PathTool::getIconRes("zhiye_" + row["career"].toText()));
    name_label->setString(row["name"].toText());
    const std::string framePath = frameOf(record["color"].toInt());
    if (common::PathTool::isFileExist(framePath)) common::loadSpriteTexture(frame, framePath);
}

// Tests in the cell's own coordinates, edges included. Cells are 74 wide and stand 175 and 125
// apart, so a point falls on one cell of the grid at most. A hidden or removed cell contains
// nothing, which matters because its listener still claims touches.
bool EndlessFormPosItem::contains(const engine::Vec2& world) const {
    if (!engine::isLive(root) || !root->isVisibleInTree()) return false;
    const engine::Vec2 p = root->convertToNodeSpace(world);
    return p.x >= 0 && p.y >= 0 && p.x <= kSize && p.y <= kSize;
}

// Starts a drag on an occupied cell: makes a floating copy of frame and head, then publishes the
// unit's identity for the cell that will receive it.
bool EndlessFormPosItem::onBegan(const engine::Vec2& world) {
    if (status != 3 || !is_can_move || !contains(world)) return false;
    dragging = true;
    auto copy = engine::Layout::create();
    copy->setName("drag_image");
    copy->setContentSize({kSize, kSize});
    copyImage(frame, copy);
    copyImage(head, copy)->setScale(head->getScale());
    // The corner is set 44 left of and below the touch, so a touch at (300, 200) puts the 74 wide
    // image from (256, 156) to (330, 230).
    copy->setPosition({world.x - kDragOffset, world.y - kDragOffset});
    drag_image = copy;
    // The copy goes to the top layer and not under root, so it has to be removed separately from
    // the cell.
    services::ViewManager::getInstance().addToLayerByTag(copy, services::ViewMgrTag::TOP_TAG);
    EndlessFormData& data = EndlessFormCtrl::getInstance().getData();
    data.temp_hero_bid = bid;
    data.temp_rid = rid;
    data.temp_srv_id = srv_id;
    return true;
}

void EndlessFormPosItem::onMoved(const engine::Vec2& world) {
    if (dragging && engine::isLive(drag_image))
        drag_image->setPosition({world.x - kDragOffset, world.y - kDragOffset});
}

void EndlessFormPosItem::onEnded(const engine::Vec2& world) {
    // True only in the cell where the drag began; the other cells skip straight to the hit test.
    if (dragging) {
        dragging = false;
        auto& ticket = services::GlobalTimeTicket::getInstance();
        if (ticket.hasTicket(kResetTimer)) ticket.remove(kResetTimer);
        // The values are cleared after a delay, because the target cell may hear the end later
        // than this one and would find nothing to drop. The callback captures nothing, so it can
        // run after the cell is gone.
        ticket.add(
            [] {
                EndlessFormData& data = EndlessFormCtrl::getInstance().getData();
                data.temp_hero_bid = 0;
                data.temp_rid = 0;
                data.temp_srv_id.clear();
            },
            kResetSeconds, 1, kResetTimer);
        if (drag_image) common::doRemoveFromParent(drag_image);
        drag_image.reset();
    }
    if (contains(world)) drop();
}

// Chooses between placing and removing by comparing this cell's unit with the dragged one. Equal
// and not empty means the unit came back to its own cell, which a plain tap does too, and it is
// taken off when ctrl.type is 1. A different unit is sent to this position, whether the cell is
// vacant or occupied. Locked cells accept nothing.
void EndlessFormPosItem::drop() {
    if (status == 1) return;
    auto& ctrl = EndlessFormCtrl::getInstance();
    const EndlessFormData& data = ctrl.getData();
    const int64_t b = data.temp_hero_bid;
    const int64_t r = data.temp_rid;
    const std::string s = data.temp_srv_id;
    const int64_t formType = data.getInnerSelectType();
    const bool same = bid == b && rid == r && srv_id == s;
    // All three blank means no drag is under way. A touch ending on a vacant cell is then both
    // same and empty, and one ending on an occupied cell fails the last check, so neither sends
    // anything.
    const bool empty = b == 0 && r == 0 && s.empty();
    if (same) {
        if (!empty && ctrl.type == 1) ctrl.send_18702(data.flag, formType, pos, b, r, s);
        return;
    }
    // Any one of the three values is enough, since a role has partner id 0 and is known by its rid
    // and srv_id.
    if (b > 0 || r != 0 || !s.empty()) ctrl.send_18701(data.flag, formType, pos, b, r, s);
}

// Can come in the middle of a drag, so the listener goes first and the drag image is taken from
// its own layer before root is removed.
void EndlessFormPosItem::DeleteMe() {
    if (listener) engine::EventDispatcher::getInstance().removeEventListener(listener);
    listener.reset();
    if (drag_image) common::doRemoveFromParent(drag_image);
    drag_image.reset();
    common::doRemoveFromParent(root);
}

}  // namespace game
