/*
 * Places a layout's children and keeps the state of its background. Changes go through
 * requestDoLayout(), which marks the layout dirty and books one deferred pass; doLayout() clears
 * the mark and hands over to layoutLinear() or layoutRelative(). Both work out the lower-left
 * corner of a child's scaled box and leave it to placeBox() to turn that corner into a node
 * position. The parameters that steer them sit in a list keyed by child pointer, which is pruned
 * whenever the set of children changes. The background image is held by a renderer outside the
 * child list, so it takes no part in placement.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"

namespace engine {

namespace {

using RelativeAlign = RelativeLayoutParameter::RelativeAlign;
using LinearGravity = LinearLayoutParameter::LinearGravity;

// A child's box in the layout's space: what the layouts place. Scale counts, so a zoomed child
// takes the room it shows.
struct Box {
    double left = 0, bottom = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double top() const { return bottom + height; }
    double midX() const { return left + width / 2; }
    double midY() const { return bottom + height / 2; }
};

// A node that ignores its anchor is positioned by its lower-left corner, which is the same as an
// anchor of (0, 0). Returning that here lets boxOf() and placeBox() use one formula for both kinds
// of node.
Vec2 effectiveAnchor(const Node& child) {
    return child.isIgnoreAnchorPointForPosition() ? Vec2{} : child.getAnchorPoint();
}

// Each axis has its own scale: content of 100 x 50 with scales 2 and 1 gives 200 x 50.
Size boxSize(const Node& child) {
    const Size& s = child.getContentSize();
    return {s.width * child.getScaleX(), s.height * child.getScaleY()};
}

// The inverse of placeBox(). A 40 x 20 box with anchor (0.5, 0.5) at position (100, 80) has left
// 80 and bottom 70, so right() is 120 and top() is 90.
Box boxOf(const Node& child) {
    const Size s = boxSize(child);
    const Vec2 a = effectiveAnchor(child);
    const Vec2& p = child.getPosition();
    return {p.x - a.x * s.width, p.y - a.y * s.height, s.width, s.height};
}

// Moves the node so that its box, not its anchor point, starts at (left, bottom). For a 40 x 20
// box with anchor (0.5, 0.5), the corner (80, 70) becomes position (100, 80).
void placeBox(Node& child, double left, double bottom) {
    const Size s = boxSize(child);
    const Vec2 a = effectiveAnchor(child);
    child.setPosition(left + a.x * s.width, bottom + a.y * s.height);
}

const char* typeName(Layout::Type type) {
    switch (type) {
        case Layout::Type::ABSOLUTE:
            return "absolute";
        case Layout::Type::VERTICAL:
            return "vertical";
        case Layout::Type::HORIZONTAL:
            return "horizontal";
        case Layout::Type::RELATIVE:
            return "relative";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers that check
    // enum switches can point out a type added without a name.
    return "?";
}

std::string colorText(const Color3B& c) {
    return formatText("%d,%d,%d", c.r, c.g, c.b);
}

// Where a PARENT_* alignment puts the box; false for the other alignments.
bool alignInParent(RelativeAlign align, const Size& parent, const Size& s, const Margin& m,
                   double& left, double& bottom) {
    // The y axis points up, so the top edge is measured down from the parent's height. With a 200
    // x 100 parent, a 40 x 20 box and margins of 5, leftEdge is 5, rightEdge 155, topEdge 75 and
    // bottomEdge 5. The centred values, 80 and 40, take no margin into account.
    const double leftEdge = m.left;
    const double rightEdge = parent.width - s.width - m.right;
    const double centreX = (parent.width - s.width) / 2;
    const double topEdge = parent.height - s.height - m.top;
    const double bottomEdge = m.bottom;
    const double centreY = (parent.height - s.height) / 2;
    switch (align) {
        case RelativeAlign::PARENT_TOP_LEFT:
            left = leftEdge, bottom = topEdge;
            return true;
        case RelativeAlign::PARENT_TOP_CENTER_HORIZONTAL:
            left = centreX, bottom = topEdge;
            return true;
        case RelativeAlign::PARENT_TOP_RIGHT:
            left = rightEdge, bottom = topEdge;
            return true;
        case RelativeAlign::PARENT_LEFT_CENTER_VERTICAL:
            left = leftEdge, bottom = centreY;
            return true;
        case RelativeAlign::CENTER_IN_PARENT:
            left = centreX, bottom = centreY;
            return true;
        case RelativeAlign::PARENT_RIGHT_CENTER_VERTICAL:
            left = rightEdge, bottom = centreY;
            return true;
        case RelativeAlign::PARENT_LEFT_BOTTOM:
            left = leftEdge, bottom = bottomEdge;
            return true;
        case RelativeAlign::PARENT_BOTTOM_CENTER_HORIZONTAL:
            left = centreX, bottom = bottomEdge;
            return true;
        case RelativeAlign::PARENT_RIGHT_BOTTOM:
            left = rightEdge, bottom = bottomEdge;
            return true;
        // Leaves left and bottom untouched. layoutRelative() deals with NONE before it calls this,
        // so false tells it that the alignment is a LOCATION_* one.
        default:
            return false;
    }
}

// Where a LOCATION_* alignment puts the box beside the sibling's box.
void alignBeside(RelativeAlign align, const Box& sib, const Size& s, const Margin& m, double& left,
                 double& bottom) {
    // The margin that counts is the one on the side facing the sibling or its lined-up edge. For a
    // sibling at (100, 50) of 60 x 40, a 20 x 10 box and margins of 4: above is 94, below 36,
    // leftOf 76 and rightOf 164. Lined up, alignLeft is 104, alignRight 136, alignTop 76 and
    // alignBottom 54, while the centres, 120 and 65, ignore margins.
    const double above = sib.top() + m.bottom;
    const double below = sib.bottom - s.height - m.top;
    const double leftOf = sib.left - s.width - m.right;
    const double rightOf = sib.right() + m.left;
    const double alignLeft = sib.left + m.left;
    const double alignRight = sib.right() - s.width - m.right;
    const double alignCentreX = sib.midX() - s.width / 2;
    const double alignTop = sib.top() - s.height - m.top;
    const double alignBottom = sib.bottom + m.bottom;
    const double alignCentreY = sib.midY() - s.height / 2;
    switch (align) {
        case RelativeAlign::LOCATION_ABOVE_LEFTALIGN:
            left = alignLeft, bottom = above;
            break;
        case RelativeAlign::LOCATION_ABOVE_CENTER:
            left = alignCentreX, bottom = above;
            break;
        case RelativeAlign::LOCATION_ABOVE_RIGHTALIGN:
            left = alignRight, bottom = above;
            break;
        case RelativeAlign::LOCATION_LEFT_OF_TOPALIGN:
            left = leftOf, bottom = alignTop;
            break;
        case RelativeAlign::LOCATION_LEFT_OF_CENTER:
            left = leftOf, bottom = alignCentreY;
            break;
        case RelativeAlign::LOCATION_LEFT_OF_BOTTOMALIGN:
            left = leftOf, bottom = alignBottom;
            break;
        case RelativeAlign::LOCATION_RIGHT_OF_TOPALIGN:
            left = rightOf, bottom = alignTop;
            break;
        case RelativeAlign::LOCATION_RIGHT_OF_CENTER:
            left = rightOf, bottom = alignCentreY;
            break;
        case RelativeAlign::LOCATION_RIGHT_OF_BOTTOMALIGN:
            left = rightOf, bottom = alignBottom;
            break;
        case RelativeAlign::LOCATION_BELOW_LEFTALIGN:
            left = alignLeft, bottom = below;
            break;
        case RelativeAlign::LOCATION_BELOW_CENTER:
            left = alignCentreX, bottom = below;
            break;
        case RelativeAlign::LOCATION_BELOW_RIGHTALIGN:
            left = alignRight, bottom = below;
            break;
        default:
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------- parameters

std::shared_ptr<LinearLayoutParameter> LinearLayoutParameter::create() {
    return std::make_shared<LinearLayoutParameter>();
}

std::shared_ptr<LinearLayoutParameter> LinearLayoutParameter::create(const Margin& margin,
                                                                     LinearGravity gravity) {
    auto p = create();
    p->setMargin(margin);
    p->setGravity(gravity);
    return p;
}

std::shared_ptr<RelativeLayoutParameter> RelativeLayoutParameter::create() {
    return std::make_shared<RelativeLayoutParameter>();
}

// The relative names stay empty here. A LOCATION_* alignment also needs setRelativeToWidgetName()
// before the layout runs, or layoutRelative() finds no sibling and leaves the child where it is.
std::shared_ptr<RelativeLayoutParameter> RelativeLayoutParameter::create(const Margin& margin,
                                                                         RelativeAlign align) {
    auto p = create();
    p->setMargin(margin);
    p->setAlign(align);
    return p;
}

// ---------------------------------------------------------------- layout

std::shared_ptr<Layout> Layout::create() {
    return make<Layout>();
}

Layout::Layout() {
    setAnchorPoint(0, 0);
}

Layout::~Layout() {
    // Answers the retain() made in setBackGroundImage().
    dropBackGroundImage();
}

// Settings at their default add nothing, so a plain layout gives an empty string. A set-up one may
// give "bg=solid(255,0,0,128) clip layout=vertical". The gradient's vector and the clipping type
// are not part of the text.
std::string Layout::describe() const {
    std::string out;
    const auto add = [&out](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    if (colorType_ == BackGroundColorType::SOLID) {
        add(formatText("bg=solid(%s,%d)", colorText(color_).c_str(), colorOpacity_));
    } else if (colorType_ == BackGroundColorType::GRADIENT) {
        add(formatText("bg=gradient(%s->%s,%d)", colorText(startColor_).c_str(),
                       colorText(endColor_).c_str(), colorOpacity_));
    }
    // Tests the file name and not the renderer, so an image that failed to load still shows up,
    // marked as missing.
    if (!bgImageFile_.empty()) {
        add("image=" + bgImageFile_ + (hasBackGroundImage() ? "" : " (missing)"));
    }
    if (clipping_) add("clip");
    if (type_ != Type::ABSOLUTE) add(std::string("layout=") + typeName(type_));
    return out;
}

void Layout::setContentSize(const Size& size, SourceLocation where) {
    // Has to be compared before the base call, which stores the new size.
    const bool changed = size != getContentSize();
    Widget::setContentSize(size, where);
    if (!changed) return;
    // The background follows the new size at once; the children wait for the scheduled pass.
    fitBackGroundImage();
    requestDoLayout();
}

// ---- background

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    // Stores the colours without switching the type: the gradient counts as the background once
    // setBackGroundColorType() is given GRADIENT. The solid colour is a separate field and stays
    // as it was.
    startColor_ = start;
    endColor_ = end;
}

void Layout::setBackGroundImage(const std::string& path, TextureResType type) {
    if (path.empty()) {
        removeBackGroundImage();
        return;
    }
    // The renderer is made once and loaded again for later paths, so a pointer from
    // getBackGroundImageRenderer() survives a change of image but not a removal.
    if (!bgImage_) {
        bgImage_ = Scale9Sprite::create();
        bgImage_->retain();  // held by the layout, not a child
        bgImage_->setAnchorPoint(0, 0);
    }
    bgImageFile_ = path;
    bgImageType_ = type;
    // Insets given before the image are kept for it (the sprite checks they fit).
    if (type == TextureResType::PLIST) {
        bgImage_->initWithSpriteFrameName(path, bgCapInsets_);
    } else {
        bgImage_->initWithFile(path, bgCapInsets_);
    }
    // The flag may have been set before there was a renderer, so the kept value is applied here.
    bgImage_->setScale9Enabled(bgScale9_);
    // Has to come after the load: without a loaded image the fit does nothing.
    fitBackGroundImage();
}

// The nine-slice flag and the cap insets are kept and apply to the next image that is set.
void Layout::removeBackGroundImage() {
    dropBackGroundImage();
    bgImageFile_.clear();
    bgImageType_ = TextureResType::LOCAL;
}

// Gives up the renderer but leaves the file name and type alone; removeBackGroundImage() resets
// those as well.
void Layout::dropBackGroundImage() {
    releaseHeld(bgImage_);
}

// A renderer without an image is a normal state after a failed load, so both have to be checked.
bool Layout::hasBackGroundImage() const {
    return bgImage_ && bgImage_->hasImage();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    bgScale9_ = enabled;
    if (bgImage_) bgImage_->setScale9Enabled(enabled);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    bgCapInsets_ = insets;
    // Without a loaded image the insets are just stored, and setBackGroundImage() passes them on
    // with the next load.
    if (bgImage_ && bgImage_->hasImage()) bgImage_->setCapInsets(insets);
}

Size Layout::getBackGroundImageTextureSize() const {
    return hasBackGroundImage() ? bgImage_->getOriginalSize() : Size{};
}

void Layout::fitBackGroundImage() {
    // The image covers the whole layout, stretched whole or by its slices.
    if (hasBackGroundImage()) bgImage_->setPreferredSize(getContentSize());
}

// ---- layout of the children

void Layout::setLayoutType(Type type) {
    if (type == type_) return;
    type_ = type;
    // Has to follow the assignment, because placesChildren() reads type_. A change to ABSOLUTE
    // therefore requests no pass, and the children stay where the old type put them.
    requestDoLayout();
}

void Layout::requestDoLayout() {
    if (!placesChildren()) return;
    // Set even when no pass can be booked now. A layout outside the scene keeps the mark until
    // onEnter() acts on it.
    dirty_ = true;
    scheduleLayout();
}

void Layout::forceDoLayout() {
    // Calls the virtual doLayout(), so derived containers run their own pass. A pass already
    // booked stays booked, but finds dirty_ false and does nothing, unless something changed in
    // between.
    doLayout();
}

void Layout::scheduleLayout() {
    // At most one pass is pending, so ten changes within a frame cost one layout. A released or
    // non-running layout books nothing.
    if (layoutScheduled_ || isReleased() || !isRunning()) return;
    layoutScheduled_ = true;
    layoutSchedule_ = scheduleOnce(
        [this](double) {
            // Cleared before the layout runs, so a change made by a child's hook during the pass
            // can book another one.
            layoutScheduled_ = false;
            layoutSchedule_ = 0;
            if (dirty_) doLayout();
        },
        0);
    // An id of 0 is taken as "not booked". Without this reset the flag would stay set and block
    // later requests.
    if (layoutSchedule_ == 0) layoutScheduled_ = false;
}

void Layout::onEnter() {
    Widget::onEnter();
    // Built while outside the scene: its children stand where they belong from the first frame.
    if (dirty_) doLayout();
}

// dirty_ is left as it is, so a pass that was still pending is made up for in the next onEnter().
void Layout::cleanup() {
    Widget::cleanup();
    // Cleanup dropped the node's callbacks, the pending layout among them.
    layoutScheduled_ = false;
    layoutSchedule_ = 0;
}

void Layout::onRelease() {
    Widget::onRelease();
    parameters_.clear();
    dropBackGroundImage();
}

void Layout::setLayoutParameter(const NodePtr& child, LayoutParameterPtr parameter) {
    if (!child || child->getParent() != this) {
        logError("Layout: a layout parameter for a %s that is not a child of this layout",
                 child ? child->kind() : "missing node");
        return;
    }
    // There is at most one entry per child: an existing one gets the new parameter, and a null
    // parameter erases it. The child has to be added to the layout before its parameter can be
    // set.
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const auto& e) { return e.first == child.get(); });
    if (!parameter) {
        if (it != parameters_.end()) parameters_.erase(it);
    } else if (it != parameters_.end()) {
        it->second = std::move(parameter);
    } else {
        parameters_.emplace_back(child.get(), std::move(parameter));
    }
    requestDoLayout();
}

// Compares addresses without following them, so a null or foreign node simply gives nullptr. The
// result is shared with the layout, so editing it changes the stored parameter.
LayoutParameterPtr Layout::getLayoutParameter(const Node* child) const {
    for (const auto& [node, parameter] : parameters_) {
        if (node == child) return parameter;
    }
    return nullptr;
}

void Layout::onChildrenChanged() {
    Widget::onChildrenChanged();
    // A child that left takes its parameter with it, so a node made later at the same address
    // never inherits it.
    if (!parameters_.empty()) {
        const auto& children = getChildren();
        // The stored pointers are compared, not followed, so an entry whose node is already gone
        // can still be erased.
        std::erase_if(parameters_, [&children](const auto& e) {
            return std::none_of(children.begin(), children.end(),
                                [&e](const NodePtr& c) { return c.get() == e.first; });
        });
    }
    requestDoLayout();
}

void Layout::doLayout() {
    // Cleared before placing, so that a change requested by a hook during the pass marks the
    // layout dirty again instead of being wiped at the end.
    dirty_ = false;
    switch (type_) {
        case Type::ABSOLUTE:
            break;
        case Type::VERTICAL:
            layoutLinear(true);
            break;
        case Type::HORIZONTAL:
            layoutLinear(false);
            break;
        case Type::RELATIVE:
            layoutRelative();
            break;
    }
}

// Walks the children with a cursor that marks the edge where free space begins. In a vertical
// layout 300 high, children of 50 and 30 with top and bottom margins of 10 get bottoms of 240 and
// 190: neighbouring margins add up to a gap of 20. Nothing wraps or shrinks, so children that do
// not fit run past the edge.
void Layout::layoutLinear(bool vertical) {
    const Size area = getContentSize();
    double cursor = vertical ? area.height : 0;  // top edge left free, or left edge
    // Copy: a child's position hook must not invalidate the walk.
    const NodeList children = getChildren();
    for (const auto& child : children) {
        // A parameter of another kind makes the cast give null, and the child is then placed with
        // zero margins and no gravity.
        const auto linear =
            std::dynamic_pointer_cast<LinearLayoutParameter>(getLayoutParameter(child.get()));
        const Margin m = linear ? linear->getMargin() : Margin{};
        const LinearGravity g = linear ? linear->getGravity() : LinearGravity::NONE;
        const Size s = boxSize(*child);
        double left = 0, bottom = 0;
        if (vertical) {
            bottom = cursor - m.top - s.height;
            switch (g) {
                case LinearGravity::RIGHT:
                    left = area.width - s.width - m.right;
                    break;
                case LinearGravity::CENTER_HORIZONTAL:
                    left = (area.width - s.width) / 2;
                    break;
                // Also takes the gravities meant for a horizontal layout: TOP here acts as LEFT.
                default:
                    left = m.left;
                    break;
            }
            cursor = bottom - m.bottom;
        } else {
            // Widths of 50 and 30 with left and right margins of 5 give lefts of 5 and 65, and the
            // cursor ends at 100.
            left = cursor + m.left;
            switch (g) {
                case LinearGravity::BOTTOM:
                    bottom = m.bottom;
                    break;
                case LinearGravity::CENTER_VERTICAL:
                    bottom = (area.height - s.height) / 2;
                    break;
                default:
                    bottom = area.height - s.height - m.top;
                    break;
            }
            cursor = left + s.width + m.right;
        }
        placeBox(*child, left, bottom);
    }
}

// Settles children in passes, since a child can stand beside a sibling that comes later in the
// list. If A stands beside B, B beside C, and C against the parent, the order A, B, C takes three
// passes to place C, B and A, and a fourth that changes nothing and ends the loop. The order C, B,
// A needs one placing pass.
void Layout::layoutRelative() {
    const Size area = getContentSize();
    struct Entry {
        NodePtr child;
        std::shared_ptr<RelativeLayoutParameter> parameter;
        // Means settled, not moved: children left where they were are marked too, so that siblings
        // waiting for them can go ahead.
        bool placed = false;
    };
    std::vector<Entry> entries;
    for (const auto& child : getChildren()) {
        auto p =
            std::dynamic_pointer_cast<RelativeLayoutParameter>(getLayoutParameter(child.get()));
        entries.push_back({child, std::move(p), false});
    }
    // With duplicate names the first child in the list wins, and an empty name matches nothing.
    // The returned pointer stays valid because entries no longer grows.
    const auto findNamed = [&entries](const std::string& name) -> Entry* {
        if (name.empty()) return nullptr;
        for (auto& e : entries) {
            if (e.parameter && e.parameter->getRelativeName() == name) return &e;
        }
        return nullptr;
    };

    // Children placed beside a sibling wait for it; each pass places at least one or stops.
    bool progress = true;
    while (progress) {
        progress = false;
        for (auto& e : entries) {
            if (e.placed) continue;
            // A missing parameter counts as NONE, so the branches below that deal with other
            // alignments can use e.parameter without a check.
            const RelativeAlign align = e.parameter ? e.parameter->getAlign() : RelativeAlign::NONE;
            const Margin m = e.parameter ? e.parameter->getMargin() : Margin{};
            const Size s = boxSize(*e.child);
            double left = 0, bottom = 0;
            if (align == RelativeAlign::NONE) {
                e.placed = true;  // stays where it was put
            } else if (alignInParent(align, area, s, m, left, bottom)) {
                placeBox(*e.child, left, bottom);
                e.placed = true;
            } else {
                const Entry* sibling = findNamed(e.parameter->getRelativeToWidgetName());
                // A child that names itself is treated like one with an unknown name. It is
                // settled where it stands, so the error is logged once per layout and children
                // beside it still get placed.
                if (sibling == nullptr || sibling == &e) {
                    logError("Layout: no sibling named '%s' to place a %s beside",
                             e.parameter->getRelativeToWidgetName().c_str(), e.child->kind());
                    e.placed = true;
                } else if (sibling->placed) {
                    // The box is read from the sibling's current position, which is why the
                    // sibling has to be settled first.
                    alignBeside(align, boxOf(*sibling->child), s, m, left, bottom);
                    placeBox(*e.child, left, bottom);
                    e.placed = true;
                } else {
                    // Skips the progress mark below; otherwise two children waiting for each other
                    // would keep the loop running forever.
                    continue;
                }
            }
            progress = true;
        }
    }
    // What is left waits in a ring, such as A beside B and B beside A, or waits for a member of
    // one. These entries have a LOCATION_* alignment, so their parameter is not null.
    for (const auto& e : entries) {
        if (!e.placed) {
            logError("Layout: '%s' is placed beside siblings that wait for it in turn; left as is",
                     e.parameter->getRelativeName().c_str());
        }
    }
}

}  // namespace engine
