/*
 * Builds and refills one item cell: a root widget that holds a frame, an icon, a selection image
 * and a count, plus stars, marks, masks and effects made when first needed. New must create the
 * cell, because build needs a shared_ptr that already owns it. setData is the main path: it stores
 * the value, finds its table row, chooses a frame and an icon as image references, loads those
 * that differ from what is shown, then sets or hides the optional parts. The sprites are reused
 * between items, so a refill has to undo what the last item left. DeleteMe ends the cell and
 * empties its node pointers.
 */
#include "common/goods_item.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/file_aids.h"
#include "common/global_constants.h"
#include "common/goods_vo.h"
#include "common/item_cell_consts.h"
#include "common/item_cell_parts.h"
#include "common/module_helpers.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "common/skeleton_effect.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/destiny_tables.h"
#include "config/item_table.h"
#include "config/row_field.h"
#include "engine/core/cell_check.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/place_check.h"
#include "engine/widgets/text_atlas.h"

namespace common {

// An image by kind and name, resolved to its path only when the cell loads it: a refill with
// the images already shown asks the path service nothing.
struct GoodsImageRef {
    using Resolver = std::string (*)(std::string_view, bool);
    // Tells images of the same name but different folders apart when a cell compares what it
    // shows. The path itself comes from resolve and name, not from kind.
    const char* kind = "";
    Resolver resolve = nullptr;  // null: the name is a path already
    std::string name;

    bool empty() const { return name.empty(); }
    // The path, worked out once for every cell until the file look-ups start afresh (a patch, a
    // reset): the cells of a bag ask for the same few frames and icons. The text stays until the
    // next call; callers copy it where they keep it.
    const std::string& path() const {
        // A plain path is handed back as it stands and does not enter the memo.
        if (!resolve) return name;
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        using Paths = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
        // A handful of kinds: searched in turn.
        struct Memo {
            uint64_t generation = 0;
            // Kept per resolver, since one name can lead to different paths under different
            // resolvers.
            std::vector<std::pair<Resolver, Paths>> byKind;
        };
        static Memo memo;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const uint64_t generation = files.lookupGeneration();
        // A changed generation empties the maps of all kinds together. Texts returned earlier go
        // with them, which is why a caller must not hold on to the reference.
        if (generation != memo.generation) {
            memo.byKind.clear();
            memo.generation = generation;
        }
        Paths* kind = nullptr;
        for (auto& [resolver, known] : memo.byKind) {
            if (resolver == resolve) {
                kind = &known;
                break;
            }
        }
        if (!kind) kind = &memo.byKind.emplace_back(resolve, Paths{}).second;
        Paths& paths = *kind;
        if (const auto it = paths.find(std::string_view(name)); it != paths.end())
            return it->second;
        std::string found = resolve(name, false);
        // Worked out on the old files when the look-ups started afresh meanwhile: not kept.
        if (files.lookupGeneration() != generation) {
            // The function returns a reference, so a result that is not kept still needs somewhere
            // to live. The next such result overwrites it.
            static std::string once;
            once = std::move(found);
            return once;
        }
        // An empty result is stored like any other, so that name is not resolved again until the
        // generation changes.
        return paths.emplace(name, std::move(found)).first->second;
    }
};

using engine::Value;
namespace kinds = CommonGoodsType;

namespace {

// Used for x and y alike, so parts placed with it sit in the middle as long as the cell is as high
// as it is wide.
constexpr double kCentre = GoodsItem::GOODS_WIDTH / 2;
// The digit atlases and the mark are given kNumZ - 1 = 19 and the small icon kNumZ - 2 = 18, so
// keep this well above kMaskZ when changing it.
constexpr int kNumZ = 20;  // the count stays above every other part
constexpr int kMaskZ = 2;  // above the icon, below the count
// Shared by the frame, the icon and the images of createImage, so z alone does not order these
// among themselves.
constexpr int kBottomZ = -1;
using item_cell_consts::kDefaultEffect;
// What every cell shows the same (paths worked out from the file look-ups): worked out once,
// again when the look-ups start afresh, and not kept when they did so while it was worked out.
template <class T>
class SharedPaths {
  public:
    template <class Work>
    const T& get(Work&& work) {
        const engine::FileUtils& files = engine::FileUtils::getInstance();
        // If the generation is 7 before the work and 8 after it, set_ becomes false: this call
        // still returns the new value, and the next call works it out again. The returned
        // reference is to value_, which a later get may overwrite.
        if (!set_ || generation_ != files.lookupGeneration()) {
            const uint64_t before = files.lookupGeneration();
            value_ = work();
            generation_ = before;
            set_ = files.lookupGeneration() == before;
        }
        return value_;
    }

  private:
    uint64_t generation_ = 0;
    // Separate from generation_, so that the first call does its work even when the look-up
    // generation is still 0.
    bool set_ = false;
    T value_{};
};

// A link a cell asks at every refill, named once rather than per call.
const std::string kShengXingLink = "RoleCalculate.isItemShengXing";
const base::FeatureLinks::Handle& shengXingLink() {
    // Made at the first call rather than during static initialisation, so it does not depend on
    // the order in which other sources set up their globals.
    static const base::FeatureLinks::Handle link(kShengXingLink);
    return link;
}

GoodsImageRef itemImage(const Value& row) {
    return {"item", &PathTool::getItemRes, config::item_fields::item_res.of(row).toText()};
}

// Qualities 0 to 9 take a ready name. Others are put together on the spot: 12 gives
// "qualitycell12".
GoodsImageRef qualityFrame(int64_t quality) {
    // Every cell asks one of a few frames: their names are made once.
    static const std::array<std::string, 10> names = [] {
        std::array<std::string, 10> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = "qualitycell" + std::to_string(i);
        return n;
    }();
    if (quality >= 0 && quality < static_cast<int64_t>(names.size()))
        return {"item", &PathTool::getItemRes, names[static_cast<size_t>(quality)]};
    return {"item", &PathTool::getItemRes, "qualitycell" + std::to_string(quality)};
}

using module_helpers::optInt;

// A fate stone's quality: the record's extension number, 1 when it has none.
int64_t fateStoneQuality(const Value& value) {
    const GoodsVo* vo = GoodsVo::of(value);
    // A plain table has no record behind it, so it counts as 0 here and comes out as quality 1.
    const int64_t q = vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality) : 0;
    return q > 0 ? q : 1;
}

// One hook for all cells, empty until setStrengthEffect fills it. Callers must test it before
// calling, as setStrengthLev does.
GoodsItem::StrengthEffect& strengthEffect() {
    static GoodsItem::StrengthEffect hook;
    return hook;
}

int64_t strengthOf(const Value& value) {
    // GoodsVo::of gives null when the value is not a record, and the level is then read from the
    // table's key.
    if (const GoodsVo* vo = GoodsVo::of(value)) return vo->intensify_lev;
    return value["intensify_lev"].toInt();
}

// What a value given to a cell is when it names no item, empty when it names one.
std::string namesNoItem(const Value& value) {
    constexpr size_t kShown = 80;  // enough of a table to know it again
    const auto shown = [](const Value& v) {
        std::string text = v.debugString();
        if (text.size() > kShown) {
            text.resize(kShown);
            text.append("...");
        }
        return text;
    };
    if (const GoodsVo* vo = GoodsVo::of(value))
        return vo->bid > 0 ? "" : "an item record of bid " + std::to_string(vo->bid);
    if (value.isTable()) {
        const Value& bid = value["bid"];
        if (bid.isNil()) return "a table with no bid: " + shown(value);
        return bid.toInt() > 0 ? "" : "a table of bid " + shown(bid);
    }
    return "a bare " + shown(value) + " where a record or a table with a bid is read";
}

}  // namespace

std::shared_ptr<GoodsItem> GoodsItem::New(const engine::NodePtr& parent,
                                          engine::SourceLocation made) {
    // From the nodes' free lists: a grid makes and drops its cells by the hundred.
    auto cell = std::allocate_shared<GoodsItem>(engine::detail::NodeAllocator<GoodsItem>{});
    // Kept out of the constructor because build calls shared_from_this, which works only once a
    // shared_ptr owns the object.
    cell->build(parent, made);
    return cell;
}

// Gives false, with a log line, for a bid of 0 or below and for a positive bid without a table
// row. The list name serves the log alone.
bool GoodsItem::canShow(const Value& value, std::string_view list) {
    const int64_t bid = itemBidOf(value);
    if (bid > 0 && !kinds::rowOf(bid).isNil()) return true;
    // A string_view need not end in a null byte, so its length is passed as the precision of %.*s.
    engine::logError("%.*s: an entry of bid %lld names no item, skipped",
                     static_cast<int>(list.size()), list.data(), static_cast<long long>(bid));
    return false;
}

// Replaces the hook for all cells. Cells already drawn keep their effect until setStrengthLev runs
// again, and an empty function means strength levels show no effect.
void GoodsItem::setStrengthEffect(StrengthEffect effect) {
    strengthEffect() = std::move(effect);
}

GoodsItem::GoodsItem() = default;

GoodsItem::~GoodsItem() = default;

void GoodsItem::build(const engine::NodePtr& parent, engine::SourceLocation made) {
    root_wnd = engine::Widget::create();
    root_wnd->setContentSize({GOODS_WIDTH, GOODS_HEIGHT});
    root_wnd->setAnchorPoint(0, 0);
    engine::PlaceCheck::watch(root_wnd, made);
    root_wnd->setCascadeOpacityEnabled(true);
    // Touches stay off until addCallBack, setDefaultTip or setTouchEnabled turns them on.
    root_wnd->setTouchEnabled(false);

    // Every new cell shows the same frame and selection image: their paths are kept for all
    // cells until the file look-ups start afresh, without a search by name.
    struct Fixed {
        std::string frame;
        std::string select;
    };
    static SharedPaths<Fixed> paths;
    // The reference can stay constant because its name does not depend on the files. The path
    // does, so it goes through the shared paths.
    static const GoodsImageRef frame = qualityFrame(1);
    const Fixed& fixed = paths.get([] {
        return Fixed{frame.path(),
                     GoodsImageRef{"item", &PathTool::getItemRes, "cell_select2"}.path()};
    });
    // Records the starting frame as shown, so a first item of quality 1 loads no frame at all.
    frame_shown_ = {true, frame.kind, frame.name};
    quality_bg_icon = fixed.frame;
    bg = createSprite(quality_bg_icon, kCentre, kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                      engine::TextureResType::LOCAL, kBottomZ);
    item_icon = createSprite("", kCentre, kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                             engine::TextureResType::LOCAL, kBottomZ);
    selected_bg = createSprite(fixed.select, kCentre, kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                               engine::TextureResType::LOCAL);
    selected_bg->setVisible(false);
    // The count starts in the colour a positive count takes: its first fill asks no palette.
    num_color_index_ = 302;
    num_color_ = config::ConfigColor::labelColor(num_color_index_);
    num_label = createLabel(16, num_color_, config::ConfigColor::labelColor(6), 67, 3, "", nullptr,
                            1, {1, 0});
    root_wnd->addChild(num_label, kNumZ);
    if (parent) setParent(parent);
    // Done last, on a finished root. From here the root's holder keeps the cell alive while the
    // cell keeps the root, so the caller may drop its own pointer. DeleteMe breaks this ring by
    // emptying the root.
    keepAliveWith(root_wnd, shared_from_this());
}

void GoodsItem::setParent(const engine::NodePtr& parent) {
    moveToParent(root_wnd, parent);
}

int64_t GoodsItem::getGoodsBid() const {
    return itemBidOf(goods_vo);
}

// Compares kind and name before asking for a path, so an unchanged frame costs no look-up. An
// empty reference takes the frame away.
void GoodsItem::loadFrame(const GoodsImageRef& image) {
    if (frame_shown_.set && frame_shown_.kind == image.kind && frame_shown_.name == image.name)
        return;
    // Recorded before the path is known: a frame whose path comes out empty is not tried again by
    // a refill with the same frame, unless forgetImages or another frame comes between.
    frame_shown_ = {true, image.kind, image.name};
    if (image.empty()) {
        quality_bg_icon.clear();
    } else {
        quality_bg_icon = image.path();
    }
    if (quality_bg_icon.empty()) {
        bg->setTexture(engine::TexturePtr{});  // no frame drawn
    } else {
        loadSpriteTexture(bg, quality_bg_icon, engine::TextureResType::LOCAL);
    }
}

// Unlike loadFrame, an empty reference leaves the icon as it is, and the image is recorded only
// after it was loaded, so one that could not be found is tried again at the next refill.
void GoodsItem::loadIcon(const GoodsImageRef& image) {
    if (image.empty() ||
        (icon_shown_.set && icon_shown_.kind == image.kind && icon_shown_.name == image.name))
        return;
    const std::string& path = image.path();
    // A path from a resolver was found already; a plain one is looked up here.
    if (path.empty() || (!image.resolve && !PathTool::isFileExist(path))) return;
    loadSpriteTexture(item_icon, path, engine::TextureResType::LOCAL);
    item_icon->setVisible(true);
    item_icon_path = path;
    icon_shown_ = {true, image.kind, image.name};
}

// Drops the records, not the textures: the sprites look the same until the next setData, which can
// then no longer skip its loads.
void GoodsItem::forgetImages() {
    frame_shown_ = {};
    icon_shown_ = {};
    quality_bg_icon.clear();
    item_icon_path.clear();
}

void GoodsItem::clearShown() {
    loadFrame(qualityFrame(1));
    item_icon->setVisible(false);
    item_icon_path.clear();
    // Must go together with the picture. If item A were followed by an empty cell and then by A
    // again, a record left here would make loadIcon return early and the icon would stay without a
    // texture.
    icon_shown_ = {};
    num_label->setString("");
    num_label->setVisible(false);
    setStrengthLev(std::nullopt);
    // Hidden directly rather than through setStarLev, which picks between the star with a number
    // and the fate stone row by the current bid. At this point goods_vo already holds the new
    // value, and both kinds have to go.
    if (engine::isLive(star_icon)) star_icon->setVisible(false);
    if (engine::isLive(star_lev)) star_lev->setVisible(false);
    setFateStoneStarLev(std::nullopt);
    showSmallIcon(Value());
    showArtifactJie(std::nullopt);
    showMark(false);
    removeItemEffect();
}

void GoodsItem::showEmpty() {
    // Nothing of the item that left stays: the cell looks as it did when it was made.
    clearShown();
    // clearShown hides the icon and the count. Here both become visible again with no texture and
    // no text, which is the state build leaves them in.
    item_icon->setTexture(engine::TexturePtr{});
    item_icon->setScale(1);
    item_icon->setRotation(0);
    item_icon->setVisible(true);
    num_label->setVisible(true);
    setHeadFashionStarLev(std::nullopt);
    if (engine::isLive(id_label)) id_label->setVisible(false);
}

void GoodsItem::setData(const Value& value, engine::SourceLocation where) {
    // Done at every refill, a nil value included. The branches below make a mask only when
    // tfMaskIcon is null, so an old one would otherwise stay on the new item.
    removeTFCardMask();
    // Stored before any part is drawn, because setStrengthLev and setStarLev read the item back
    // from goods_vo rather than from an argument.
    goods_vo = value;
    if (value.isNil()) {
        showEmpty();
        return;
    }
    // A fault is reported but does not end the refill. The bid then goes through the row look-up
    // below like any other.
    if (const std::string fault = namesNoItem(value); !fault.empty())
        engine::CellCheck::report(*root_wnd, where, fault);
    // Undoes an earlier setItemStatus(false) or clearShown. loadIcon cannot be relied on for this:
    // when the icon is the one already recorded, it returns before it makes the sprite visible.
    setItemStatus(true);

    const int64_t bid = itemBidOf(value);
    const kinds::TypeMemo typeMemo(bid);
    const Value row = kinds::rowOf(bid);
    if (row.isNil()) {
        const std::string id = std::to_string(bid);
        // A bid of 0 or below was reported above, as data naming no item.
        if (bid > 0)
            engine::CellCheck::report(*root_wnd, where,
                                      "a bid of " + id + " that names no row of the item tables");
        sendReport(StringUtil::fillMarks("物品[%s]配置不存在", {id}));
        debugMessage(StringUtil::fillMarks("物品[%s]不存在", {id}));
        // Another item's picture would stand for this one: the cell shows nothing of it.
        clearShown();
        // A bid of 0 gets the blank cell without the toast, while any other bid without a row
        // shows it to the player.
        if (bid != 0) message2("显示异常，请检查网络连接。可联系GM反馈");
        return;
    }

    // Scale and rotation are set afresh because the sprite is reused: a fate stone shown before
    // may have left a scale of 0.8 and a turned icon. The branches below override these where
    // their kind needs it.
    item_icon->setScale(kinds::isYuanShenGoods(bid) ? 0.55 : 1);
    item_icon->setRotation(0);
    int64_t quality = kinds::getQualityByVo(value);
    const int64_t type = config::item_fields::type.of(row).toInt();
    GoodsImageRef frame;
    GoodsImageRef icon;
    const bool fateStone = kinds::isFateStoneGoods(bid);
    if (kinds::isTransformCard(bid)) {
        item_icon->setScale(0.55);
        const Value& card = base::Config::get("CardCfg")[bid];
        if (!card.isNil()) {
            // The frame number is one above the card's level: lev 2 gives "qualitycell3".
            frame = qualityFrame(card["lev"].toInt() + 1);
            icon.name =
                base::FeatureLinks::call("TFCardModel.getItemHeadRes", {Value(bid)}).toText();
            if (!tfMaskIcon) {
                const std::string fill =
                    base::FeatureLinks::call("TFCardModel.getItemFillRes", {Value(bid)}).toText();
                tfMaskIcon = createSprite(fill, kCentre, kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                                          engine::TextureResType::LOCAL, kMaskZ);
            }
        }
    } else if (kinds::isFetterGoods(bid)) {
        item_icon->setScale(0.6);
        frame = qualityFrame(quality);
        icon = itemImage(row);
        if (!tfMaskIcon) {
            tfMaskIcon = createSprite(PathTool::getItemRes("type_" + std::to_string(type)), kCentre,
                                      kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                                      engine::TextureResType::LOCAL, kMaskZ);
        }
    } else if (kinds::isSoulStarGoods(bid)) {
        item_icon->setScale(0.88);
        const Value q = base::FeatureLinks::call("SoulStarCalCulate.getQualityValue", {value});
        // When the link gives no number, the quality from getQualityByVo stays in use.
        if (q.isNumber()) quality = q.toInt();
        frame = {"soulstar", &PathTool::getSoulStarRes,
                 "soulstar_quality" + std::to_string(quality)};
        icon = itemImage(row);
    } else if (fateStone) {
        item_icon->setScale(0.8);
        // A stone without a row in the destiny table keeps the rotation of 0 set above.
        if (!config::destinyItem(bid).isNil()) {
            item_icon->setRotation(config::stoneIconRotation(bid));
        }
        quality = fateStoneQuality(value);
        frame = qualityFrame(quality);
        // The picture's name is worked out from the slot and the strength level, so a refill after
        // a level change can name another picture, which loadIcon then loads.
        const std::string pic =
            config::stoneIcon(config::stonePlacementSlot(bid), strengthOf(value));
        icon = {"fatestone", &PathTool::getFateStoneRes, pic};
    } else {
        frame = qualityFrame(quality);
        icon = itemImage(row);
    }

    loadFrame(frame);
    loadIcon(icon);

    const int64_t quantity = itemQuantityOf(value);
    // A quantity of 1 or less shows no number. From 2 on, setNum makes the label visible and
    // chooses its colour.
    if (quantity > 1) {
        setNum(Value(quantity));
    } else {
        num_label->setVisible(false);
    }

    if (GlobalConstants::getInstance().DEBUG_MODE) {
        const Value id = GoodsVo::of(value) ? Value(GoodsVo::of(value)->id) : value["id"];
        // For a record, an id of 0 counts as no id and hides the label. A plain table hides it
        // only when the key is missing, so an id of 0 there is shown as "id:0".
        const bool shown = !id.isNil() && !(GoodsVo::of(value) && id.toInt() == 0);
        if (shown && !id_label) {
            id_label =
                createLabel(16, config::ConfigColor::labelColor(6),
                            config::ConfigColor::labelColor(5), 60, 20, "", nullptr, 1, {1, 0});
            root_wnd->addChild(id_label);
        }
        if (shown) id_label->setString("id:" + id.toText());
        if (id_label) id_label->setVisible(shown);
    }

    const bool equip = kinds::isRolePartnerEquip(bid);
    if (equip || fateStone) {
        // A table without the key gives nil here, and with it no strength level. For a record the
        // number is wrapped in a temporary, which the const reference keeps alive to the end of
        // the block.
        const Value& level = GoodsVo::of(value) ? Value(strengthOf(value)) : value["intensify_lev"];
        setStrengthLev(optInt(level));
        // A plain table carries no stars: none of an earlier record may stay.
        const GoodsVo* vo = GoodsVo::of(value);
        const int64_t stars = vo ? vo->getAttrExtByCode(equip ? GoodsVo::AttrExt::equip_star_num
                                                              : GoodsVo::AttrExt::fateStoneStarLev)
                                 : 0;
        setStarLev(stars > 0 ? std::optional<int64_t>(stars) : std::nullopt);
    } else {
        setStrengthLev(std::nullopt);
        setStarLev(std::nullopt);
    }

    checkAndshowFashionStar(value);

    const Value& cliExt = config::item_fields::cli_ext.of(row);
    // Fate stones take their small icon from the suit and already had their star row drawn by
    // setStarLev. Other items share that same row, so the count from cli_ext is set here, which
    // also clears a row left by a stone.
    if (fateStone) {
        const auto place = config::suitIconPlacement(2, config::stonePlacementSlot(bid));
        const std::string suit = config::stoneSuitIcon(bid);
        // The placement table gives offsets from the middle of the cell, so kCentre is added to
        // turn them into positions in the root.
        showSmallIcon(Value(), Placement{suit.empty() ? "" : PathTool::getFateStoneRes(suit),
                                         place.zoom, kCentre + place.x, kCentre + place.y});
    } else {
        showSmallIcon(cliExt["showSmallIcon"]);
        setFateStoneStarLev(optInt(cliExt["showStarNumIcon"][1]));
    }

    // Must come after the strength level was set: setStrengthLev removes the running effect when
    // there is no level, and would take this one with it.
    if (kinds::isSoulStarGoods(bid)) showCliExtEffect(cliExt["showEffect"]);

    if (kinds::isPartnerArtifact(bid)) {
        const GoodsVo* vo = GoodsVo::of(value);
        // A plain table counts as grade 0, which is drawn as "0". Hiding the grade takes nullopt,
        // as in the other branch.
        showArtifactJie(vo ? vo->getAttrExtByCode(GoodsVo::AttrExt::hero_artifact_lev) : 0);
    } else {
        showArtifactJie(std::nullopt);
    }

    // Asked for each item with a row. Without a text the mark is hidden, so none stays from the
    // item before.
    const auto markText = itemMarkText(bid, row);
    showMark(markText.has_value(), "", markText.value_or(""));
}

// Numbers go through the money format, anything else is shown as its text. Zero and positive
// numbers choose a colour, while negative numbers and texts keep the colour the label has.
void GoodsItem::setNum(const Value& value) {
    num_label->setVisible(true);
    if (value.isNumber()) {
        num_label->setString(MoneyTool::GetMoneyString(value));
        if (value.toNumber() == 0) {
            colourNum(311);
        } else if (value.toNumber() > 0) {
            colourNum(302);
        }
    } else {
        num_label->setString(value.toText());
    }
}

// Compares the label's real colour as well as the index, because setNumLabelFontType changes the
// colour without touching num_color_index_. After such a change the index may still say 302, yet
// the next positive count brings its own colour back.
void GoodsItem::colourNum(int64_t colorIndex) {
    // A refill with the count still in the colour it was given asks the palette nothing.
    if (colorIndex == num_color_index_ && num_label->getTextColor() == num_color_) return;
    num_color_ = config::ConfigColor::labelColor(colorIndex);
    num_color_index_ = colorIndex;
    num_label->setTextColor(num_color_);
}

void GoodsItem::setNumLabelPos(double x, double y) {
    num_label->setPosition(x, y);
}

// Size and colour fall back to 20 and palette index 5. An outline width given without an outline
// colour has no effect. The size lasts over later refills, but the text colour gives way when
// setNum next colours the count.
void GoodsItem::setNumLabelFontType(std::optional<double> size, std::optional<int64_t> color,
                                    std::optional<int64_t> outlineColor,
                                    std::optional<int> outlineWidth) {
    num_label->setFontSize(size.value_or(20));
    num_label->setTextColor(config::ConfigColor::labelColor(color.value_or(5)));
    if (outlineColor) {
        num_label->enableOutline(config::ConfigColor::labelColor(*outlineColor),
                                 outlineWidth.value_or(2));
    }
}

void GoodsItem::enableOutline(int64_t colorIndex, int width) {
    num_label->enableOutline(config::ConfigColor::labelColor(colorIndex), width);
}

void GoodsItem::setItemStatus(bool status) {
    item_icon->setVisible(status);
    num_label->setVisible(status);
    // Hiding the item also hides the upper arrow, but showing the item does not bring the arrow
    // back.
    if (!status) isShowUpperArrow(false);
}

void GoodsItem::resetToHeroEquipCell() {
    item_icon->setScale(1);
    loadSpriteTexture(item_icon, PathTool::getItemRes("add2"), engine::TextureResType::LOCAL);
    // The records are cleared because the sprite no longer shows the item's icon: without this,
    // setting the same item again would leave the "add2" image in place.
    item_icon_path.clear();
    icon_shown_ = {};
}

// Leaves frame_shown_ alone, so a refill that asks for the recorded frame keeps this image, and
// one with another frame replaces it.
void GoodsItem::setBackgroundRes(const std::string& image) {
    loadSpriteTexture(bg, image, engine::TextureResType::LOCAL);
}

void GoodsItem::removeTFCardMask() {
    if (engine::isLive(tfMaskIcon)) tfMaskIcon->removeFromParent();
    // The pointer is dropped even when the node is no longer live, so the tests in setData see
    // that there is no mask.
    tfMaskIcon.reset();
}

std::shared_ptr<engine::TextAtlas> GoodsItem::makeAtlas(double scale, engine::Vec2 anchor) {
    // The glyphs' size is a constant of the font; the image is looked up once for every cell
    // until the file look-ups start afresh.
    static const engine::Size glyph = getNumberSize("num7");
    static SharedPaths<std::string> digits;
    const std::string& image = digits.get([] {
        return GoodsImageRef{"number", &PathTool::getNumberRes, "num7"}.path();
    });
    static const std::string empty;
    // The "." names the character of the first glyph in the image. The others follow in ASCII
    // order, so "0" is two places further on.
    auto atlas = engine::TextAtlas::create(empty, image, static_cast<int>(glyph.width),
                                           static_cast<int>(glyph.height), ".");
    atlas->setScale(scale);
    atlas->setAnchorPoint(anchor);
    root_wnd->addChild(atlas, kNumZ - 1);
    return atlas;
}

// Answers for the value now in goods_vo, so the choice made in setStarLev follows the latest
// setData.
bool GoodsItem::showsFateStone() const {
    return kinds::isFateStoneGoods(getGoodsBid());
}

// No level, 0 and negative levels hide the digits and remove the running effect, whoever started
// it. The atlas is made at the first positive level and reused afterwards.
void GoodsItem::setStrengthLev(std::optional<int64_t> level) {
    if (level && *level > 0) {
        if (!strength_lev) {
            strength_lev = makeAtlas(0.5, {1, 0});
            // The anchor {1, 0} fixes the right edge at x = 69, so longer numbers grow to the
            // left.
            strength_lev->setPosition(69, 51);
        }
        // Level 12 is written as ".12": the dot draws the first glyph of the image in front of the
        // number.
        strength_lev->setString(std::string(".").append(std::to_string(*level)));
        strength_lev->setVisible(true);
        const GoodsVo* vo = GoodsVo::of(goods_vo);
        // A level on a plain table gets no effect, because the hook takes a record. An empty name
        // from the hook also means no effect.
        const std::string effect = vo && strengthEffect() ? strengthEffect()(*vo) : std::string();
        if (!effect.empty()) {
            showLoopEffect(effect);
        } else {
            removeItemEffect();
        }
        return;
    }
    if (strength_lev) strength_lev->setVisible(false);
    removeItemEffect();
}

void GoodsItem::showStarWithCount(std::shared_ptr<engine::Sprite>& icon,
                                  std::shared_ptr<engine::TextAtlas>& count, int64_t value) {
    // The star and its number are made together, so testing the star is enough for both.
    if (!icon) {
        icon = createSprite(PathTool::getEquipRes("equip_star"), 69, 5, root_wnd,
                            engine::Vec2{1, 0}, engine::TextureResType::LOCAL);
        icon->setScale(0.7);
        count = makeAtlas(0.45, {1, 0});
        // Puts the right edge of the number at the left edge of the scaled star: a star 40 wide
        // covers 40 * 0.7 = 28, so the number ends at 69 - 28 = 41.
        count->setPosition(69 - icon->getContentSize().width * 0.7, 4);
    }
    icon->setVisible(true);
    count->setString(std::to_string(value));
    count->setVisible(true);
}

// Sends the count to the star row for fate stones and to a single star with a number for other
// items. Calling it before goods_vo holds the item would choose by the previous one.
void GoodsItem::setStarLev(std::optional<int64_t> count) {
    const bool stone = showsFateStone();
    if (count && *count > 0) {
        if (stone) {
            setFateStoneStarLev(count);
        } else {
            showStarWithCount(star_icon, star_lev, *count);
        }
        return;
    }
    if (stone) {
        setFateStoneStarLev(std::nullopt);
        return;
    }
    if (star_icon) star_icon->setVisible(false);
    if (star_lev) star_lev->setVisible(false);
}

void GoodsItem::setFateStoneStarLev(std::optional<int64_t> count) {
    drawStarRow(equipStarList, root_wnd, GOODS_WIDTH, count);
}

void GoodsItem::setHeadFashionStarLev(std::optional<int64_t> count) {
    // Unlike in setStarLev, a count of 0 is shown here, as a star with "0".
    if (count && *count >= 0) {
        showStarWithCount(head_star_icon, head_star_lev, *count);
        return;
    }
    if (head_star_icon) head_star_icon->setVisible(false);
    if (head_star_lev) head_star_lev->setVisible(false);
}

void GoodsItem::checkAndshowFashionStar(const Value& value) {
    // Asked of every cell at every refill: a link nobody filled is passed over without a call.
    if (!shengXingLink().filled()) return;
    const int64_t bid = itemBidOf(value);
    if (!base::FeatureLinks::call(kShengXingLink, {Value(bid)}).truthy()) return;
    const Value fashions = base::FeatureLinks::call("BackPackCtrl.getFashionList");
    bool found = false;
    // Returning true goes on to the next entry, and false ends the walk at the first fashion with
    // the same bid.
    fashions.forEach([&](const engine::Key&, const Value& vo) {
        if (itemBidOf(vo) != bid) return true;
        found = true;
        return false;
    });
    if (!found) return;
    const Value stars = base::FeatureLinks::call("RoleCalculate.getHeadFashionCurStar", {value});
    // Anything but a number, and a negative number, means no stars. 0 is passed on and drawn.
    if (stars.isNumber() && stars.toInt() >= 0) {
        setHeadFashionStarLev(stars.toInt());
    } else {
        setHeadFashionStarLev(std::nullopt);
    }
}

void GoodsItem::showArtifactJie(std::optional<int64_t> grade) {
    // Only a missing grade hides the pair; 0 is a grade like any other.
    if (!grade) {
        if (artifactJie) artifactJie->setVisible(false);
        if (artifactLev) artifactLev->setVisible(false);
        return;
    }
    if (!artifactJie) {
        artifactJie = createSprite(PathTool::getTxtRes("artifact_jie"), 72, 5, root_wnd,
                                   engine::Vec2{1, 0}, engine::TextureResType::LOCAL);
        artifactLev = makeAtlas(0.5, {1, 0});
        artifactLev->setPosition(72 - artifactJie->getContentSize().width, 5);
    }
    artifactJie->setVisible(true);
    artifactLev->setString(std::to_string(*grade));
    artifactLev->setVisible(true);
}

void GoodsItem::showSmallIcon(const Value& spec, const std::optional<Placement>& placement) {
    drawSmallIcon(smallItemIcon, root_wnd, kNumZ - 2, GOODS_WIDTH, spec, placement);
}

void GoodsItem::showCliExtEffect(const Value& spec) {
    // The effect's name is the entry at key 1. Any other form of spec, nil included, removes the
    // running effect.
    if (spec.isTable() && spec[1].isText()) {
        showLoopEffect(spec[1].toText());
    } else {
        removeItemEffect();
    }
}

// Replaces the running effect. An empty name plays kDefaultEffect, and onDone may be empty.
void GoodsItem::addItemEffect(const std::string& name, bool loop, std::function<void()> onDone) {
    removeItemEffect();
    // The effect's callback holds the cell weakly, so a running animation does not keep it alive.
    // onDone is called even when the cell has gone by then.
    const std::weak_ptr<GoodsItem> weak = weak_from_this();
    auto done = [weak, onDone = std::move(onDone)] {
        if (onDone) onDone();
        if (auto self = weak.lock()) self->item_effect.reset();
    };
    engine::NodePtr effect =
        name.empty()
            ? startAnimate(std::string(kDefaultEffect), std::move(done), kCentre, kCentre, !loop)
            : startAnimate(name, std::move(done), kCentre, kCentre, !loop);
    if (!engine::isLive(effect)) return;
    item_effect = effect;
    // Added here only when startAnimate returned a node without a parent, since a node can have
    // just one.
    if (!effect->getParent()) root_wnd->addChild(effect);
}

void GoodsItem::showLoopEffect(const std::string& name) {
    // A refill of a cell that glows already keeps its glow: made anew it would look the same.
    if (!loop_effect_.empty() && loop_effect_ == name && engine::isLive(item_effect) &&
        item_effect->getParent() == root_wnd.get()) {
        // setEffectScale may have changed the scale since the glow began. Setting it back makes
        // the kept glow match a new one.
        item_effect->setScale(1);
        return;
    }
    addItemEffect(name, true);
    // Recorded after addItemEffect, which clears loop_effect_ through removeItemEffect. A name set
    // before the call would be lost, and the glow would be rebuilt at each refill.
    if (engine::isLive(item_effect)) loop_effect_ = name;
}

void GoodsItem::removeItemEffect() {
    if (engine::isLive(item_effect) && item_effect->getParent()) item_effect->removeFromParent();
    item_effect.reset();
    // Forgotten along with the node, so the name does not outlive the glow it describes.
    loop_effect_.clear();
}

void GoodsItem::setEffectScale(double scale) {
    if (engine::isLive(item_effect)) item_effect->setScale(scale);
}

void GoodsItem::addItemTag(const std::string& image, std::optional<double> x,
                           std::optional<double> y) {
    if (image.empty()) {
        if (item_tag) item_tag->setVisible(false);
        return;
    }
    if (!item_tag) {
        // A position counts only when both x and y are given, and only when the tag is first made.
        // With x alone the tag sits at 26, 51, and later calls change the image but not the place.
        const bool placed = x && y;
        item_tag = createSprite("", placed ? *x : 26, placed ? *y : 51, root_wnd,
                                engine::Vec2{0.5, 0.5}, engine::TextureResType::LOCAL);
    }
    loadSpriteTexture(item_tag, image, engine::TextureResType::LOCAL);
    item_tag->setVisible(true);
}

void GoodsItem::showMark(bool show, const std::string& image, const std::string& textValue,
                         std::optional<double> fontSize, std::optional<int64_t> colorIndex,
                         std::optional<double> rotation, double dx, double dy) {
    // dx and dy shift the mark from its usual place: 3 and -2 put it at 30, 44.
    drawMark(mark_icon, mark_text, root_wnd, 27 + dx, 46 + dy, kNumZ - 1, show, image, textValue,
             fontSize, colorIndex, rotation);
}

void GoodsItem::setSelected(bool selected) {
    if (engine::isLive(selected_bg)) selected_bg->setVisible(selected);
}

bool GoodsItem::getSelected() const {
    // The sprite's visibility is the state itself, with no flag beside it. A cell without a live
    // selection image counts as not selected.
    return engine::isLive(selected_bg) && selected_bg->isVisible();
}

void GoodsItem::setSelectIcon(const std::string& image, std::optional<double> scale) {
    if (!engine::isLive(selected_bg)) return;
    loadSpriteTexture(selected_bg, image, engine::TextureResType::LOCAL);
    // Without a scale the earlier one stays, even though the image is new.
    if (scale) selected_bg->setScale(*scale);
}

void GoodsItem::addCallBack(Callback callback, TouchType kind) {
    root_wnd->setTouchEnabled(true);
    // The listener is stored on the root, which the cell holds, so a strong pointer here would tie
    // the two together in a ring.
    const std::weak_ptr<GoodsItem> weak = weak_from_this();
    root_wnd->addTouchEventListener(
        [weak, callback = std::move(callback), kind](engine::Widget*, TouchType type) {
            if (type != kind || !callback) return;
            // The value is read when the touch comes, so after a refill the callback gets the new
            // item. The locked pointer keeps the cell whole until the callback returns, even if
            // that calls DeleteMe.
            if (auto self = weak.lock()) callback(self->goods_vo, *self);
        });
}

void GoodsItem::setDefaultTip(bool openSources, bool atTouch) {
    root_wnd->setTouchEnabled(true);
    const std::weak_ptr<GoodsItem> weak = weak_from_this();
    root_wnd->addTouchEventListener(
        [weak, openSources, atTouch](engine::Widget* sender, TouchType type) {
            if (type != TouchType::ENDED) return;
            auto self = weak.lock();
            if (!self) return;
            const int64_t bid = self->getGoodsBid();
            // An empty cell, or one whose data names no item, opens no tip.
            if (bid <= 0) return;
            std::optional<engine::Vec2> point;
            // Without atTouch the point stays empty, and the tip gets the touched widget alone to
            // go by.
            if (atTouch) point = sender->getTouchEndPosition();
            TipsHelp::showGoodsTips(bid, point, sender);
            if (!openSources) return;
            // Read after showGoodsTips so that the sources open on the tip just shown. When there
            // is no tip, nothing is opened.
            const Value tips = TipsHelp::tips();
            if (!tips.isNil()) base::FeatureLinks::call("GoodsTips.openGoodsSource", {tips});
        });
}

void GoodsItem::setAnchorPoint(double x, double y, engine::SourceLocation where) {
    root_wnd->setAnchorPoint(x, y);
    engine::PlaceCheck::placed(*root_wnd, where);
}
void GoodsItem::setPosition(double x, double y, engine::SourceLocation where) {
    root_wnd->setPosition(x, y);
    // Reports the place to the check that build set to watch the root, with the caller's source
    // position.
    engine::PlaceCheck::placed(*root_wnd, where);
}
void GoodsItem::setScale(double scale) {
    root_wnd->setScale(scale);
}
void GoodsItem::setTouchEnabled(bool enabled) {
    root_wnd->setTouchEnabled(enabled);
}
void GoodsItem::setSwallowTouches(bool swallow) {
    root_wnd->setSwallowTouches(swallow);
}
void GoodsItem::setVisible(bool visible) {
    root_wnd->setVisible(visible);
}
bool GoodsItem::isVisible() const {
    return root_wnd->isVisible();
}

// The label goes to the caller and is not kept in a member. As a child of the root it leaves the
// cell with the other children in DeleteMe.
std::shared_ptr<base::SizedLabel> GoodsItem::createTextLabel(int64_t colorIndex, double size,
                                                             double x, double y) {
    auto label = createLabel(size, config::ConfigColor::labelColor(colorIndex), {}, x, y, "",
                             nullptr, 2, {1, 0});
    root_wnd->addChild(label);
    return label;
}

std::shared_ptr<engine::Sprite> GoodsItem::createImage(const std::string& image) {
    return createSprite(image, kCentre, kCentre, root_wnd, engine::Vec2{0.5, 0.5},
                        engine::TextureResType::LOCAL, kBottomZ);
}

// Can be called twice, as the second call finds no live root and resets pointers that are already
// empty. Afterwards methods that use root_wnd without a test, such as setData or setPosition, must
// not be called. goods_vo is left alone, so getGoodsBid still answers.
void GoodsItem::DeleteMe() {
    // Emptying the root lets its holder go: stay whole until every member is written.
    const auto keep = weak_from_this().lock();
    if (engine::isLive(root_wnd)) {
        root_wnd->removeAllChildren();
        root_wnd->removeFromParent();
    }
    root_wnd.reset();
    bg.reset();
    item_icon.reset();
    selected_bg.reset();
    num_label.reset();
    strength_lev.reset();
    star_icon.reset();
    star_lev.reset();
    equipStarList.clear();
    head_star_icon.reset();
    head_star_lev.reset();
    smallItemIcon.reset();
    tfMaskIcon.reset();
    item_effect.reset();
    loop_effect_.clear();
    item_tag.reset();
    mark_icon.reset();
    mark_text.reset();
    artifactJie.reset();
    artifactLev.reset();
    id_label.reset();
}

}  // namespace common
