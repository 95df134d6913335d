// Transformation cards in the item tips: the effects column of the description and the two
// tabs that switch between the normal and the divine card.
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_goods_type.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_format.h"
#include "config/config_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_base_tips.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips/goods_tips_rules.h"

namespace game {

namespace {

using engine::Value;

// All four sizes are in the units of the tips panel. kTabStep exceeds kTabHeight by 4, and that
// difference is the gap left between the two tabs.
constexpr double kCardWidth = 285;
constexpr double kTabWidth = 62;
constexpr double kTabHeight = 96;
constexpr double kTabStep = 100;
constexpr const char* kTabSelected = "btn3_selectlight";
constexpr const char* kTabOther = "select_tab1";

using goods_tips_rules::link;

// The skill lines and attribute lines of one side's effects.
struct Effects {
    Value skills;  // {skill_bid, content} entries
    Value attrs;   // {content} entries
};

// The linked call returns a table counted from 1: skill entries come first, attribute entries
// second. Swapping the two would feed attribute rows to the code that reads skill_bid.
Effects effectsOf(const Value& effects) {
    const Value both = link("TFCardModel.convertToAttrTable", {effects});
    return {both[1], both[2]};
}

}  // namespace

// Takes the height already used and returns it grown by the card's lines. The lines are first
// created in reading order without positions, because a line's place depends on the height of
// everything below it, which is known only when all labels have their text.
double GoodsBaseTips::describeCard(const Value& card, double h) {
    struct Line {
        std::shared_ptr<common::RichLabel> label;
        double x;
        bool counted;
        // Extra space above the line. Both passes below use it, so the total height and the
        // positions stay in step.
        double gapBefore;
    };
    std::vector<Line> column;
    auto add = [&](const std::string& text, int64_t colour, double x, bool counted = true,
                   double gapBefore = 0) {
        auto label = makeRichLabel(18, colour, kCardWidth);
        label->setString(text);
        descript_container->addChild(label);
        column.push_back({label, x, counted, gapBefore});
        return label;
    };
    // The click handlers hold the tips weakly: they neither keep it alive nor touch it after it is
    // gone.
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    // Adds one heading with its attribute and skill lines. Entries start at the right edge of the
    // heading, so the heading must have its text before its width is read. The word 无 appears only
    // when both lists are empty.
    auto side = [&](const char* heading, const Effects& e, bool partner) {
        auto head = add(heading, 5, space_x, !partner);
        const double x = space_x + head->getSize().width;
        const bool none = e.attrs.empty() && e.skills.empty();
        auto attrs = [&] {
            for (const Value& a : e.attrs.elements()) {
                add(common::tipsFormat("<div fontcolor=#00ff00>%s</div>", {a["content"]}), 5, x);
            }
        };
        auto skills = [&] {
            bool first = true;
            for (const Value& s : e.skills.elements()) {
                // The skill's bid is written into the click attribute and reaches the listener
                // below as its value. Only the first skill line of a partner side gets the extra
                // gap of 15.
                auto line = add(common::tipsFormat("<div fontcolor=#ff00fc click=%s>%s</div>",
                                                   {s["skill_bid"], s["content"]}),
                                5, x, true, partner && first ? 15 : 0);
                first = false;
                line->addTouchLinkListener(
                    [weak](const std::string&, const Value& bid, engine::Widget* layer) {
                        if (auto self = weak.lock()) self->showSkillTips(bid.toInt(), layer);
                    });
            }
        };
        attrs();
        if (!partner) {
            skills();
            if (none) add("无", 5, x);
        } else {
            if (none) add("无", 5, x);
            skills();
        }
    };
    add("使用后可变幻自身造型，进入战斗后角色和伙伴还将获得以下属性、技能效果", 164, space_x);
    side("角色效果：", effectsOf(card["role_effect"]), false);
    side("伙伴效果：", effectsOf(card["partner_effect"]), true);
    const int64_t bid = common::itemBidOf(vo);
    const int64_t evil = link("TFCardModel.getEvilCardBid", {Value(bid)}).toInt();
    // A bid of zero or less means there is no divine counterpart, and the column ends with the
    // normal effects.
    if (evil > 0) {
        const Value evilCard = base::Config::get("CardCfg")[evil];
        add("\n使用时有一定几率获得神品卡效果", 164, space_x);
        side("神品角色效果：", effectsOf(evilCard["role_effect"]), false);
        side("神品伙伴效果：", effectsOf(evilCard["partner_effect"]), true);
    }
    for (const Line& l : column) {
        if (l.counted) h += l.label->getSize().height + 2;
        h += l.gapBefore;
    }
    // Placed from the top down, each under the previous one.
    double y = h;
    for (const Line& l : column) {
        y -= l.gapBefore;
        l.label->setPosition(l.x, y);
        y -= l.label->getSize().height + (l.counted ? 2 : 0);
    }
    return h;
}

// Builds one tab without text or position, which the caller sets. An empty image name falls back
// to the selected picture.
GoodsBaseTips::ButtonPtr GoodsBaseTips::createTabBarBtn(const std::string& image) {
    ButtonPtr tab = common::CustomButton::New(
        main_container, common::PathTool::getBtnRes(image.empty() ? kTabSelected : image));
    tab->setLabelSize(21);
    tab->setBtnLableColor(config::ConfigColor::labelColor(302));
    tab->setSize(kTabWidth, kTabHeight);
    // The limit of 25 is narrower than two characters of size 21, so the caption runs downwards,
    // one character per line.
    if (auto* label = tab->getLabel()) label->setMaxLineWidth(25);
    // The negative order draws the tab beneath the siblings in main_container that have order 0 or
    // higher.
    tab->setLocalZOrder(-1);
    tab->setAnchorPoint(0, 1);
    return tab;
}

void GoodsBaseTips::createTFCardTabBar(const Value& record) {
    const int64_t bid = common::itemBidOf(record);
    const bool divine = link("TFCardModel.isEvilCard", {Value(bid)}).toBool();
    // The counterpart is looked up in the direction away from the current card: divine to normal,
    // or normal to divine.
    const int64_t other = divine ? link("TFCardModel.getNormalCardBid", {Value(bid)}).toInt()
                                 : link("TFCardModel.getEvilCardBid", {Value(bid)}).toInt();
    const double top = getContentSize().height;
    tfCardBtnList.clear();
    std::weak_ptr<GoodsBaseTips> weak = weak_from_this();
    for (int i = 0; i < 2; ++i) {
        // Tab 0 is normal and tab 1 divine. For a normal card, i = 0 gives false == false, so tab
        // 0 is the selected one.
        const bool shown = (i == 1) == divine;
        ButtonPtr tab = createTabBarBtn(shown ? kTabSelected : kTabOther);
        tab->getRoot()->setName(i == 0 ? "tab_normal" : "tab_divine");
        tab->setBtnLabel(i == 0 ? "普通卡" : "神品卡");
        tab->setPosition(341, top - 50 - kTabStep * i);
        // The selected tab gets no listener, so tapping it does not reopen the same card.
        if (!shown) {
            tab->addTouchEventListener(
                [weak, other](engine::Button*, common::CustomButton::TouchType t) {
                    auto self = weak.lock();
                    // Without the ENDED check one tap would act on its other touch phases too.
                    // With no counterpart the second tab is still drawn but does nothing.
                    if (t != common::CustomButton::TouchType::ENDED || !self || other <= 0) return;
                    // The new tips gets a plain table holding just the bid, not an owned item. The
                    // display flags are read from this tips before it closes, and the locked
                    // pointer keeps it alive until close() returns.
                    Value card = Value::table();
                    card.set("bid", other);
                    GoodsTips::New()->setDataVo(card, self->is_tabBar, self->is_role, self->roleVo);
                    self->close();
                });
        }
        tfCardBtnList.push_back(tab);
    }
}

// An unknown skill opens nothing. Without a node the popup gets the default position instead of
// the touch point.
void GoodsBaseTips::showSkillTips(int64_t skillBid, engine::Widget* node) {
    const Value skill = base::Config::get("Skill")[skillBid];
    if (skill.isNil()) return;
    const engine::Vec2 at = node ? node->getTouchBeganPosition() : engine::Vec2{};
    common::CommonTipsManager::getInstance().showCommonTipsII(
        common::tipsFormat("<div fontcolor=#ff00fc>%s</div>", {skill["desc"]}), at, 20, 5);
}

}  // namespace game
