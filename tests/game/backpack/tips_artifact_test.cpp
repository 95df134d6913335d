#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "common/hero_photo_cell.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/backpack/tips_fixture.h"

namespace {

using engine::Value;
using game::GoodsTips;
using game::GoodsTipsPtr;

Value pair(const char* key, int64_t value) {
    Value p = Value::table();
    p.append(Value(key));
    p.append(Value(value));
    return p;
}

Value stage(const char* special, std::vector<Value> attrs = {}) {
    Value s = Value::table();
    s.set("cli_special_attr", special);
    Value list = Value::table();
    for (const Value& a : attrs)
        list.append(a);
    s.set("base_attr", list);
    return s;
}

class TipsArtifactTest : public tips_testing::TipsTest {
  protected:
    void SetUp() override {
        TipsTest::SetUp();
        installItems({{.bid = 7001, .name = "青龙剑", .type = 204, .desc = "神器"},
                      {.bid = 7002, .name = "青龙碎片", .type = 25, .desc = "碎片"},
                      {.bid = 10, .name = "杂物", .desc = "无"}});
        Value stages = Value::table();
        stages.set(0, stage("穿戴加攻", {pair("hp_max", 100), pair("atk_s", 10)}));
        stages.set(1, stage("一阶加攻"));
        stages.set(2, stage("", {pair("atk_s", 50)}));
        Value upStage = Value::table();
        upStage.set(7001, stages);
        replaceTable("UpStage", upStage);
        Value shenqi = Value::table();
        shenqi.set("partner_advance_lev", 2);
        replaceTable("PartnerShenqiConst", shenqi);
        Value piece = Value::table();
        piece.set(7002, 7001);
        replaceTable("PieceBidToShenqiBid", piece);
    }
    static void fatedPartner() {
        Value toPartner = Value::table();
        toPartner.set(7001, 3001);
        replaceTable("ShenqiBidToPartnerBid", toPartner);
        Value partners = Value::table();
        Value p = Value::table();
        p.set("name", "白龙");
        partners.set(3001, p);
        replaceTable("PartnerBase", partners);
    }
    GoodsTipsPtr open(int64_t bid) {
        auto tips = GoodsTips::New();
        tips->setDataByBid(bid);
        return tips;
    }
    // The names of the artifact content's children, bottom first.
    static std::vector<std::string> lines(const GoodsTipsPtr& tips) {
        engine::Node* content = findDeep(*tips->artifact_container, "artifact_content");
        std::vector<std::pair<double, std::string>> byY;
        for (const auto& child : content->getChildren()) {
            if (child->getName().empty()) continue;
            byY.emplace_back(child->getPosition().y, child->getName());
        }
        std::stable_sort(byY.begin(), byY.end());
        std::vector<std::string> out;
        for (const auto& [y, name] : byY)
            out.push_back(name);
        return out;
    }
};

// From the bottom: the stage lines (highest first), the fated-effect title, the attribute lines
// (lowest id on top), the base attribute title and the artifact's name.
TEST_F(TipsArtifactTest, ArtifactBlockReadsFromTheTop) {
    fatedPartner();
    auto tips = open(7001);
    EXPECT_EQ(lines(tips),
              (std::vector<std::string>{"stage:1", "stage:0", "partner_head",
                                        "title:天命效果(白龙佩戴激活)", "attr:hp_max", "attr:atk_s",
                                        "title:基础属性(0/2阶)", "artifact_name"}));
    engine::Node* content = findDeep(*tips->artifact_container, "artifact_content");
    // The fated partner's head, bottom-left at (28, h), at 0.9.
    const auto* head = dynamic_cast<common::HeroPhotoCell*>(find(*content, "partner_head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getHeroVo()["name"].toText(), "白龙");
    EXPECT_DOUBLE_EQ(head->getScale(), 0.9);
    EXPECT_EQ(head->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_DOUBLE_EQ(head->getPosition().x, 28);
    EXPECT_EQ(tips->artifact_container->getContentSize().height, content->getContentSize().height);
    const std::string stage0 =
        static_cast<common::RichLabel*>(find(*content, "stage:0"))->getString();
    EXPECT_NE(stage0.find("穿戴加攻"), std::string::npos);
    EXPECT_NE(stage0.find("(穿戴激活)"), std::string::npos);
    EXPECT_NE(textOf(find(*content, "artifact_name")).find("青龙剑"), std::string::npos);
    ASSERT_NE(tips->scrollArrow, nullptr);
    EXPECT_FALSE(tips->scrollArrow->isVisible());
}

TEST_F(TipsArtifactTest, MaterialShowsNoPartnerHeadNorName) {
    fatedPartner();
    auto tips = open(7002);
    const auto names = lines(tips);
    EXPECT_EQ(std::count(names.begin(), names.end(), "artifact_name"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "partner_head"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "title:天命效果(白龙佩戴激活)"), 1);
}

TEST_F(TipsArtifactTest, WithoutAFatedPartnerThePlainTitle) {
    auto tips = open(7001);
    const auto names = lines(tips);
    EXPECT_EQ(std::count(names.begin(), names.end(), "title:天命效果"), 1);
}

// A panel higher than the screen shrinks its artifact block by the excess, once, and shows the
// arrow under it; a panel without artifact content keeps its height.
TEST_F(TipsArtifactTest, TallPanelShrinksOnlyItsArtifactBlockOnce) {
    auto& g = common::GlobalConstants::getInstance();
    const int saved = g.SCREEN_HEIGHT;
    auto natural = open(7001);
    const double full = natural->getContentSize().height;
    const double block = natural->artifact_container->getContentSize().height;
    natural->close();

    g.SCREEN_HEIGHT = static_cast<int>(full) - 40;
    auto tall = open(7001);
    auto plain = open(10);
    const double plainHeight = plain->getContentSize().height;
    // Measured only: the tall one is the one judged on the screen.
    plain->close();
    g.SCREEN_HEIGHT = 20;
    auto tiny = open(10);
    const double tinyHeight = tiny->getContentSize().height;
    // Centred on a screen 20 high, it belongs to that screen only: it goes with it.
    tiny->close();
    g.SCREEN_HEIGHT = saved;

    EXPECT_DOUBLE_EQ(tall->artifact_container->getContentSize().height,
                     block - (full - (static_cast<int>(full) - 40)));
    EXPECT_DOUBLE_EQ(tall->getContentSize().height, static_cast<int>(full) - 40);
    ASSERT_TRUE(tall->scrollArrow->isVisible());
    EXPECT_EQ(tall->scrollArrow->getPosition().y, tall->artifact_container->getPosition().y - 10);
    // A later layout does not fit again.
    tall->adjustPosition();
    EXPECT_DOUBLE_EQ(tall->getContentSize().height, static_cast<int>(full) - 40);
    EXPECT_EQ(tinyHeight, plainHeight);
}

// An epigraph's effect rows: the effect cell, drawn at half its size, stands whole right of the
// margin and its text starts just right of it, wrapped in what is left of the panel.
TEST_F(TipsArtifactTest, EpigraphRowsSetTheirTextRightOfTheEffectCell) {
    Value fabao = Value::table();
    fabao.append(Value(44000));
    Value ext = Value::table();
    ext.set("fabao", fabao);
    installItems({{.bid = 7101, .name = "青龙铭文", .type = 23, .desc = "铭文", .cli_ext = ext}});
    auto effect = [](const char* name) {
        Value e = Value::table();
        e.set("effect_name", name);
        e.set("desc", "加攻");
        return e;
    };
    Value soul = Value::table();
    soul.set(3, effect("器魂"));
    Value epigraph = Value::table();
    epigraph.set(0, effect("铭文"));
    Value effects = Value::table();
    effects.set(0, soul);
    effects.set(1, epigraph);
    Value table = Value::table();
    table.set(44000, effects);
    replaceTable("FabaoEffect", table);
    constexpr double kCellW = 100, kCellH = 80;
    std::vector<engine::NodePtr> cells;
    base::FeatureLinks::fill("WeaponEffectCell.create", [&cells](const std::vector<Value>&) {
        auto cell = engine::Widget::create();
        cell->setContentSize({kCellW, kCellH});
        cells.push_back(cell);
        return Value::object(engine::NodePtr(cell));
    });

    auto tips = open(7101);
    ASSERT_EQ(cells.size(), 2u) << engine::dumpScreenTree(*tips->epigraph_container);
    std::vector<common::RichLabel*> labels;
    for (const auto& child : tips->epigraph_container->getChildren()) {
        if (child->getName() == "epigraph_effect")
            labels.push_back(static_cast<common::RichLabel*>(child.get()));
    }
    ASSERT_EQ(labels.size(), 2u);
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Node& cell = *cells[i];
        ASSERT_EQ(cell.getParent(), tips->epigraph_container.get());
        EXPECT_DOUBLE_EQ(cell.getScale(), 0.5);
        EXPECT_EQ(cell.getAnchorPoint(), (engine::Vec2{0.5, 1}));
        // Top centre at 28 + 0.4 x its width: its drawn left edge lies right of the margin.
        EXPECT_DOUBLE_EQ(cell.getPosition().x, 28 + 0.4 * kCellW);
        EXPECT_GE(cell.getPosition().x - 0.25 * kCellW, 28);
        // The text 5 right of the drawn cell, wrapped at 287 less half the cell's width.
        EXPECT_DOUBLE_EQ(labels[i]->getPosition().x, cell.getPosition().x + 0.25 * kCellW + 5);
        EXPECT_DOUBLE_EQ(labels[i]->getMaxWidth(), 287 - kCellW / 2);
    }
    EXPECT_NE(withText(*tips->epigraph_container, "器魂效果", false), nullptr);
    EXPECT_NE(withText(*tips->epigraph_container, "铭文效果", false), nullptr);
}

}  // namespace
