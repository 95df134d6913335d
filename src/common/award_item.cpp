/*
 * Draws a reward cell and keeps it reusable for another id. New() creates the cell and build() its
 * fixed parts; setData() then looks the id up, picks frame, icon and decorations by the kind of
 * goods, and ends with the count and the mark. Touch handlers read bid and num when the touch
 * comes, so they follow the latest data. Decorations are placed from width and height as they
 * stand at that moment, so a cell of another size should get setContentSize() first. setData()
 * loads the frame and sets the icon's scale anew, so calls that restyle them, such as
 * useRoundQualityBg(), belong after it.
 */
#include "common/award_item.h"

#include <cmath>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_goods_type.h"
#include "common/item_cell_consts.h"
#include "common/item_cell_parts.h"
#include "common/module_helpers.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_interval.h"
#include "engine/core/cell_check.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/place_check.h"

namespace common {

using engine::Value;
namespace kinds = CommonGoodsType;

namespace {

// Above the mask (2) and the corner tag (21), so a raised count is covered by neither.
constexpr int kRaisedCountZ = 22;
using item_cell_consts::kDefaultEffect;

using module_helpers::optInt;

// An empty path leaves the present texture in place: a reused cell goes on showing its last
// picture there.
void load(const std::shared_ptr<engine::Sprite>& sprite, const std::string& path) {
    if (path.empty()) return;
    loadSpriteTexture(sprite, path, engine::TextureResType::LOCAL);
}

}  // namespace

std::shared_ptr<AwardItem> AwardItem::New(const engine::NodePtr& parent,
                                          const std::string& frameImage,
                                          engine::SourceLocation made) {
    // build() calls shared_from_this(), which works only once a shared_ptr owns the cell, so it
    // can't run in the constructor. bg_asset is set first because build() reads it for the frame.
    auto cell = std::make_shared<AwardItem>();
    cell->bg_asset = frameImage;
    cell->build(parent, made);
    return cell;
}

void AwardItem::build(const engine::NodePtr& parent, engine::SourceLocation made) {
    root = engine::Layout::create();
    root->setContentSize({width, height});
    root->setAnchorPoint(0, 0);
    // Registers the root under the creating call; setPosition() and setAnchorPoint() later tell
    // the same check that the cell was placed.
    engine::PlaceCheck::watch(root, made);
    root->setTouchEnabled(true);
    const double cx = width / 2;
    const double cy = height / 2;
    // bg_asset serves only this first frame: setData() and setCustomData() load their own over it.
    // Frame and icon share order -1, below the parts added at the default order, and the icon
    // comes second so that it draws over the frame.
    frame = createSprite(bg_asset.empty() ? PathTool::getBgRes("qualitycell1") : bg_asset, cx, cy,
                         root, engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL, -1);
    icon =
        createSprite("", cx, cy, root, engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL, -1);
    selected_bg = createSprite(PathTool::getBgRes("cell_select2"), cx, cy, root,
                               engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL);
    selected_bg->setVisible(false);
    // Anchored at its lower right corner, so a longer count grows to the left: in a cell 74 wide
    // the text ends at x = 64.
    num_label =
        createLabel(16, config::ConfigColor::labelColor(302), config::ConfigColor::labelColor(6),
                    width - 10, 5, "", nullptr, 1, {1, 0});
    root->addChild(num_label);
    // Anchored at its top edge, 2 below the cell, so the name hangs under it. It stays hidden
    // until setName().
    name_label =
        createLabel(16, config::ConfigColor::labelColor(302), {}, cx, -2, "", nullptr, 2, {0.5, 1});
    name_label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    name_label->setVisible(false);
    root->addChild(name_label);
    if (engine::isLive(parent)) parent->addChild(root);
    keepAliveWith(root, shared_from_this());
}

// Overwrites the mask pointer without taking an earlier sprite off the root, so removeTFCardMask()
// must have run before, as it does in setData().
void AwardItem::makeMask(const std::string& image) {
    mask = createSprite(image, width / 2, height / 2, root, engine::Vec2{0.5, 0.5},
                        engine::TextureResType::LOCAL, 2);
}

void AwardItem::raiseCount() {
    num_label->setLocalZOrder(kRaisedCountZ);
}

// The small icon is kept between ids. Kinds that have none hide it here, while fate stones and
// plain items go through showSmallIcon() instead.
void AwardItem::hideSmallIcon() {
    if (small_icon) small_icon->setVisible(false);
}

bool AwardItem::canShow(int64_t id, std::string_view list) {
    if (id > 0 &&
        (config::ItemTable::get(id).isTable() || !config::EnumsTables::assetKey(id).empty()))
        return true;
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    engine::logError("%.*s: an entry of id %lld names no item nor asset, skipped",
                     static_cast<int>(list.size()), list.data(), static_cast<long long>(id));
    return false;
}

// A bad id is reported but doesn't end the call: bid and num take the new values, the old mask and
// effect go, and count and mark are still written. Only the lookup branches, which load pictures
// and set name and pz_color, are passed over.
void AwardItem::setData(int64_t id, std::optional<int64_t> count, const std::string& frameImage,
                        engine::SourceLocation where) {
    if (id <= 0) engine::CellCheck::report(*root, where, "an id of " + std::to_string(id));
    bid = id;
    num = count;
    const Value row = config::ItemTable::get(id);
    // A fate stone may have turned the icon, and the next item must not inherit the angle.
    icon->setRotation(0);
    removeTFCardMask();
    removeItemEffect();

    // The item row wins: an asset code is looked up only for an id without one.
    const std::string assetKey = row.isNil() ? config::EnumsTables::assetKey(id) : "";
    // Neither an item nor an asset: the cell keeps what it showed, which is not this id.
    if (id > 0 && row.isNil() && assetKey.empty())
        engine::CellCheck::report(*root, where,
                                  "an id of " + std::to_string(id) +
                                      " that names no row of the item tables nor an asset");
    if (!assetKey.empty()) {
        icon->setScale(0.7);
        load(icon, PathTool::getCommonRes(assetKey));
        load(frame, frameImage.empty()
                        ? PathTool::getBgRes("qualitycell" + std::to_string(getCostQuality(id)))
                        : frameImage);
        name = config::EnumsTables::assetName(id);
        // The frame follows getCostQuality(), but an asset's text colour is that of quality 1
        // whatever its frame.
        pz_color = config::ConfigColor::qualityColorStr(1);
        hideSmallIcon();
    } else if (!row.isNil()) {
        // Lasts only for plain items; the four special kinds below each set a scale of their own.
        icon->setScale(kinds::isYuanShenGoods(id) ? 0.55 : 1);
        name = row["name"].toText();
        const int64_t quality = row["quality"].toInt(1);
        pz_color = config::ConfigColor::qualityColorStr(quality);
        const std::string res = row["item_res"].toText();
        const std::string rowImage = res.empty() ? std::string() : PathTool::getItemRes(res);
        // The caller's frame image wins over the quality. Soul stars and fate stones don't use
        // this helper, so for them frameImage has no effect.
        const auto itemFrame = [&](int64_t q) {
            return frameImage.empty() ? PathTool::getItemRes("qualitycell" + std::to_string(q))
                                      : frameImage;
        };
        const Value& cliExt = row["cli_ext"];
        if (kinds::isTransformCard(id)) {
            hideSmallIcon();
            icon->setScale(0.55);
            const Value& card = base::Config::get("CardCfg")[id];
            if (!card.isNil()) {
                // Card levels are one below the frame numbers: lev 2 takes qualitycell3.
                load(frame, itemFrame(card["lev"].toInt() + 1));
                load(icon,
                     base::FeatureLinks::call("TFCardModel.getItemHeadRes", {Value(id)}).toText());
                makeMask(
                    base::FeatureLinks::call("TFCardModel.getItemFillRes", {Value(id)}).toText());
            }
            raiseCount();
        } else if (kinds::isFetterGoods(id)) {
            hideSmallIcon();
            icon->setScale(0.6);
            load(icon, rowImage);
            load(frame, itemFrame(quality));
            makeMask(PathTool::getItemRes("type_" + row["type"].toText()));
            raiseCount();
        } else if (kinds::isSoulStarGoods(id)) {
            hideSmallIcon();
            icon->setScale(0.88);
            load(icon, rowImage);
            // The quality is computed by the linked feature, not read from the row. An answer that
            // is no number gives soulstar_quality1.
            const Value q = base::FeatureLinks::call("SoulStarCalCulate.getQualityValue", {row});
            load(frame, PathTool::getSoulStarRes("soulstar_quality" +
                                                 std::to_string(q.isNumber() ? q.toInt() : 1)));
            raiseCount();
            showCliExtEffect(cliExt["showEffect"]);
        } else if (kinds::isFateStoneGoods(id)) {
            icon->setScale(0.8);
            if (!config::destinyItem(id).isNil()) icon->setRotation(config::stoneIconRotation(id));
            // A bare row has no extension numbers: quality 1.
            load(frame, PathTool::getItemRes("qualitycell1"));
            const std::string pic = config::stoneIcon(config::stonePlacementSlot(id), 0);
            if (!pic.empty()) load(icon, PathTool::getFateStoneRes(pic));
            // The placement is an offset from the cell's centre: x = 10 in a cell 74 wide puts the
            // suit icon at 47.
            const auto place = config::suitIconPlacement(2, config::stonePlacementSlot(id));
            const std::string suit = config::stoneSuitIcon(id);
            showSmallIcon(Value(),
                          Placement{suit.empty() ? "" : PathTool::getFateStoneRes(suit), place.zoom,
                                    width / 2 + place.x, height / 2 + place.y});
        } else {
            load(icon, rowImage);
            load(frame, itemFrame(quality));
            showSmallIcon(cliExt["showSmallIcon"]);
            setFateStoneStarLev(optInt(cliExt["showStarNumIcon"][1]));
        }
    }

    // No count, 0 and 1 all leave the label empty; from 2 on the formatted amount is shown.
    num_label->setString(count && *count != 0 && *count != 1 ? MoneyTool::GetMoneyString(*count)
                                                             : "");

    // Runs for each id, so that a reused cell's mark follows the new item; without a mark text,
    // show is false.
    const auto markText = itemMarkText(id, row);
    showMark(markText.has_value(), "", markText.value_or(""));
}

// Shows a picture that belongs to no id: bid and name stay as they were, so on a fresh cell a
// callback gets bid 0.
void AwardItem::setCustomData(const std::string& iconImage, std::optional<int64_t> count,
                              engine::SourceLocation where) {
    // An icon looked up for an id that names no item comes as "": the cell would show a frame.
    if (iconImage.empty()) engine::CellCheck::report(*root, where, "an empty icon image");
    icon->setScale(0.7);
    load(icon, iconImage);
    load(frame, PathTool::getBgRes("qualitycell1"));
    num = count;
    num_label->setString(count && *count != 0 && *count != 1 ? MoneyTool::GetMoneyString(*count)
                                                             : "");
    pz_color = config::ConfigColor::qualityColorStr(1);
}

// Writes the label only. num keeps its value, so callbacks still get the count of the last
// setData() or setCustomData(). Unlike there, 0 and 1 are not blanked.
void AwardItem::setLabel(const Value& value) {
    num_label->setString(value.isNumber() ? MoneyTool::GetMoneyString(value) : value.toText());
}

void AwardItem::setNumLabelColor(const engine::Color4B& color) {
    num_label->setTextColor(color);
}

void AwardItem::setNumScale(double scale) {
    num_label->setScale(scale);
}

// A width or colour left out keeps the one set before. The text goes to the label alone; the name
// field still holds the looked-up name.
void AwardItem::setName(const std::string& text, std::optional<double> wrapWidth,
                        std::optional<engine::Color4B> color) {
    if (wrapWidth) name_label->setDimensions(*wrapWidth, 0);
    if (color) name_label->setTextColor(*color);
    name_label->setString(text);
    name_label->setVisible(true);
}

void AwardItem::setSelected(bool selected) {
    if (engine::isLive(selected_bg)) selected_bg->setVisible(selected);
}

// The cell is locked for the length of fn, so fn may drop the cell it was called for.
void AwardItem::addCallBack(Callback fn, TouchType kind) {
    root->setTouchEnabled(true);
    const std::weak_ptr<AwardItem> weak = weak_from_this();
    root->addTouchEventListener([weak, fn = std::move(fn), kind](engine::Widget*, TouchType type) {
        if (type != kind || !fn) return;
        if (auto self = weak.lock()) fn(self->bid, self->num, *self);
    });
}

void AwardItem::addDefaultTip(bool atTouch) {
    root->setTouchEnabled(true);
    const std::weak_ptr<AwardItem> weak = weak_from_this();
    root->addTouchEventListener([weak, atTouch](engine::Widget* sender, TouchType type) {
        if (type != TouchType::ENDED) return;
        auto self = weak.lock();
        if (!self) return;
        if (config::ItemTable::hasRow(self->bid)) {
            std::optional<engine::Vec2> point;
            if (atTouch) point = sender->getTouchBeganPosition();
            TipsHelp::showGoodsTips(self->bid, point, sender);
            // The tip must be open first, since the durability is passed to the tips object that
            // showGoodsTips() brings up.
            if (kinds::isRoleEquip(self->bid)) {
                const Value tips = TipsHelp::tips();
                if (!tips.isNil()) {
                    base::FeatureLinks::call("GoodsTips.updateDurable",
                                             {tips, config::ItemTable::get(self->bid)["durable"]});
                }
            }
        } else {
            TipsHelp::showAssetsTips(self->bid);
        }
    });
}

// Without offsets the mark of a 74 x 74 cell is placed at (27, 46).
void AwardItem::showMark(bool show, const std::string& image, const std::string& text,
                         std::optional<double> fontSize, std::optional<int64_t> colorIndex,
                         std::optional<double> rotation, double dx, double dy) {
    drawMark(mark, mark_text, root, width / 2 - 10 + dx, height / 2 + 9 + dy, 20, show, image, text,
             fontSize, colorIndex, rotation);
}

void AwardItem::addItemTag(const std::string& image, std::optional<double> x,
                           std::optional<double> y) {
    if (image.empty()) {
        if (tag) tag->setVisible(false);
        return;
    }
    if (!tag) {
        // Both coordinates are needed: with just one, the tag goes to the default place, (26, 51)
        // in a cell 74 high. They count only when the tag is made; later calls change its image,
        // not its position.
        const bool placed = x && y;
        tag = createSprite("", placed ? *x : 26, placed ? *y : height - 23, root,
                           engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL, 21);
    }
    load(tag, image);
    tag->setVisible(true);
}

void AwardItem::addItemTag2(const std::string& image, std::optional<double> x,
                            std::optional<double> y, const std::string& text) {
    // Taken before addItemTag() can create the tag, so that the 0.7 scale goes only to a tag made
    // by this call.
    const bool made = static_cast<bool>(tag);
    addItemTag(image, x, y);
    if (!tag || image.empty()) return;
    if (!made) tag->setScale(0.7);
    if (!text.empty()) {
        tag_text = createLabel(13, config::ConfigColor::labelColor(302), {}, 2, 18, text, nullptr,
                               2, {0, 0.5});
        tag_text->setRotation(-45);
        // As a child of the tag, the text is scaled and hidden with it, and its position is in the
        // tag's own coordinates.
        tag->addChild(tag_text);
    }
}

// Centres the text 5 above the frame's upper edge, as a child of the frame, so setBgVisible(false)
// hides it too. A second call adds another label beside the first in title_names.
void AwardItem::addTitleName(const std::string& text) {
    if (text.empty()) return;
    const engine::Size size = frame->getContentSize();
    auto label = createLabel(16, config::ConfigColor::labelColor(310), {}, size.width / 2,
                             size.height + 5, text, nullptr, 2, {0.5, 0});
    frame->addChild(label);
    title_names.push_back(label);
}

void AwardItem::showSmallIcon(const Value& spec, const std::optional<Placement>& placement) {
    drawSmallIcon(small_icon, root, -1, width, spec, placement);
}

void AwardItem::setFateStoneStarLev(std::optional<int64_t> count) {
    drawStarRow(stars, root, width, count);
}

// One effect at a time: the old one goes before the new is asked for. The completion runs onDone
// first and then lets go of the node. If the feature returns no live node, effect stays null. A
// node that already has a parent is left there, otherwise it joins the root at order z.
void AwardItem::addItemEffect(const std::string& effectName, bool loop,
                              std::function<void()> onDone, int z, double dx, double dy) {
    removeItemEffect();
    const std::weak_ptr<AwardItem> weak = weak_from_this();
    auto done = std::make_shared<std::function<void()>>([weak, onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (auto self = weak.lock()) self->effect.reset();
    });
    const Value node = base::FeatureLinks::call(
        "AchieveCtrl.startAnimate",
        {Value(effectName.empty() ? std::string(kDefaultEffect) : effectName), Value::object(done),
         Value(width / 2 + dx), Value(height / 2 + dy), Value(!loop)});
    auto made = node.toObject<engine::Node>();
    if (!engine::isLive(made)) return;
    effect = made;
    if (!made->getParent()) root->addChild(made, z);
}

// The effect's name is entry 1 of the table, and it loops. Anything else, nil included, removes
// the running effect.
void AwardItem::showCliExtEffect(const Value& spec) {
    if (spec.isTable() && spec[1].isText()) {
        addItemEffect(spec[1].toText(), true);
    } else {
        removeItemEffect();
    }
}

void AwardItem::setEffectScale(double scale) {
    if (engine::isLive(effect)) effect->setScale(scale);
}

void AwardItem::removeItemEffect() {
    if (engine::isLive(effect) && effect->getParent()) effect->removeFromParent();
    effect.reset();
}

// Clears whatever makeMask() made, for fetter goods as well as for transform cards.
void AwardItem::removeTFCardMask() {
    if (engine::isLive(mask)) mask->removeFromParent();
    mask.reset();
}

void AwardItem::useRoundQualityBg(double iconScale) {
    if (bid == 0) return;
    const Value row = config::ItemTable::get(bid);
    // An id without an item row, such as a currency, takes quality 4 and so soulstar_quality4,
    // while setData() falls back to 1.
    const int64_t quality = row.isNil() ? 4 : row["quality"].toInt(4);
    load(frame, PathTool::getSoulStarRes("soulstar_quality" + std::to_string(quality)));
    icon->setScale(iconScale);
}

void AwardItem::playAction(double seconds, double angle) {
    // Stops a turn still under way, so that two don't pull at the root together. The angle is
    // absolute: asking for 90 twice leaves the cell at 90, not 180.
    root->stopAllActions();
    root->runAction(engine::RotateTo::create(seconds, angle));
}

// Moves the fixed parts without scaling them: in a cell 100 wide the frame's centre is at x = 50
// and the count ends at 90. Decorations already made stay where they were.
void AwardItem::setContentSize(const engine::Size& size) {
    width = size.width;
    height = size.height;
    root->setContentSize(size);
    frame->setPosition(width / 2, height / 2);
    icon->setPosition(width / 2, height / 2);
    selected_bg->setPosition(width / 2, height / 2);
    num_label->setPosition(width - 10, 5);
}

void AwardItem::setScale(double scale) {
    root->setScale(scale);
}
void AwardItem::setPosition(double x, double y, engine::SourceLocation where) {
    root->setPosition(x, y);
    engine::PlaceCheck::placed(*root, where);
}
void AwardItem::setAnchorPoint(double x, double y, engine::SourceLocation where) {
    root->setAnchorPoint(x, y);
    engine::PlaceCheck::placed(*root, where);
}
void AwardItem::setVisible(bool visible) {
    root->setVisible(visible);
}
void AwardItem::setSwallowTouches(bool swallow) {
    root->setSwallowTouches(swallow);
}
engine::Vec2 AwardItem::getPosition() const {
    return root->getPosition();
}

// Hides the frame alone; icon and count remain.
void AwardItem::setBgVisible(bool visible) {
    if (engine::isLive(frame)) frame->setVisible(visible);
}

void AwardItem::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (engine::isLive(root)) {
        root->removeAllChildren();
        root->removeFromParent();
    }
    tag.reset();
    tag_text.reset();
    mark.reset();
    mark_text.reset();
    small_icon.reset();
    stars.clear();
    // With bid 0, useRoundQualityBg() returns at once.
    bid = 0;
}

}  // namespace common
