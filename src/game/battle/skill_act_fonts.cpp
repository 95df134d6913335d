/*
 * Builds the bitmap-font numbers of the battle: numberText turns a value into glyph characters,
 * getBmpFont puts them in a label of the chosen font, and getTimeNum adds a sprite after such a
 * label.
 */
#include <array>
#include <cstdlib>
#include <string>

#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/core/log.h"
#include "game/battle/skill_act.h"

namespace game {

namespace {

// Indexed by font number minus one: font 2 gives 0.7 and font 6 gives 1.18.
constexpr std::array<double, 9> kFontScales{1, 0.7, 0.7, 1, 1.07, 1.18, 1, 1.17, 1};
constexpr int kDigitsOnlyFont = 9;  // holds 0-9 only, its map starting at "0"

// Keeps an unknown font number from reading outside the scale table.
int checkedFont(int font) {
    if (font >= 1 && font <= static_cast<int>(kFontScales.size())) return font;
    engine::logError("battle number font %d does not exist, font 1 used", font);
    return 1;
}

}  // namespace

double SkillAct::fontScale(int font) {
    return kFontScales[static_cast<size_t>(checkedFont(font) - 1)];
}

std::string SkillAct::numberText(int64_t value, bool unsignedText) {
    // Through unsigned arithmetic: the magnitude of the smallest 64-bit number fits there.
    const uint64_t magnitude =
        value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    if (unsignedText) return digits;
    // So -120 becomes "/120" and 0 becomes ".0". In ASCII "." and "/" stand right before "0",
    // which lets a glyph map starting at "." cover signs and digits in one run.
    return (value < 0 ? "/" : ".") + digits;
}

BmpFontPtr SkillAct::getBmpFont(int64_t value, int font, bool unsignedText) {
    font = checkedFont(font);
    const std::string name = "no" + std::to_string(font);
    const engine::Size cell = common::getNumberSize(name);
    auto label = engine::Node::make<BmpFont>();
    // Font 9 cannot show the sign glyphs: its numbers are always plain digits.
    const bool plain = unsignedText || font == kDigitsOnlyFont;
    label->setProperty(numberText(value, plain), common::PathTool::getNumberRes(name),
                       static_cast<int>(cell.width), static_cast<int>(cell.height),
                       font == kDigitsOnlyFont ? "0" : ".");
    // Also stored in the label, because playDmgMessage computes its animation scales from it.
    label->scale = fontScale(font);
    label->setScale(label->scale);
    return label;
}

BmpFontPtr SkillAct::getTimeNum(int64_t value) {
    BmpFontPtr label = getBmpFont(value, 6);
    label->miao = common::createSprite(common::PathTool::getTxtRes("miao"));
    label->miao->setAnchorPoint(0, 0.5);
    const engine::Size size = label->getContentSize();
    label->miao->setPosition(size.width, size.height / 2);
    label->addChild(label->miao);
    return label;
}

}  // namespace game
