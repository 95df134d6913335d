/*
 * Lays out a fighter's details from the bottom up inside a box supplied by CommonTipsII. Objects
 * come from New, since the other methods forward to that box or use its nodes. showTipsByVo drives
 * the layout: it creates the scroll view, then createSingleTips and createBianshenTips each add a
 * block at content_h_ and return its height. The caller adds that height to content_h_, the full
 * scroll height, and for the upper blocks also to visible_h_, the part shown at once. adjustPos
 * finally sizes the window, background and scroll view from these totals.
 */
#include "game/battle/battle_buff_tips.h"

#include <regex>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "services/view_manager.h"

namespace game {

using base::FeatureLinks;
using common::PathTool;
using engine::Value;

namespace {

constexpr double kFontSize = 18;
constexpr int64_t kTextColour = 302;
// A buff with exactly this duration gets no rounds text; a duration of 3 is shown as ",3回合".
constexpr int64_t kLasting = 255;
// 343 - 40 - 15 = 288: the text starts at its indent and stops 15 short of the right edge.
constexpr double kTextWrap = BattleBuffTips::WIDTH - BattleBuffTips::kTextIndent - 15;
constexpr double kTitleWrap = BattleBuffTips::WIDTH - 2 * BattleBuffTips::kTitleIndent;
constexpr double kCentreX = BattleBuffTips::WIDTH / 2;

std::shared_ptr<common::RichLabel> richLabel(double wrap, engine::Vec2 anchor) {
    auto label = common::createRichLabel(kFontSize, kTextColour, anchor, {0, 0}, 0, 0, wrap);
    return label;
}

// Any group other than 1 or 2 gets the control-effect name, but the icon still follows the number,
// so each group key needs its own magic_effect image.
std::string groupTitle(int64_t group) {
    const std::string icon = PathTool::getBattleRes("magic_effect" + std::to_string(group));
    const char* name = group == 1 ? "减益效果" : group == 2 ? "增益效果" : "控制效果";
    return "<div></div><img src='" + icon + "'/><div fontcolor=#ffff00>" + name + "</div>";
}

std::string numberText(double v) {
    return Value(v).toText();
}

}  // namespace

// The nodes are shared with the inner box, not copied, so sizing root_wnd or background here
// changes that box directly. Ownership by shared_ptr is required as well: createBianshenTips calls
// weak_from_this.
std::shared_ptr<BattleBuffTips> BattleBuffTips::New(double delay) {
    auto tips = std::make_shared<BattleBuffTips>();
    tips->box = common::CommonTipsII::New(delay);
    tips->screen_bg = tips->box->bg_root;
    tips->root_wnd = tips->box->root_wnd;
    tips->background = tips->box->background;
    tips->screen_bg->setName("buff_tips_bg");
    tips->root_wnd->setAnchorPoint(0, 0);
    tips->background->setAnchorPoint(0.5, 0.5);
    return tips;
}

BattleBuffTips::~BattleBuffTips() = default;

void BattleBuffTips::open() {
    box->open();
}

void BattleBuffTips::close() {
    box->close();
}

void BattleBuffTips::setPosition(double x, double y) {
    box->setPosition(x, y);
}

void BattleBuffTips::setPos(double x, double y) {
    box->setPos(x, y);
}

engine::Size BattleBuffTips::getContentSize() const {
    return box->getContentSize();
}

// Returns the laid-out label itself, not a size. It is attached to no parent, so the caller can
// measure it or add it to a node.
std::shared_ptr<common::RichLabel> BattleBuffTips::recoutTextFieldSize(const std::string& text,
                                                                       double maxWidth,
                                                                       double fontSize) {
    common::RichLabelOptions options;
    options.fontName = common::GlobalConstants::getInstance().DEFAULT_FONT;
    options.fontSize = fontSize;
    options.maxWidth = maxWidth;
    auto label = common::RichLabel::create(options);
    label->setString(text);
    label->setAnchorPoint(engine::Vec2{0, 1});
    return label;
}

void BattleBuffTips::showTips(const std::string& text, double maxWidth, double fontSize) {
    box->showTips(text, maxWidth, fontSize);
}

// Fills in the first token of the form kind/divisor, such as "per/10". With per = 150 and a fold
// of 2, that token becomes 2 * 150 / 10 = 30. A description without a token, or with a kind other
// than per, val or arg, comes back unchanged and without the layer count.
std::string BattleBuffTips::replaceValueTips(const Value& row, const Value& fold,
                                             const Value& effectList, const Value& changeList) {
    std::string desc = row["magic_desc"].toText("");
    static const std::regex token("[pervalg]+/[0-9]+");
    std::smatch found;
    if (!std::regex_search(desc, found, token)) return desc;
    const std::string word = found.str();
    const size_t slash = word.find('/');
    const std::string kind = word.substr(0, slash);
    double divisor = Value(word.substr(slash + 1)).toNumber(1);
    // A zero divisor is logged and replaced by 1, so the raw value is shown instead of the result
    // of a division by zero.
    if (divisor == 0) {
        engine::logError("buff tips: divisor 0 in the description of buff %s",
                         row["bid"].toText("?").c_str());
        divisor = 1;
    }
    // A missing or non-numeric fold counts as a single layer.
    const double layers = fold.isNumber() ? fold.toNumber() : 1;

    // Stays empty until a source supplies a value, which keeps "nothing found" apart from the
    // valid empty text of the arg case.
    std::optional<std::string> value;
    // Values from the change list take precedence over the config row and are not multiplied by
    // the layers. Key 1 serves per and key 2 serves val; zero entries are skipped, and the last
    // match wins.
    if (changeList.isTable() && changeList.size() > 0) {
        for (int64_t i = 1; i <= changeList.size(); ++i) {
            const Value& c = changeList[i];
            const double v = c["value"].toNumber(0);
            if (v == 0) continue;
            const int64_t key = c["key"].toInt(0);
            if ((key == 1 && kind == "per") || (key == 2 && kind == "val"))
                value = numberText(v / divisor);
        }
    }
    if (!value) {
        if (kind == "per") {
            value = numberText(layers * row["per"].toNumber(0) / divisor);
        } else if (kind == "val") {
            value = numberText(layers * row["val"].toNumber(0) / divisor);
        } else if (kind == "arg") {
            // The arg kind shows the effect_bid of the first effect whose index is 100. If there
            // is none, the token is removed from the text.
            value = "";
            for (int64_t i = 1; i <= effectList.size(); ++i) {
                if (effectList[i]["index"].toInt(0) == 100) {
                    value = effectList[i]["effect_bid"].toText("");
                    break;
                }
            }
        } else {
            return desc;
        }
    }
    // The layer count takes the place of the first space, so "A B" with 3 layers becomes "A(3层)
    // B". A description without a space gets no count.
    if (layers > 1) {
        if (const size_t space = desc.find(' '); space != std::string::npos)
            desc.replace(space, 1, "(" + numberText(layers) + "层) ");
    }
    for (size_t at = desc.find(word); at != std::string::npos; at = desc.find(word, at)) {
        desc.replace(at, word.size(), *value);
        // Continues after the inserted value; searching it again could loop forever if it
        // contained the token.
        at += value->size();
    }
    return desc;
}

// Needs scroll to exist and content_h_ to hold the height of the blocks below. It leaves
// content_h_ alone: the returned height is for the caller to add.
double BattleBuffTips::createSingleTips(int64_t group, const Value& magicList) {
    auto block = engine::Node::create();
    block->setContentSize(WIDTH, 0);
    block->setPosition(0, content_h_);
    block->setName("group" + std::to_string(group));
    scroll->addChild(block);

    const Value magic = base::Config::get("SkillMagic");
    const Value effectDesc = base::Config::get("FabaoEffectDesc");
    std::string text;
    for (int64_t i = 1; i <= magicList.size(); ++i) {
        const Value& buff = magicList[i];
        if (buff["type"].toInt(0) != group) continue;
        const Value row = magic[buff["bid"].toInt(0)];
        // A buff without a config description is still listed, by its bid, so it does not vanish
        // from the group.
        if (row["magic_desc"].isText() && !row["magic_desc"].textRef().empty()) {
            const int64_t duration = buff["duration"].toInt(0);
            const std::string rounds =
                duration == kLasting ? std::string() : "," + std::to_string(duration) + "回合";
            text += "<div fontsize=18>" +
                    replaceValueTips(row, buff["fold"], buff["effect_list"], buff["change_list"]) +
                    rounds + "\n</div>";
        } else {
            text += "<div fontsize=18>效果:" + buff["bid"].toText("") + "\n</div>";
        }
        const Value& effects = buff["effect_list"];
        for (int64_t e = 1; e <= effects.size(); ++e) {
            const Value desc = effectDesc[effects[e]["effect_bid"].toInt(0)];
            if (!desc.isTable()) continue;
            std::string line;
            const Value& pairs = desc["desc2"];
            for (int64_t p = 1; p <= pairs.size(); ++p) {
                // The defaults differ (-1 and -2) so that two missing indexes never count as a
                // match. If several pairs match, the last one gives the line.
                if (pairs[p][1].toInt(-1) == effects[e]["index"].toInt(-2))
                    line = pairs[p][2].toText("");
            }
            text += "<div fontsize=18>" + line + "\n</div>";
        }
    }
    auto label = richLabel(kTextWrap, {0, 0});
    label->setString(text);
    label->setPosition(kTextIndent, 0);
    label->setName("text");
    block->addChild(label);
    // The title sits on top of the text, so the text must be filled in and measured first.
    const double textH = label->getSize().height;
    auto title = richLabel(kTitleWrap, {0, 0});
    title->setString(groupTitle(group));
    title->setPosition(kTitleIndent, textH);
    title->setName("title");
    block->addChild(title);
    return textH + title->getSize().height;
}

// pair[1] selects the role or partner effect and pair[2] is the card's id in CardCfg. Returns 0
// and adds no node when the card is unknown or has neither attributes nor skills, so the caller
// can add the result unconditionally.
double BattleBuffTips::createBianshenTips(const Value& pair) {
    const Value row = base::Config::get("CardCfg")[pair[2].toInt(0)];
    if (!row.isTable()) return 0;
    const Value effect = pair[1].toText("") == "role" ? row["role_effect"] : row["partner_effect"];
    const Value lists = FeatureLinks::call("TFCardModel.convertToAttrTable",
                                           {effect.isNil() ? Value::table() : effect});
    const Value& skills = lists[1];
    const Value& attrs = lists[2];
    std::string attrText;
    for (int64_t i = 1; i <= attrs.size(); ++i)
        attrText += (i > 1 ? "," : "") + attrs[i]["content"].toText("");
    std::string skillText;
    for (int64_t i = 1; i <= skills.size(); ++i) {
        // The skill's bid is the link's click value; the touch listener below uses it to look the
        // skill up.
        skillText += (i > 1 ? " " : "") + std::string("<div fontcolor=#ff00fc click=") +
                     skills[i]["skill_bid"].toText("") + ">" + skills[i]["content"].toText("") +
                     "</div>";
    }
    if (attrText.empty() && skillText.empty()) return 0;
    std::string text;
    if (!attrText.empty()) text += "<div fontsize=18>属性影响 " + attrText + "\n</div>";
    if (!skillText.empty()) text += "<div fontsize=18>附带技能 " + skillText + "\n</div>";

    auto block = engine::Node::create();
    block->setPosition(0, content_h_);
    block->setName("card");
    scroll->addChild(block);
    auto label = richLabel(kTextWrap, {0, 1});
    label->setString(text);
    const double textH = label->getSize().height;
    // Anchored at its top-left corner, the label is raised by its own height so that it fills the
    // block from 0 to textH.
    label->setPosition(kTextIndent, textH);
    label->setName("text");
    // The label lives in this object's own node tree, so a strong pointer in its listener would
    // form a cycle and keep the tips alive.
    std::weak_ptr<BattleBuffTips> weak = weak_from_this();
    label->addTouchLinkListener(
        [weak](const std::string&, const Value& value, engine::Widget* layer) {
            const Value skill = base::Config::get("Skill")[value.toInt(0)];
            if (!skill.isTable()) return;
            if (auto self = weak.lock()) self->not_close = true;
            const engine::Vec2 at = layer ? layer->getTouchBeganPosition() : engine::Vec2{};
            common::CommonTipsManager::getInstance().showCommonTipsII(
                "<div fontcolor=#ff00fc>" + skill["desc"].toText("") + "</div>", at, 20, 5);
        });
    block->addChild(label);
    auto title = richLabel(kTitleWrap, {0, 0});
    title->setString("<div></div><img src='" + PathTool::getBattleRes("magic_effect_tf") +
                     "'/><div fontcolor=#ffff00>" + row["name"].toText("") + "变身卡</div>");
    title->setPosition(kTitleIndent, textH);
    title->setName("title");
    block->addChild(title);
    return textH + title->getSize().height;
}

void BattleBuffTips::showTipsByVo(const Value& record) {
    if (!root_wnd) return;
    content_h_ = 0;
    visible_h_ = 0;
    // Only the integer keys of buff_icon matter here: they name the groups to show, while the
    // buffs themselves come from magic_list. Sorting makes the order independent of the table's
    // iteration order.
    std::vector<int64_t> groups;
    record["buff_icon"].forEach([&](const engine::Key& key, const Value&) {
        if (key.isInt()) groups.push_back(key.asInt());
    });
    std::sort(groups.begin(), groups.end());
    const auto n = static_cast<int64_t>(groups.size());
    // Created with height 0, because the height is known only once the blocks are built; adjustPos
    // sets it.
    scroll = common::createScrollView(WIDTH, 0, 0, SPACE_H, root_wnd);
    scroll->setName("scroll");
    for (int64_t k = 1; k <= n; ++k) {
        double h = createSingleTips(groups[k - 1], record["magic_list"]);
        if (k < n) h += kGroupGap;
        // Only the last two groups count towards the visible height. Groups of 60, 50 and 40 with
        // a gap of 5 give content_h_ = 65 + 55 + 40 = 160 and visible_h_ = 55 + 40 = 95; the first
        // group is reached by scrolling.
        if (k > n - 2) visible_h_ += h;
        content_h_ += h;
    }
    if (record["bianshen_effect"].isTable()) {
        const double h = createBianshenTips(record["bianshen_effect"]);
        // The card is stacked last, so it is at the top and always counts as visible.
        visible_h_ += h;
        content_h_ += h;
    }
    // From here y climbs through the parts above the scroll view. With visible_h_ = 95 the line
    // sits at 115 and the heading at 125; with no blocks there is no line and the heading sits at
    // 20.
    double y = SPACE_H + 10 + visible_h_;
    if (visible_h_ > 0) {
        auto line = common::createScale9Sprite(PathTool::getCommonRes("line1"), kCentreX, y);
        line->setContentSize(313, 2);
        line->setAnchorPoint(0.5, 1);
        line->setName("line");
        root_wnd->addChild(line);
        y += 10;
    }
    auto head = richLabel(WIDTH, {0, 0});
    // The name is escaped because it is placed inside rich-text markup, where its own characters
    // could otherwise be read as tags.
    head->setString(common::StringFormat(
        "<div fontcolor=#00ff00>    {0}  </div><div>{1}级</div>",
        {Value(common::escapeRichText(record["name"].toText(""))), Value(record["lev"].toInt(0))}));
    head->setPosition(0, y);
    head->setName("head");
    root_wnd->addChild(head);
    auto order = common::createLabel2(kFontSize, kTextColour, {}, WIDTH - 17, y,
                                      "出手顺序" + record["speed"].toText(""));
    order->setAnchorPoint({1, 0});
    order->setName("speed");
    root_wnd->addChild(order);
    y += head->getSize().height + 10;
    adjustPos(y);
}

// Takes the height reached by the contents and adds a margin of 10, so 157 gives a box 167 high
// with the background centred at 83.5.
void BattleBuffTips::adjustPos(double height) {
    const engine::Size box{WIDTH, height + 10};
    root_wnd->setContentSize(box);
    background->setContentSize(box);
    background->setPosition(kCentreX, box.height / 2);
    if (!scroll) return;
    scroll->setContentSize(engine::Size{WIDTH, visible_h_});
    scroll->setInnerContainerSize(engine::Size{WIDTH, content_h_});
    // Must follow both size calls, since the top position depends on them. It brings the last
    // blocks into view, the ones visible_h_ was measured for.
    scroll->jumpToTop();
}

}  // namespace game
