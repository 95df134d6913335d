/*
 * Builds a source row that shows either a dungeon with its state or one plain text. All labels are
 * made up front and hidden; setDungeonSource and setOtherSource each fill their own and switch the
 * others off, so a row can change from one form to the other. A touch runs the stored action, if
 * one was set.
 */
#include "game/backpack/tips/back_pack_goods_source.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/core/node.h"
#include "engine/drawing/scale9_sprite.h"

namespace game {

namespace {

using engine::Value;

// The row image of the older tips (BTN3_RES_PATH of the bag constants).
constexpr const char* kRowImage = "btn3";
constexpr double kNameSize = 24;
constexpr double kStatusSize = 22;
constexpr int64_t kOpenColour = 131;
constexpr int64_t kClosedColour = 129;
constexpr int64_t kTextColour = 301;

}  // namespace

// The row must be owned by a shared_ptr before build runs, because build calls shared_from_this;
// that is why the work is not in the constructor.
std::shared_ptr<BackPackGoodsSource> BackPackGoodsSource::New(const engine::NodePtr& parent) {
    auto row = std::make_shared<BackPackGoodsSource>();
    row->build();
    if (parent) row->setParent(parent);
    return row;
}

void BackPackGoodsSource::build() {
    root_wnd = engine::Layout::create();
    root_wnd->setName("back_pack_goods_source");
    root_wnd->setContentSize(kWidth, kHeight);
    root_wnd->setAnchorPoint(0, 0);
    common::keepAliveWith(root_wnd, shared_from_this());

    auto background = common::createScale9Sprite(common::PathTool::getBtnRes(kRowImage), 0, 0);
    background->setName("background");
    background->setAnchorPoint(0, 0);
    background->setContentSize(kWidth, kHeight);
    root_wnd->addChild(background);

    const engine::Color4B text = config::ConfigColor::labelColor(kTextColour);
    // The dungeon name is anchored left at 20 and its status right at 321 - 20 = 301, while the
    // plain text is centred at 160.5. The name and the plain text would overlap if shown together.
    fb_name_text = common::createLabel(kNameSize, text, {}, 20, kHeight / 2, std::string(),
                                       root_wnd, 2, {0, 0.5});
    fb_name_text->setName("fb_name_text");
    source_name_text = common::createLabel(kNameSize, text, {}, kWidth / 2, kHeight / 2,
                                           std::string(), root_wnd, 2, {0.5, 0.5});
    source_name_text->setName("source_name_text");
    fb_status_text = common::createLabel(kStatusSize, text, {}, kWidth - 20, kHeight / 2,
                                         std::string(), root_wnd, 2, {1, 0.5});
    fb_status_text->setName("fb_status_text");
    // A row stays blank until one of the source setters runs.
    for (const auto& label : {fb_name_text, source_name_text, fb_status_text})
        label->setVisible(false);
}

void BackPackGoodsSource::setDungeonSource(int64_t dungeonId) {
    fb_name_text->setString(base::Config::get("Dungeon")[dungeonId]["name"].toText());
    // Asked through a link by name, so this file needs no include of the dungeon module. A falsy
    // answer shows the row as closed.
    const bool open =
        base::FeatureLinks::call("DungeonData.isDungCross", {Value(dungeonId)}).truthy();
    fb_status_text->setString(open ? "可进入" : "未开启");
    fb_status_text->setTextColor(
        config::ConfigColor::labelColor(open ? kOpenColour : kClosedColour));
    fb_name_text->setVisible(true);
    fb_status_text->setVisible(true);
    source_name_text->setVisible(false);
}

void BackPackGoodsSource::setOtherSource(const std::string& text) {
    fb_name_text->setVisible(false);
    fb_status_text->setVisible(false);
    source_name_text->setString(text);
    source_name_text->setVisible(true);
}

void BackPackGoodsSource::addCallBack(Action action, TouchType kind) {
    // The action is kept in the row and not in the listener, so a later call swaps it for
    // listeners already added.
    action_ = std::move(action);
    root_wnd->setTouchEnabled(true);
    // The listener sits on the root, which already holds the row, so it keeps a weak pointer and
    // adds no further ownership.
    const std::weak_ptr<BackPackGoodsSource> weak = weak_from_this();
    root_wnd->addTouchEventListener([weak, kind](engine::Widget*, TouchType t) {
        auto self = weak.lock();
        if (!self || t != kind || !self->action_) return;
        // A copy is run because the action may itself call addCallBack and replace action_ while
        // it is still executing; `self` keeps the row alive if the action closes the tips.
        const Action act = self->action_;
        act();
    });
}

void BackPackGoodsSource::setAnchorPoint(double x, double y) {
    root_wnd->setAnchorPoint(x, y);
}

void BackPackGoodsSource::setPosition(double x, double y) {
    root_wnd->setPosition(x, y);
}

void BackPackGoodsSource::setParent(const engine::NodePtr& node) {
    common::moveToParent(root_wnd, node);
}

}  // namespace game
