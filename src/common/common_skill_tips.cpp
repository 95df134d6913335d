/*
 * Fills and lays out the box that explains one skill: name, level, kind, cooldown and description.
 * The constructor only creates the nodes with sample content; updateVo writes the real texts,
 * measures the description, derives the height of the box from it and then places everything down
 * from the top edge. It therefore has to run before the box is shown or its size is used for
 * placing. Opening and closing attach and detach the root, which the box holds from construction
 * to destruction.
 */
#include "common/common_skill_tips.h"

#include <string>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/window_placement.h"
#include "config/config_color.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "services/view_manager.h"

namespace common {

namespace {

using engine::Value;

// Valid only until the first updateVo, which replaces it with a height that fits the description.
constexpr double kInitialHeight = 335;
constexpr int64_t kTextIndex = 5;
constexpr int64_t kValueIndex = 310;

// The label comes back without a parent, so the caller has to add it. The width limit makes long
// text wrap, and the wrapped height is what later sizes the box. If the colour index has no entry,
// the default colour of the options stays.
std::shared_ptr<RichLabel> makeRich(double width) {
    RichLabelOptions options;
    options.fontName = GlobalConstants::getInstance().DEFAULT_FONT;
    options.fontSize = 20;
    options.lineSpace = 5;
    options.maxWidth = width;
    if (auto c = config::ConfigColor::color3(kTextIndex))
        options.fontColor = {c->r, c->g, c->b, 255};
    auto label = RichLabel::create(options);
    label->setAnchorPoint(engine::Vec2{0, 1});
    return label;
}

std::shared_ptr<base::SizedLabel> makeLabel(const engine::NodePtr& parent, double size,
                                            const std::string& text) {
    // No position is given here, since the height of the box is not known before updateVo has
    // measured the description.
    auto label = createLabel2(size, kTextIndex, {}, {}, {}, text, parent);
    label->setAnchorPoint(engine::Vec2{0, 1});
    return label;
}

}  // namespace

// Wraps the text in a colour tag that only a rich label understands. The text goes in unchanged,
// so markup inside it keeps working.
std::string richtext(const std::string& text, int64_t colorIndex) {
    return "<div fontcolor=" + config::ConfigColor::tranformC3bTostr(colorIndex) + ">" + text +
           "</div>";
}

std::shared_ptr<CommonSkillTips> CommonSkillTips::New() {
    return std::make_shared<CommonSkillTips>();
}

CommonSkillTips::CommonSkillTips() {
    root_wnd = engine::Layout::create();
    root_wnd->retain();  // held while off screen
    root_wnd->setAnchorPoint(0, 0);
    root_wnd->setContentSize(kWidth, kInitialHeight);

    background = createScale9Sprite(PathTool::getBgRes("bg_29"));
    background->setAnchorPoint(0, 0);
    background->setContentSize({kWidth, kInitialHeight});
    root_wnd->addChild(background);

    skill_bg = createSprite(PathTool::getSkillRes("bg_skill"), 65, kInitialHeight - 65, root_wnd);
    const engine::Size bg = skill_bg->getContentSize();
    skill_icon =
        createSprite(PathTool::getSkillRes("10200"), bg.width / 2, bg.height / 2, skill_bg);
    skill_icon->setScale(0.7);
    badge = createSprite(PathTool::getTxtRes("zd_2"), 100, kInitialHeight - 90, root_wnd);
    badge->setScale(0.7);

    name_label = makeLabel(root_wnd, 26, "怒吼");
    lev_label = makeLabel(root_wnd, 26, "(40级)");
    type_label = makeLabel(root_wnd, 20, "主动技能");
    cd_label = makeRich(180);
    root_wnd->addChild(cd_label);
    line = createScale9Sprite(PathTool::getCommonRes("line"));
    line->setContentSize({280, 2});
    root_wnd->addChild(line);
    desc_label = makeRich(285);
    root_wnd->addChild(desc_label);
}

CommonSkillTips::~CommonSkillTips() {
    engine::releaseHeld(root_wnd);
}

void CommonSkillTips::updateVo(const Value& skill, const Value& careerSkills) {
    // Without a skill record nothing is touched, and the box keeps the content and size it had.
    if (!skill.isTable() || !engine::isLive(root_wnd)) return;
    name_label->setString(skill["name"].toText());
    lev_label->setString(std::string("(").append(skill["lev"].toText()).append("级)"));

    // The kind text follows the own role's career; the name's colour the caller's table.
    const Value group = skill["group"];
    const Value role = GameData::getInstance().getRoleVo();
    const Value ownCareer = base::Config::get("RoleCareerSkill")[role["career"].toInt()];
    // The kind comes from the entry of the skill's group in the career table of the player's own
    // role. Before a role has a career, or when that career has no table, the kind is asked from
    // the skill service by the skill's type.
    if (!role["career"].isNil() && ownCareer.isTable()) {
        type_label->setString(ownCareer[group.toInt()]["type"].toText());
    } else {
        type_label->setString(
            base::FeatureLinks::call("SkillUtil.skill_type", {skill["type"]}).toText());
    }

    loadSpriteTexture(badge, PathTool::getTxtRes("zd_" + skill["icon_type"].toText()));
    loadSpriteTexture(skill_icon, PathTool::getSkillRes(skill["icon"].toText()));

    const Value quality = careerSkills[group.toInt()]["quality"];
    // Without a quality for this group the name keeps its present colour.
    if (!quality.isNil()) {
        if (auto c = config::ConfigColor::quality4BColor(quality.toInt())) {
            name_label->setTextColor(*c);
        }
    }

    // The description is the design's markup; its placeholders are filled by the skill
    // service when it is there.
    const Value desc = base::FeatureLinks::call("SkillUtil.analyzeDesc", {skill["desc"]});
    desc_label->setString(desc.isNil() ? skill["desc"].toText() : desc.toText());

    const int64_t cd = skill["cd"].toInt();
    if (cd == 0) {
        cd_label->setString(richtext("无冷却时间", kTextIndex));
    } else {
        // Only the number gets its own colour: a cooldown of 3 reads 冷却 3 回合, with the 3 in the
        // value colour and the words in the label's normal one.
        cd_label->setString(
            StringFormat("冷却 <div fontcolor={0}>{1}</div> 回合",
                         {Value(config::ConfigColor::tranformC3bTostr(kValueIndex)), Value(cd)}));
    }

    // Measured only now, because the height depends on the text set above; setting the description
    // after this point would leave the box at the wrong size.
    const double descHeight = desc_label->getSize().height;
    // The description area is at least 100 high. A text 60 high gives 100 and a box of 120 + 100 +
    // 20 = 240; one 150 high gives 170 and a box of 310. Both branches meet at 80, so the height
    // does not jump.
    const double d = descHeight > 80 ? descHeight + 20 : 100;
    const double h = 120 + d + 20;
    max_height = h;
    root_wnd->setContentSize(kWidth, h);
    background->setContentSize({kWidth, h});

    // The origin is the bottom left corner, so each part is placed by its distance from the top,
    // h, and the header looks the same at any height. In a box of 310 the description starts at
    // 175 and, being 150 high, ends 25 above the bottom.
    name_label->setPosition(130, h - 25);
    // The level follows the name with a gap of 5, so the name must already hold its final text
    // when its width is taken.
    lev_label->setPosition(130 + base::shownSize(*name_label).width + 5, h - 25);
    type_label->setPosition(130, h - 60);
    skill_bg->setPosition(65, h - 65);
    badge->setPosition(100, h - 90);
    cd_label->setPosition(130, h - 90);
    line->setAnchorPoint(0.5, 0.5);
    line->setPosition(kWidth / 2, h - 125);
    desc_label->setPosition(20, h - 135);
}

void CommonSkillTips::open(const engine::Node* opener) {
    if (!engine::isLive(root_wnd) || root_wnd->getParent() != nullptr) return;
    openAbove(root_wnd, opener, services::ViewMgrTag::TOP_TAG);
}

void CommonSkillTips::close() {
    if (!engine::isLive(root_wnd)) return;
    // The nodes are created only in the constructor, so after closing, another skill needs a new
    // box.
    root_wnd->removeAllChildren();
    root_wnd->removeFromParent();
}

void CommonSkillTips::setPosition(double x, double y) {
    if (!engine::isLive(root_wnd)) return;
    // The constructor anchors the root at the bottom left; from here on the point means the top
    // left corner, also for later calls of setPos, which leaves the anchor alone.
    root_wnd->setAnchorPoint(0, 1);
    root_wnd->setPosition(x, y);
}

void CommonSkillTips::setPos(double x, double y) {
    if (engine::isLive(root_wnd)) root_wnd->setPosition(x, y);
}

engine::Size CommonSkillTips::getContentSize() const {
    // Follows the height set by updateVo; before that it reports the initial one, and a root no
    // longer live gives a default size.
    return engine::isLive(root_wnd) ? root_wnd->getContentSize() : engine::Size{};
}

}  // namespace common
