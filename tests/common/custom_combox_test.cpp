/*
 * Checks a drop-down box: how its list is laid out, which choice it reports, and how taps open and
 * close it. The fixture builds a 200 x 40 box whose callback logs each reported index, and the
 * tests tap the middle of real nodes. Giving the box its choices already selects and reports the
 * first one, so a test that counts later reports clears the log after that.
 */
#include "common/custom_combox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using common::CustomCombox;
using common::CustomComboxDirection;
using engine::Value;
using engine::Vec2;

namespace {

const std::string kBox = "images/panel_rgb_30x20.png";
const std::string kArrow = "images/badge_rgba_24x16.png";

// Indexes count from 1 in the order given: labels a and b become a with 1 and b with 2.
Value choices(std::vector<std::string> labels) {
    Value list = Value::table();
    int index = 0;
    for (const auto& text : labels) {
        Value e = Value::table();
        e.set("label", text);
        e.set("index", ++index);
        list.append(e);
    }
    return list;
}

class CustomComboxTest : public testing_support::ConfigTest {
  protected:
    std::shared_ptr<CustomCombox> make(CustomComboxDirection dir = CustomComboxDirection::BOTTOM) {
        auto box = CustomCombox::New(testing_support::windowPageHost(scene), dir,
                                     engine::Size{200, 40}, kBox, kArrow, kBox);
        box->setFontLabel(20, 1);
        box->setSelectedBg(kBox);
        box->setAnchorPoint(0, 0);
        box->setPosition(100, 400);
        box->addCallBack([this](int i) { reports.push_back(i); });
        return box;
    }
    void tapNode(const engine::Node& node) {
        const engine::Size s = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    std::vector<int> reports;
};

TEST_F(CustomComboxTest, ListGeometryAndFirstChoice) {
    auto box = make();
    box->setComboxArray(choices({"全部", "前排", "中排", "后排"}));
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_EQ(box->getSelectText(), "全部");
    ASSERT_NE(box->combox_layout, nullptr);
    const double r = box->getRow(1)->getContentSize().height;
    // Four rows plus a margin of 5 above and below. The row height is read from the box, so the
    // test holds for other row heights. With rows 36 high the list is 154 high, the first row's
    // centre is at 131, and each next one is 36 lower.
    const double h = 4 * r + 10;
    EXPECT_EQ(box->combox_layout->getContentSize(), engine::Size(200, h));
    EXPECT_EQ(box->combox_layout->getPosition(), Vec2(0, -h));  // under the box
    EXPECT_EQ(box->getRow(1)->getPositionY(), h - r / 2 - 5);
    EXPECT_EQ(box->getRow(4)->getPositionY(), h - r / 2 - 3 * r - 5);
    EXPECT_EQ(box->getRow(4)->getPositionY(), r / 2 + 5);  // 23 for rows 36 high
    EXPECT_FALSE(box->isComboxMenuVisible());
    EXPECT_EQ(box->getArrow()->getPosition(), Vec2(200 - 12, 20));
}

TEST_F(CustomComboxTest, TouchesOpenChooseAndClose) {
    auto box = make();
    tapNode(*box->getRoot());  // no list yet: nothing
    EXPECT_TRUE(reports.empty());
    box->setComboxArray(choices({"a", "b", "c"}));
    reports.clear();
    tapNode(*box->getRoot());
    EXPECT_TRUE(box->isComboxMenuVisible());
    tapNode(*box->getRow(3));
    EXPECT_EQ(reports, std::vector<int>{3});
    EXPECT_EQ(box->getSelectText(), "c");
    EXPECT_FALSE(box->isComboxMenuVisible());
    // The bar marking the choice must follow to the chosen row, or the list would open with the
    // old row marked.
    EXPECT_EQ(box->getSelectBar()->getPositionY(), box->getRow(3)->getPositionY());

    tapNode(*box->getRoot());
    tapNode(*box->getRow(3));  // the chosen row again: closes, reports nothing
    EXPECT_EQ(reports, std::vector<int>{3});
    EXPECT_FALSE(box->isComboxMenuVisible());

    box->changeIndexHander(9);  // no such row: text and bar stay, the index is reported
    EXPECT_EQ(reports, (std::vector<int>{3, 9}));
    EXPECT_EQ(box->getSelectText(), "c");
}

TEST_F(CustomComboxTest, TopListAndWideLabels) {
    auto box = make(CustomComboxDirection::TOP);
    box->setComboxArray(choices({"一", "选择使用夺宝券选择使用夺宝券选择使用夺宝券"}));
    // Opening upwards, the list starts at the box's height of 40, and the arrow is flipped to
    // match.
    EXPECT_EQ(box->combox_layout->getPosition(), Vec2(0, 40));
    EXPECT_EQ(box->getArrow()->getScaleY(), -1);
    const double w = box->combox_layout->getContentSize().width;
    // A label wider than the box widens the list. The chosen text is centred on that width and not
    // on the box's 200.
    EXPECT_GT(w, 200);
    EXPECT_EQ(box->getSelectLabel()->getPosition(), Vec2(w / 2, 20));
}

}  // namespace
