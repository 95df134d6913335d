/*
 * Fills one cell of the received-items notice. New clones the cell layout and colours its count
 * label once; setData then finds the cell's child nodes by name and writes picture, name, frame
 * and count into them. The id alone decides whether those come from the asset enums or from the
 * item table. A child missing from the layout is passed over quietly.
 */
#include "common/common_notice_item.h"

#include <string>

#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"

#include "common/path_tool.h"

namespace common {

namespace {

// Ids split here: 999 is looked up as an asset, 1000 in the item table.
constexpr int64_t kFirstItemId = 1000;
constexpr double kAssetIconScale = 0.8;

// Works on either node kind; a null node, or one of another kind, matches neither cast and is left
// alone.
void setImage(const engine::NodePtr& node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node.get())) {
        image->loadTexture(path);
    } else if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(node)) {
        sprite->setTexture(engine::Sprite::create(path)->getTexture());
    }
}

// Without a colour the node keeps the one it has, which is how the count keeps the colour set in
// New.
void setText(const engine::NodePtr& node, const std::string& text,
             std::optional<engine::Color4B> color = {}) {
    if (auto* label = dynamic_cast<engine::Text*>(node.get())) {
        label->setString(text);
        if (color) label->setTextColor(*color);
    } else if (auto* plain = dynamic_cast<engine::Label*>(node.get())) {
        plain->setString(text);
        if (color) plain->setTextColor(*color);
    }
}

}  // namespace

std::unique_ptr<CommonNoticeItem> CommonNoticeItem::New(const engine::NodePtr& parent) {
    auto item = std::make_unique<CommonNoticeItem>();
    item->InitTemplateInfo(parent, "notice_item");
    // A cell without a root is still returned, so the caller gets a non-null pointer; setData on
    // it does nothing.
    if (!item->root_wnd) return item;
    const engine::NodePtr count = engine::UiLoader::findChildByName(item->root_wnd, "count_label");
    if (auto* label = dynamic_cast<engine::Text*>(count.get())) {
        label->setTextColor(config::ConfigColor::labelColor(5));
    }
    return item;
}

void CommonNoticeItem::setData(int64_t bid, int64_t count) {
    if (!root_wnd) return;
    const engine::NodePtr icon = engine::UiLoader::findChildByName(root_wnd, "icon");
    const engine::NodePtr frame = engine::UiLoader::findChildByName(root_wnd, "kuang");
    const engine::NodePtr name = engine::UiLoader::findChildByName(root_wnd, "name_lebel");
    const engine::NodePtr number = engine::UiLoader::findChildByName(root_wnd, "count_label");
    if (bid < kFirstItemId) {
        setImage(icon, PathTool::getCommonRes(config::EnumsTables::assetKey(bid)));
        if (icon) icon->setScale(kAssetIconScale);
        setText(name, config::EnumsTables::assetName(bid), config::ConfigColor::quality4BColor(1));
        setImage(frame, PathTool::getBgRes("qualitycell1"));
        setText(number, std::to_string(count));
        return;
    }
    const engine::Value record = config::ItemTable::get(bid);
    if (!record.isTable()) {
        engine::logWarning("CommonNoticeItem: no item %lld", static_cast<long long>(bid));
        return;
    }
    // A record without a quality counts as quality 1. Quality 3 picks the frame "qualitycell3" and
    // the name colour for 3.
    const int64_t quality = record["quality"].toInt(1);
    setImage(icon, PathTool::getItemResByBid(bid));
    setText(name, record["name"].toText(), config::ConfigColor::quality4BColor(quality));
    setImage(frame, PathTool::getBgRes("qualitycell" + std::to_string(quality)));
    setText(number, std::to_string(count));
}

}  // namespace common
