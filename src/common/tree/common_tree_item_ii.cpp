/*
 * Builds one row of a tree list, fills it from a record and switches its look when it is selected.
 * create makes the child nodes once with empty labels; setData then stores the record and lays out
 * the backgrounds, text, icon and count from it. The stored record is shared state:
 * setNumLabelString reads its size, setSelect reads its colours and sends it with the tree's id in
 * the selection event. So setData has to run before either of them for the record's values to take
 * effect.
 */
#include "common/tree/common_tree_item_ii.h"

#include <string>

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/tree/tree_style.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "services/global_event.h"

namespace common {

namespace {

constexpr double kIconLineY = 22;
constexpr double kIconShift = 14;  // a row of the default size moves its icon this far left

std::shared_ptr<engine::Scale9Sprite> background(const std::string& path,
                                                 const engine::Size& size) {
    auto bg = createScale9Sprite(path);
    bg->setAnchorPoint({0, 0});
    bg->setScale9Enabled(true);
    bg->setPreferredSize(size);
    return bg;
}

}  // namespace

std::shared_ptr<CommonTreeItemII> CommonTreeItemII::create(double fontSize, int64_t treeId) {
    // build passes shared_from_this() to the label factories, which works only once a shared_ptr
    // owns the row, so this work can't move into the constructor.
    auto row = make<CommonTreeItemII>();
    row->build(fontSize, treeId);
    return row;
}

void CommonTreeItemII::build(double size, int64_t id) {
    treeId = id;
    fontSize = size;
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    setContentSize({WIDTH, HEIGHT});
    const engine::Size full{WIDTH, HEIGHT};
    select_bg = background(PathTool::getBtnRes("btn16_select"), full);
    unselect_bg = background(PathTool::getBtnRes("btn16_unselect"), full);
    select_bg->setVisible(false);
    addChild(unselect_bg);
    addChild(select_bg);
    const auto white = config::ConfigColor::color4(302);
    name_label = createLabel(fontSize, white, {}, {}, {}, "", shared_from_this(), 2, {0.5, 0});
    numName_label = createLabel(fontSize, white, {}, {}, {}, "", shared_from_this(), 2, {0.5, 0.5});
    numName_label->setVisible(false);
}

void CommonTreeItemII::setData(const engine::Value& record) {
    // Stored before the rest because setNumLabelString, called at the end, takes the size from
    // data and not from the argument.
    data = record;
    name_label->setString(record["label"].toText(""));
    const bool sized = record["width"].isNumber() && record["height"].isNumber();
    double width = WIDTH;
    double height = HEIGHT;
    if (sized) {
        width = record["width"].toNumber(WIDTH);
        height = record["height"].toNumber(HEIGHT);
        // space_y enlarges the row but not its backgrounds: height 50 with space_y 6 gives a row
        // 56 high with 50 of it painted, which leaves a gap between rows.
        setContentSize({width, height + record["space_y"].toNumber(0)});
        const std::string selectPath = record["select_path"].toText("");
        const std::string unselectPath = record["unselect_path"].toText("");
        // The textures change only as a pair, so one path alone leaves both backgrounds as they
        // were.
        if (!selectPath.empty() && !unselectPath.empty()) {
            loadScale9SpriteTexture(select_bg, selectPath);
            loadScale9SpriteTexture(unselect_bg, unselectPath);
        }
        select_bg->setPreferredSize({width, height});
        unselect_bg->setPreferredSize({width, height});
    }
    const double textWidth = name_label->getContentSize().width;
    const int64_t iconId = record["icon_id"].toInt(0);
    if (iconId != 0) {
        // Made for the first record that needs an icon, then kept and only hidden, so a later
        // record can use it again.
        if (!icon) {
            icon = createSprite("", 0, 0, shared_from_this(), engine::Vec2{0.5, 0.5});
        }
        loadSpriteTexture(icon, PathTool::getCommonRes("tr_" + std::to_string(iconId)));
        // Read after the texture is loaded, because this picture's width centres the pair. In a
        // default row with an icon 30 wide and text 80 wide, x is (237 - 110) / 2 - 14 = 49.5 and
        // the text starts at 73.5.
        const double iconWidth = icon->getContentSize().width;
        // The icon and its text keep their line at 22, in a sized row too.
        const double iconX = (width - (iconWidth + textWidth)) / 2 - (sized ? 0 : kIconShift);
        const double y = kIconLineY;
        icon->setPosition({iconX, y});
        icon->setVisible(true);
        name_label->setAnchorPoint({0, 0.5});
        name_label->setPosition({iconX + iconWidth - 6, y});
    } else {
        if (icon) icon->setVisible(false);
        if (sized) {
            name_label->setAnchorPoint({0.5, 0.5});
            name_label->setPosition({width / 2, height / 2});
        } else {
            name_label->setAnchorPoint({0.5, 0});
            name_label->setPosition({width / 2, 12});
        }
    }
    setNumLabelString(record["number"].toInt(0));
}

void CommonTreeItemII::setNumLabelString(int64_t count) {
    if (count == 0) {
        numName_label->setVisible(false);
        return;
    }
    const double width = data["width"].isNumber() ? data["width"].toNumber(WIDTH) : WIDTH;
    const double height = data["height"].isNumber() ? data["height"].toNumber(HEIGHT) : HEIGHT;
    numName_label->setString(std::to_string(count));
    numName_label->setPosition({width - 37, height / 2});
    numName_label->setVisible(true);
}

void CommonTreeItemII::setSelect(bool selected) {
    select = selected;
    select_bg->setVisible(selected);
    unselect_bg->setVisible(!selected);
    // A record without a usable colour for this state leaves the text colour as it is.
    if (auto color = tree::recordColor(data[selected ? "select_color" : "unselect_color"]))
        name_label->setTextColor(*color);
    // Fired last, so listeners find the row already in its selected look. Selecting a selected row
    // fires it again.
    if (selected)
        services::GlobalEvent::getInstance().Fire(tree::kSelectedSecond,
                                                  {data, engine::Value(treeId)});
}

void CommonTreeItemII::remove() {
    removeAllChildren();
    removeFromParent();
}

}  // namespace common
