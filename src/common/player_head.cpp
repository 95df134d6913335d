/*
 * Builds a player's head as a small tree of nodes laid out from one size, vSize. Creation fixes
 * that size and adds the picture node and, unless it is declined, the frame; the other parts are
 * added by their own setters when first needed. Those setters keep the node they made and update
 * it on later calls, so placement arguments mostly matter the first time. Changing vSize later
 * does not move parts that already exist.
 */
#include "common/player_head.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/place_check.h"

namespace common {

namespace {

constexpr int64_t kHeadLabelIndex = 303;
constexpr int64_t kOutlineIndex = 305;

}  // namespace

std::shared_ptr<PlayerHead> PlayerHead::create(std::optional<engine::Size> size,
                                               std::optional<std::string> frame,
                                               engine::SourceLocation made) {
    // The node must be owned by a shared_ptr before build runs, because build hands
    // shared_from_this() to the node factories.
    auto head = engine::Node::make<PlayerHead>();
    head->build(size, std::move(frame));
    engine::PlaceCheck::watch(head, made);
    return head;
}

void PlayerHead::build(std::optional<engine::Size> size, std::optional<std::string> frame) {
    // The size has to be settled first, since the icon and the frame below are centred from vSize.
    if (size) vSize = *size;
    setContentSize(vSize);
    icon = createSprite("", vSize.width / 2, vSize.height / 2, shared_from_this(),
                        engine::Vec2{0.5, 0.5});
    const std::string image = frame ? *frame : PathTool::getBgRes(kDefaultFrame);
    if (!frame || !frame->empty()) showBg(image);
}

// The first call makes the frame, nine-sliced when a size is given; later calls swap the texture
// and ignore `size`.
void PlayerHead::showBg(const std::string& image, std::optional<engine::Size> size) {
    if (headbg) {
        loadSpriteTexture(headbg, image);
        return;
    }
    if (size) {
        auto nine = createScale9Sprite(image);
        nine->setContentSize(*size);
        headbg = nine;
    } else {
        headbg = createSpriteII(image);
    }
    headbg->setAnchorPoint(0.5, 0.5);
    headbg->setPosition(vSize.width / 2, vSize.height / 2);
    // Order -1 sorts the frame below children added at 0 or above.
    addChild(headbg, -1);
}

void PlayerHead::setHeadRes(const std::string& path, double scale, double baseWidth) {
    // The picture node is replaced, not retextured, so a pointer to the old icon taken earlier no
    // longer belongs to this head.
    if (icon) icon->removeFromParent();
    icon = createSprite(path, vSize.width / 2, vSize.height / 2, shared_from_this(),
                        engine::Vec2{0.5, 0.5});
    const double width = icon->getContentSize().width;
    // An empty picture has no width to scale by.
    if (width > 0) icon->setScale(baseWidth / width * scale);
    res = path;
}

void PlayerHead::setLev(const std::string& text) {
    if (!levBg) {
        // Anchored at its lower right corner, the badge grows up and to the left. The label's
        // parent is the head, not the badge, so the badge's scale of 1.2 does not enlarge the
        // text.
        levBg = createSprite(PathTool::getBgRes("lev_bg"), vSize.width - 5, 5, shared_from_this(),
                             engine::Vec2{1, 0}, {}, 1);
        levBg->setScale(1.2);
        txtLev = createLabel2(17, kHeadLabelIndex, kOutlineIndex, vSize.width - 8, 4, "",
                              shared_from_this(), 1);
        txtLev->setAnchorPoint(engine::Vec2{1, 0});
        txtLev->setLocalZOrder(1);
    }
    txtLev->setString(text);
}

void PlayerHead::setName(const std::string& text, std::optional<engine::Color4B> colour,
                         double fontSize, std::optional<double> width, double dy) {
    if (!txtName) {
        nameBg = createScale9Sprite(PathTool::getCommonRes("text_back"));
        nameBg->setContentSize({83, 21});
        nameBg->setAnchorPoint(0.5, 0);
        // The plate's bottom edge lies 8 below the head's own when dy is 0. The label is a child
        // of the plate, so its position is measured inside the 83 x 21 area.
        nameBg->setPosition(vSize.width / 2, -8 + dy);
        addChild(nameBg, 1);
        const engine::Color4B c =
            colour ? *colour : config::ConfigColor::labelColor(kHeadLabelIndex);
        txtName = createLabel(fontSize, c, config::ConfigColor::color4(kOutlineIndex), 83.0 / 2,
                              21.0 / 2 - 1, "", nameBg, 1, {0.5, 0.5});
        if (width) {
            txtName->setDimensions(*width, 0);
            txtName->setHorizontalAlignment(engine::TextHAlignment::CENTER);
        }
    }
    txtName->setString(text);
}

void PlayerHead::showHeadwear(int64_t id, double scale, double dx, double dy, int z) {
    if (id <= 0) {
        if (wearHead) wearHead->removeFromParent();
        wearHead.reset();
        // Clearing wearRes along with the node lets the same id load its picture again on a new
        // sprite; otherwise the path comparison below would skip it.
        wearRes.clear();
        return;
    }
    const std::string path = PathTool::getHeadRes(std::to_string(id));
    if (!wearHead) {
        wearHead =
            createSprite("", vSize.width / 2 + dx, dy, shared_from_this(), engine::Vec2{0.5, 0});
    }
    wearHead->setPosition(vSize.width / 2 + dx, dy);
    // Position follows each call, but scale and order are applied together with a changed picture.
    if (path != wearRes) {
        loadSpriteTexture(wearHead, path);
        wearHead->setScale(scale);
        wearHead->setLocalZOrder(z);
        wearRes = path;
    }
}

void PlayerHead::showLeftIcon(bool show, const std::string& image) {
    if (!show) {
        // The icon is hidden rather than removed, so showing it again reuses the node and the
        // image given when it was made.
        if (leader_icon) leader_icon->setVisible(false);
        return;
    }
    if (!leader_icon) {
        leader_icon =
            createSprite(image, 0, vSize.height, shared_from_this(), engine::Vec2{0, 1}, {}, 10);
    }
    leader_icon->setVisible(true);
}

}  // namespace common
