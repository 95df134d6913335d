/*
 * Lays out an attribute page once and refills its numbers from the model on request. build creates
 * a value label for each key in kRows and stores it in rows_, and showAttrs later walks that map
 * to write the totals. Until showAttrs is first called, the power and every row read 0.
 */
#include "game/stage/view/stage_info_view.h"

#include "base/label_sizing.h"
#include "common/attr_rows.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "config/attr_tables.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/stage/stage_ctrl.h"

namespace game {

namespace {

using engine::Value;

// Geometry (520 x 517, origin bottom left).
constexpr double kInfoCentreX = 260;
constexpr double kInfoHeadingY = 488, kPowerY = 448, kPowerX = 200;
constexpr double kRowsTop = 408, kRowStep = 32, kInfoLeftX = 60, kInfoRightX = 290, kValueGap = 10;
constexpr double kNotesHeadingY = 200, kNotesTop = 180, kNotesX = 12, kNotesW = 500;

// The order sets the layout, two keys to a line, left then right. Each key also names its label
// and is used to look up the attribute tables, so it must match their spelling.
const char* const kRows[] = {"hp_max",   "atk_speed", "atk_s", "def_s", "atk_p",     "def_p",
                             "tenacity", "hit",       "dodge", "crit",  "red_def_s", "red_def_p"};

void titleStrip(const engine::NodePtr& parent, const std::string& text, double y,
                const char* name) {
    common::createImage(parent, common::PathTool::getCommonRes("title_bg"), kInfoCentreX, y + 11);
    common::createLabel2(22, 301, {}, kInfoCentreX - 44, y, text, parent)->setName(name);
}

}  // namespace

// build runs after construction because it needs shared_from_this.
std::shared_ptr<StageInfoView> StageInfoView::create(StageCtrl& ctrl) {
    auto page = make<StageInfoView>(ctrl);
    page->build();
    return page;
}

StageInfoView::StageInfoView(StageCtrl& ctrl) : model_(ctrl.model()), feature_(ctrl.feature()) {}

void StageInfoView::build() {
    setContentSize({kWidth, kHeight});
    const auto self = std::static_pointer_cast<engine::Node>(shared_from_this());
    titleStrip(self, "基本信息", kInfoHeadingY, "info_heading");
    common::createImage(self, common::PathTool::getTxtRes("zhandouli"), kPowerX, kPowerY);
    const engine::Size glyph = common::getNumberSize("num2");
    power_ = common::createTextAtlas(common::PathTool::getNumberRes("num2"),
                                     static_cast<int>(glyph.width), static_cast<int>(glyph.height),
                                     engine::Vec2{0, 0.5}, kPowerX + 60, kPowerY, self);
    power_->setName("power");
    power_->setString("0");

    for (size_t i = 0; i < std::size(kRows); ++i) {
        // Even indexes go left and odd ones right: index 3 lands at x 290 and y 408 - 32 = 376.
        const double x = i % 2 == 0 ? kInfoLeftX : kInfoRightX;
        const double y = kRowsTop - kRowStep * static_cast<double>(i / 2);
        const std::string key = kRows[i];
        auto name = common::createLabel2(
            20, 308, {}, x, y, common::spacedName(config::attrNameOfKey(key).toText()) + "：",
            self);
        // The value starts 10 after the measured end of its name, so names of different length do
        // not overlap it: a name 80 wide at x 60 puts the value at 150.
        auto value = common::createLabel2(20, 302, {}, x + name->getContentSize().width + kValueGap,
                                          y, "0", self);
        value->setName(key);
        rows_[key] = value;
    }

    titleStrip(self, feature_.info.heading, kNotesHeadingY, "notes_heading");
    auto [notes, height] = common::createRichText(feature_.info.lines, kNotesW, 18, 5);
    notes->setName("notes");
    notes->setPosition(kNotesX, kNotesTop);
    addChild(notes);
}

// The growth and look attributes are summed into extra, and the owned stage's share is added key
// by key. A key missing from either side counts as 0, so 200 from the stage and 50 from extra give
// 250. The power is taken from the model as it is, not worked out from these rows.
void StageInfoView::showAttrs() {
    power_->setString(std::to_string(model_.getPower()));
    const Value extra = model_.getGrowAttr(model_.getGrow());
    config::addAttrs(extra, model_.getActiAttr());
    const Value stage = model_.getStageAttr(model_.getOwnState());
    // Every row is written each time: a key that left every map (a look gone, the record
    // reset) reads 0 again rather than its old total.
    for (const auto& [key, label] : rows_)
        label->setString(common::attrNumber(stage[key].toNumber(0) + extra[key].toNumber(0)));
}

// Uses find, so asking for an unknown key returns an empty string and adds no null label to rows_,
// which showAttrs would dereference.
std::string StageInfoView::rowText(const std::string& key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? std::string() : it->second->getString();
}

std::string StageInfoView::powerText() const {
    return power_->getString();
}

}  // namespace game
