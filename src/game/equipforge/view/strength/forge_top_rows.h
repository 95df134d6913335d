#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class TextAtlas;
}  // namespace engine
namespace common {
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

// The small pieces the forge tops share: number texts, attribute ordering, level atlases, the
// wash rows of the level-up and recast sides, and the tips the item cells open.
namespace ForgeTopRows {

// The design's rounding: to the nearest whole number, halves up.
int64_t mathRound(double value);
// Shortest form: 5, 1.5, 100.
std::string numText(double value);
// The markup colour text of a palette entry.
std::string colorOf(int64_t palette);
// The keys of an attribute map, by AttrKey2Id ascending (unknown keys last, by name).
std::vector<std::string> sortedAttrKeys(const engine::Value& attrs);
// The Item row of a record; nil without a record or a row.
engine::Value itemRow(const common::GoodsVoPtr& vo);
// Whether a record carries extension values (a bare design id shown for display has none).
bool hasExtensions(const common::GoodsVoPtr& vo);
// A level in the "num7" digit atlas; set with levText.
std::shared_ptr<engine::TextAtlas> createLevAtlas(double scale, const engine::NodePtr& parent);
std::string levText(int64_t level);
// The extract-rate range of a level-up or recast; an item without a rate row shows its design
// values as they are.
std::pair<double, double> levRates(const common::GoodsVo& item);
// Text "%s %s" or "%s %s~%s" of a range, each end rounded.
std::string rangeValueText(double value, double low, double high);

// Wash attribute lines of a list of {code, value, state}: name and "-v" (state 0) or "+v".
std::vector<std::string> washAttrLines(const engine::Value& list);
// A label anchored at its left middle, named when a name is given.
std::shared_ptr<base::SizedLabel> leftLabel(double size, int64_t palette, double x, double y,
                                            const std::string& text, const engine::NodePtr& parent,
                                            const std::string& name = "");
// Row `index` of a pool of rich rows (font 20, palette 308): made on first need, then moved to
// y and shown.
std::shared_ptr<common::RichLabel> pooledRow(std::vector<std::shared_ptr<common::RichLabel>>& pool,
                                             const engine::NodePtr& parent, size_t index, double y,
                                             double maxWidth);
// The wash attribute rows of the record and its wash skill row (a link to the skill's tips),
// from row `next` on; gives the next free row.
size_t fillWashRows(const common::GoodsVoPtr& vo, size_t next,
                    const std::function<std::shared_ptr<common::RichLabel>(size_t)>& row);
// The wash skill row of an EqmRefineBase id; "" without a row.
std::string washSkillLine(int64_t skillId);
// The skill description box at a link row's position.
void showWashSkillTips(int64_t skillId, const engine::NodePtr& row);

// A plain item table {bid} for a cell that shows an item by id.
engine::Value bidRecord(int64_t bid);

// The equipment tips window of a shown item, with the own role record.
void openEquipTips(const common::GoodsVoPtr& vo);

// The root of a top: a node as large as the page's top area, added to it.
inline constexpr double kTopWidth = 700;
inline constexpr double kTopHeight = 260;
engine::NodePtr createTopRoot(const engine::NodePtr& parent, const char* name);
// Takes a top's nodes off the page (its listeners point at the top going away).
void releaseTopRoot(const engine::NodePtr& root);
// Puts one of a top's columns at its place under a name.
void placeColumn(const engine::NodePtr& root, const engine::NodePtr& column, engine::Vec2 at,
                 const char* name);

// The parts both stone pickers' rows start with: the background, the stone's cell (its tips
// with sources on a touch) and its name.
struct StoneRowParts {
    std::shared_ptr<engine::ImageView> bg;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<base::SizedLabel> name_label;
};
StoneRowParts buildStoneRowParts(const engine::NodePtr& row, double width, double midY);
// Shows a stone in the row: the background image, the cell with its count (a number, red at 0,
// or a text) and the name in its quality colour.
void fillStoneRowParts(const StoneRowParts& parts, int64_t bid, const engine::Value& itemRow,
                       const std::string& bgImage, const engine::Value& shownCount);

// A suit level over its button: the counter's answer {state, level}, white when active.
void showSuitLevel(const std::shared_ptr<engine::TextAtlas>& atlas, const engine::Value& answer);

}  // namespace ForgeTopRows

// The item of a top: its cell (optionally on a stand image) with the name above it; the cell
// opens the equipment tips of the shown item.
struct ForgeItemStand {
    std::shared_ptr<engine::Node> stand;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<base::SizedLabel> name_label;
    common::GoodsVoPtr shown;

    // `standPath` is the stand's full picture path (its kind differs by top), "" for none.
    void build(const engine::NodePtr& parent, engine::Vec2 at, const std::string& standPath);
    // Shows the record with the forge's name and colour for it.
    void fill(const common::GoodsVoPtr& vo);
};

}  // namespace game
