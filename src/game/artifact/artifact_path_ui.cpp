/*
 * Draws the star path of one artifact and the callout at its next star. showPath lays out circles
 * and lines for a career, and showData then fills those circles from the model's record, so the
 * layout has to come first. showData also stores the id, star and layer that tipsText reads later,
 * which is why a touched circle describes the artifact last given to showData. showAttrs carries
 * the callout and arrow to the next star and moves the shine through showEffect. These nodes are
 * built when first needed and dropped when there is nothing to point at.
 */
#include "game/artifact/artifact_path_ui.h"

#include <cmath>
#include <numbers>

#include "base/label_sizing.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/artifact_tables.h"
#include "config/attr_tables.h"
#include "config/config_color.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "game/artifact/artifact_helpers.h"
#include "game/artifact/artifact_model.h"

namespace game {

using common::PathTool;
using engine::Value;
using engine::Vec2;

namespace {

constexpr double kFont = 18;
constexpr int64_t kLayerColour = 5;
constexpr double kValueWidth = 300;
constexpr double kArrowRise = 38;
constexpr double kArrowBob = 10;
constexpr double kArrowTime = 0.5;
// Half a turn per kShineTime, so a full turn takes 0.5 seconds. The negative sign makes it
// counterclockwise, since node rotation runs clockwise.
constexpr double kShineTurn = -180;
constexpr double kShineTime = 0.25;
using artifact_helpers::kTipsDelay;
using artifact_helpers::kTipsFont;
// Below the circles, which are added without a z-order, so a line's ends stay hidden under them.
constexpr int kLineZ = -1;
constexpr const char* kTipsEnd = "<div fontcolor=#ffffff>\n\n消耗神器注灵石进行注能提升</div>";

using artifact_helpers::numText;

std::string attrLines(const Value& attrs) {
    std::string out;
    // An attribute is a pair read from index 1: p[1] is the key, p[2] the value. A missing number
    // reads as 0.
    for (const Value& p : attrs.elements())
        out += "<div fontcolor=#00ff00>\n" + config::attrNameOfKey(p[1].toText()).toText() + ": " +
               numText(p[2].toNumber(0)) + "</div>";
    return out;
}

}  // namespace

std::shared_ptr<ArtifactPathUI> ArtifactPathUI::create(std::vector<std::string> attr_vals,
                                                       std::vector<std::string> attr_vals_all) {
    return engine::Node::make<ArtifactPathUI>(std::move(attr_vals), std::move(attr_vals_all));
}

ArtifactPathUI::ArtifactPathUI(std::vector<std::string> vals, std::vector<std::string> all)
    : attr_vals(std::move(vals)), attr_vals_all(std::move(all)) {
    setName("path_ui");
}

std::string ArtifactPathUI::shortName(int64_t pos) const {
    return pos >= 1 && pos <= static_cast<int64_t>(attr_vals.size())
               ? attr_vals[static_cast<size_t>(pos - 1)]
               : "";
}

std::string ArtifactPathUI::fullName(int64_t pos) const {
    return pos >= 1 && pos <= static_cast<int64_t>(attr_vals_all.size())
               ? attr_vals_all[static_cast<size_t>(pos - 1)]
               : "";
}

ArtifactIcon* ArtifactPathUI::circleAt(int64_t pos) const {
    // Looks up with find because operator[] would insert a null circle, and the loops over circles
    // call through each pointer unchecked. The map keeps ownership of the returned pointer.
    const auto it = circles.find(pos);
    return it == circles.end() ? nullptr : it->second.get();
}

void ArtifactPathUI::showPath(int64_t career) {
    // Circles are kept and reused between calls. Hiding them first means that a path with fewer
    // places than the last one leaves no extra circles on view.
    for (auto& [pos, circle] : circles)
        circle->setVisible(false);
    const Value places = config::artifactPlacements(career);
    if (!places.isTable() || places.size() == 0) return;
    for (const auto& line : lines)
        common::doRemoveFromParent(line);
    lines.clear();
    // The circles are children of this node and hold the touch callbacks, so a shared pointer
    // captured there would form a cycle and keep the node alive.
    const std::weak_ptr<ArtifactPathUI> weak =
        std::static_pointer_cast<ArtifactPathUI>(shared_from_this());
    for (int64_t i = 1; i <= places.size(); ++i) {
        // The first use of a position inserts a null pointer, which the branch below fills through
        // this reference. Later calls find the circle and just give it a new place.
        auto& circle = circles[i];
        if (!circle) {
            const std::string name = shortName(i);
            circle = ArtifactIcon::create(name.empty() ? "GM" : name);
            circle->setName("circle_" + std::to_string(i));
            addChild(circle);
            circle->addTouchEventListener(
                [weak, i](engine::Widget* sender, engine::Widget::TouchEventType type) {
                    if (const auto self = weak.lock()) self->showTips(i, sender, type);
                });
        }
        circle->setVisible(true);
        circle->setConfig(places[i]);
        // Joins a circle to the one before it, so n places give n - 1 lines. Both circles have had
        // setConfig by now, and the line is drawn between the positions they hold after it.
        if (i > 1) showLine(circles[i - 1]->getPosition(), circle->getPosition());
    }
}

void ArtifactPathUI::showLine(const Vec2& from, const Vec2& to) {
    // The anchor at the middle of the left edge puts that end on the first circle, so stretching
    // and turning the image both happen around it.
    auto line = common::createSprite(PathTool::getArtifactRes("line"), from.x, from.y,
                                     shared_from_this(), Vec2{0, 0.5}, {}, kLineZ);
    line->setName("line");
    const double dx = to.x - from.x, dy = to.y - from.y;
    // From (0, 0) to (30, 40) the length is 50. An image 100 wide is then scaled by 0.5 and turned
    // by about -53 degrees.
    const double length = std::hypot(dx, dy);
    const double width = line->getContentSize().width;
    line->setScaleX(width > 0 ? length / width : 0);
    // Node rotation turns clockwise.
    line->setRotation(-std::atan2(dy, dx) * 180 / std::numbers::pi);
    lines.push_back(line);
}

void ArtifactPathUI::showData(int64_t id) {
    auto& model = ArtifactModel::getInstance();
    const ArtifactRecord* rec = model.getShenQiById(id);
    // An artifact without a record is treated as one with status 0, layer 0 and no stars. The
    // fields for tipsText are set before the early return so that tips work for it too.
    const ArtifactRecord own = rec ? *rec : ArtifactRecord{id, 0, 0, 0, 0};
    starId = id;
    star = own.star;
    starLv = own.lev;
    if (own.status == 0) {
        showAttrs(false, nullptr, {});
        for (auto& [pos, circle] : circles)
            circle->setIconData(0);
        return;
    }
    const auto step = model.nextStep(own);
    // Stars up to own.star are lit at the current layer and the rest are still at the one below.
    // With layer 3 and star 4, circles 1 to 4 get 3 and circle 5 onwards get 2.
    for (auto& [pos, circle] : circles)
        circle->setIconData(pos <= own.star ? own.lev : own.lev - 1);
    // The next position may have no circle, for example before showPath has run. The callout is
    // then taken away rather than left at an old star.
    if (const ArtifactIcon* at = circleAt(step.pos))
        showAttrs(true, at, {id, step.layer, step.pos, shortName(step.pos)});
    else
        showAttrs(false, nullptr, {});
}

void ArtifactPathUI::showEffect(bool show, const ArtifactIcon* circle) {
    if (!show || !circle) {
        common::doRemoveFromParent(shine);
        shine.reset();
        return;
    }
    // One shine sprite serves the whole path. It keeps turning while it is moved from circle to
    // circle.
    if (!shine) {
        shine = common::createSprite(PathTool::getArtifactRes("shine"), 0, 0, shared_from_this());
        shine->setName("shine");
        shine->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kShineTime, kShineTurn)));
    }
    shine->setPosition(circle->getPosition());
}

void ArtifactPathUI::showAttrs(bool show, const ArtifactIcon* circle, const Callout& data) {
    // Runs ahead of the early return so that the shine disappears together with the callout and
    // the arrow.
    showEffect(show, circle);
    if (!show || !circle) {
        // The leader and both labels are children of tips_node and leave with it. The pointers are
        // reset as well, since a non-null tips_node is what tells the next call that the parts are
        // already built.
        common::doRemoveFromParent(tips_node);
        common::doRemoveFromParent(arrow);
        tips_node.reset();
        leader.reset();
        layer_label.reset();
        value_label.reset();
        arrow.reset();
        arrowBase.reset();
        return;
    }
    if (!tips_node) {
        tips_node = engine::Node::make<engine::Node>();
        tips_node->setName("callout");
        addChild(tips_node);
        leader = common::createSprite(PathTool::getArtifactRes("no1"), 0, 0, tips_node, Vec2{1, 0});
        layer_label = common::createLabel(kFont, config::ConfigColor::color4(kLayerColour), {}, {},
                                          {}, "第1层", tips_node);
        layer_label->setName("layer");
        value_label = common::createRichLabel(kFont, 302, {0, 1}, {0, 0}, 0, 0, kValueWidth);
        value_label->setName("value");
        tips_node->addChild(value_label);
        arrow = common::createSprite(PathTool::getArtifactRes("arrow10"), 0, 0, shared_from_this());
        arrow->setName("arrow");
    }
    layer_label->setString("第" + std::to_string(data.layer) + "层");
    value_label->setString("<div>" + data.name + ":<div fontcolor=#00ff00>" +
                           numText(ArtifactModel::getShenQiStarVal(data.id, data.layer, data.pos)) +
                           "</div></div>");
    const Value& place = circle->getConfig();
    const double x = place["icon_x"].toNumber(0), y = place["icon_y"].toNumber(0);
    // Measured after the new text is set, because cases 2 and 3 right-align the text by its width.
    // A value 80 wide starts at 35 and ends at 115.
    const double valueWidth = value_label->getSize().width;
    // The place's "no" selects the side for the callout, with 1 used when it is absent. The leader
    // is anchored at its lower right corner, so unchanged it runs up to the left, mirrored up to
    // the right, and turned by 180 degrees down to the right.
    switch (place["no"].toInt(1)) {
        case 2:
            leader->setScaleX(-1);
            leader->setRotation(0);
            layer_label->setAnchorPoint({1, 0});
            layer_label->setPosition(115, 29);
            value_label->setPosition(115 - valueWidth, 22);
            tips_node->setPosition(x + 2, y + 17);
            break;
        case 3:
            leader->setScaleX(1);
            leader->setRotation(180);
            layer_label->setAnchorPoint({1, 0});
            layer_label->setPosition(115, -22);
            value_label->setPosition(115 - valueWidth, -28);
            tips_node->setPosition(x, y - 18);
            break;
        default:
            leader->setScaleX(1);
            leader->setRotation(0);
            layer_label->setAnchorPoint({0, 0});
            layer_label->setPosition(-115, 30);
            value_label->setPosition(-115, 22);
            tips_node->setPosition(x - 8, y + 14);
            break;
    }
    // A redraw over the same circle leaves the bob where it runs; another circle starts it there.
    const engine::Vec2 base{x, y + kArrowRise};
    if (arrowBase && arrowBase->x == base.x && arrowBase->y == base.y &&
        arrow->getNumberOfRunningActions() > 0)
        return;
    arrowBase = base;
    // The old bob must stop before the arrow is placed. MoveBy works relative to the current
    // position, so a leftover action would add its own movement to the new one.
    arrow->stopAllActions();
    arrow->setPosition(base);
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kArrowTime, {0, kArrowBob}),
                                  engine::MoveBy::create(kArrowTime, {0, -kArrowBob})})));
}

std::string ArtifactPathUI::tipsText(int64_t pos) const {
    // Uses the same rule as showData. With star 4 and layer 3, position 5 stands at layer 2; with
    // layer 1 it stands at 0 and gets the inactive text.
    const int64_t layer = pos <= star ? starLv : starLv - 1;
    if (layer <= 0) {
        return common::StringFormat(
            "<div fontcolor=##ffc602>{0}\n</div>"
            "<div fontcolor=##ff0000>未激活\n\n</div>"
            "<div fontcolor=#ffffff>消耗神器注灵石进行注能提升</div>",
            {Value(fullName(pos))});
    }
    std::string attrs = "<div fontcolor=#ffffff>\n当前星位属性：</div>" +
                        attrLines(ArtifactModel::getShenQiStarAttr(starId, layer, pos));
    const Value next = ArtifactModel::getShenQiStarAttr(starId, layer + 1, pos);
    // A layer without a successor has no next row, and the tip then leaves out the next-layer
    // section.
    if (next.isTable())
        attrs += "<div fontcolor=#ffffff>\n下一层星位属性：</div>" + attrLines(next);
    // The names and values go in after the format, so that no brace in them is read.
    const std::string head = common::StringFormat(
        "<div fontcolor=#ffc602>{0}\n</div><div fontcolor=#ffc602>等级：{1}级\n</div>"
        "<div fontcolor=#00ff00>已激活\n</div>",
        {Value(fullName(pos)), Value(layer)});
    return head + attrs + kTipsEnd;
}

void ArtifactPathUI::showTips(int64_t pos, engine::Widget* sender,
                              engine::Widget::TouchEventType type) {
    // Circles report each phase of a touch. The tip opens on release alone, at the point where the
    // finger was lifted.
    if (type != engine::Widget::TouchEventType::ENDED || !sender) return;
    common::CommonTipsManager::getInstance().showCommonTipsII(
        tipsText(pos), sender->getTouchEndPosition(), kTipsFont, kTipsDelay);
}

}  // namespace game
