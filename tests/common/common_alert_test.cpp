/*
 * Opens CommonAlert dialogs through their different entry points, works them with taps and stepped
 * time, and checks what they call, where their parts sit and what they remember. Callbacks made by
 * the fixture append a name to one list, so a test reads both which ran and in what order. The
 * day-memory tests open a question under a key, tick its box, answer it, then ask again under that
 * key: a null result means the question was silenced. That memory is static in CommonAlert and
 * shared by its dialogs, so the fixture empties it and sets the server clock before each test.
 */
#include "common/common_alert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/dialog_fixture.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "services/game_net.h"
#include "services/time_zone.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

using common::CommonAlert;
using engine::Vec2;

namespace {

// Holds the call record and the small helpers for taps, labels and payments that the tests share.
class CommonAlertTest : public testing_support::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Both maps are static and outlast a dialog. A tick left from one test would otherwise
        // silence a question of the same key in another; "breakegg", for one, is used by two of
        // them.
        CommonAlert::SaveLocalTime().clear();
        CommonAlert::SaveLocalPayment().clear();
        services::GameNet::getInstance().setServerTime(kNoon);
    }
    void TearDown() override {
        // show remembers its last dialog in order to replace it, so that memory is dropped before
        // the base fixture takes the rest down.
        CommonAlert::clearLast();
        DialogTest::TearDown();
    }
    static std::string okText(const CommonAlert& a) { return a.ok_btn->getLabel()->getString(); }
    static void tapOk(const CommonAlert& a) { tap(*a.ok_btn->getButton()); }
    static void tapCancel(const CommonAlert& a) { tap(*a.cancel_btn->getButton()); }
    // A point close to the screen's corner, clear of the alert panel.
    static void tapOutside() { tapAt({5, 5}); }
    // Counts the dialogs on the message layer, which lets a test see that a silenced question put
    // nothing there.
    static size_t onMsgLayer() {
        return services::ViewManager::getInstance()
            .getLayerByTag(services::ViewMgrTag::MSG_TAG)
            ->getChildrenCount();
    }
    // A payment of n gold with no goods besides.
    static common::DayPayment gold(int64_t n) { return {"gold", n, {}, {}}; }
    // Copies the name into the callback, so a temporary string may be passed. The callback also
    // keeps a pointer to the fixture, whose calls list it fills.
    CommonAlert::Callback record(const std::string& what) {
        return [this, what](CommonAlert&) { calls.push_back(what); };
    }

    // Noon UTC of a fixed day: 1,800,000,000 is 28,800 seconds past midnight, so the day starts at
    // 1,799,971,200 and noon is 1,800,014,400.
    static constexpr double kNoon = 1'800'000'000 - 1'800'000'000 % 86400 + 43200;
    std::vector<std::string> calls;
};

// The two openers order their arguments differently. showLeftApply takes the cancel label, the ok
// callback and then the ok label; show takes the ok label and callback, then the cancel label and
// callback. They also mirror the buttons: cancel is at x 64 under the first and at 264 under the
// second.
TEST_F(CommonAlertTest, OpenersPlaceTheButtonsByTheirOwnArgumentOrders) {
    auto left = CommonAlert::showLeftApply("离开?", "取消", record("ok"), "确定");
    EXPECT_EQ(left->cancel_btn->getPosition(), Vec2(64, 26));
    EXPECT_EQ(left->ok_btn->getPosition(), Vec2(264, 26));
    EXPECT_EQ(okText(*left), "确定");
    EXPECT_EQ(left->cancel_btn->getLabel()->getString(), "取消");
    EXPECT_EQ(left->title->getString(), "提示");
    step(0.016);
    tapCancel(*left);  // no cancel callback
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(left->isClosed());

    auto again = CommonAlert::showLeftApply("离开?", "取消", record("ok"), "确定");
    step(0.016);
    tapOk(*again);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(again->isClosed());

    auto right = CommonAlert::show("?", "确定", record("ok"), "取消", record("cancel"));
    EXPECT_EQ(right->ok_btn->getPosition(), Vec2(64, 26));
    EXPECT_EQ(right->cancel_btn->getPosition(), Vec2(264, 26));
    step(0.016);
    tapCancel(*right);
    // The list is not cleared in between, so the "ok" of the earlier dialog still stands first.
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "cancel"}));

    // Without labels the ok button gets its default text and moves to x 160. The cancel button
    // still exists and is only hidden.
    auto alone = CommonAlert::show("?");
    EXPECT_EQ(alone->ok_btn->getPosition(), Vec2(160, 26));
    EXPECT_EQ(okText(*alone), "确定");
    EXPECT_FALSE(alone->cancel_btn->isVisible());

    // The activity hub's layer and a replacement title.
    common::CommonAlertOptions options;
    options.view_tag = services::ViewMgrTag::TOP_TAG;
    options.title = "活动";
    auto top = CommonAlert::showLeftApply("?", {}, {}, {}, {}, {}, {}, options);
    EXPECT_EQ(
        top->root_wnd->getParent(),
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG).get());
    EXPECT_EQ(top->title->getString(), "活动");
    // A dialog opened later gets the greater z order, also when the options name its layer.
    EXPECT_GT(top->root_wnd->getLocalZOrder(), alone->root_wnd->getLocalZOrder());
}

TEST_F(CommonAlertTest, CountdownConfirmsAfterItsSecondsUnlessClosedFirst) {
    common::CommonAlertOptions options;
    // The remaining seconds are shown on the ok button. With 3, the label runs through (3), (2)
    // and (1), and the third one-second step runs the ok callback and closes the dialog.
    options.timer = 3;
    auto alert = CommonAlert::show("?", "确定", record("ok"), {}, {}, {}, {}, options);
    EXPECT_EQ(okText(*alert), "确定(3)");
    step(1);
    EXPECT_EQ(okText(*alert), "确定(2)");
    step(1);
    EXPECT_EQ(okText(*alert), "确定(1)");
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(alert->isClosed());

    common::CommonAlertOptions hide;
    // auto_hide is the other option that sets a time limit; here the dialog is closed by hand
    // after 2 of its 3 seconds.
    hide.auto_hide = 3;
    auto early = CommonAlert::showLeftApply("?", {}, record("early"), {}, {}, {}, {}, hide);
    step(1);
    step(1);
    early->close();
    // These steps carry the time to 4 seconds, past the limit of 3. A timer that survived the
    // close would have added "early" to the list by then.
    step(1);
    step(1);
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(early->timer_id, 0u);
}

TEST_F(CommonAlertTest, TouchesOutsideFollowTheCloseCallbackAndNoClear) {
    // The first three fields say which callbacks and options the dialog gets; the last two say
    // what a touch outside should call and whether the dialog then closes.
    struct Case {
        bool cancel;
        bool close;
        bool noClear;
        std::vector<std::string> calls;
        bool closed;
    };
    // A close callback takes precedence over cancel. Without one, cancel stands in for it, and
    // with neither the dialog closes silently. With no_clear the dialog stays open and cancel no
    // longer stands in: the last row has a cancel callback and expects no call.
    const Case cases[] = {
        {true, false, false, {"cancel"}, true}, {true, true, false, {"close"}, true},
        {false, false, false, {}, true},        {true, true, true, {"close"}, false},
        {true, false, true, {}, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        common::CommonAlertOptions options;
        options.no_clear = c.noClear;
        auto alert =
            CommonAlert::show("?", "确定", record("ok"), "取消",
                              c.cancel ? record("cancel") : CommonAlert::Callback{}, {},
                              c.close ? record("close") : CommonAlert::Callback{}, options);
        step(0.016);
        tapOutside();
        SCOPED_TRACE(testing::Message() << c.cancel << c.close << c.noClear);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(alert->isClosed(), c.closed);
        // The panel swallows touches; the close button behaves as outside.
        calls.clear();
        // Only the rows with noClear get here, as the others have closed. Their dialog can
        // therefore be touched again, first on the panel and then on the close button.
        if (!alert->isClosed()) {
            tap(*alert->alert_panel);
            EXPECT_TRUE(calls.empty());
            tap(*alert->close_btn);
            EXPECT_EQ(calls, c.calls);
        }
        // Ends the dialogs that no_clear kept open, before the next row opens its own; for the
        // rest it is a harmless second close.
        alert->close();
    }
}

// On every width a tap at either side of the screen is a touch outside the alert: it closes as a
// tap beside the panel does, and reaches nothing under the alert.
TEST_F(CommonAlertTest, ATapAtASideOfAnyScreenClosesAsATapOutside) {
    for (const double width : testing_support::kScreenWidths) {
        for (const bool right : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << (right ? " right" : " left"));
            // Set before the alert is opened, so that the alert is laid out for this width; the
            // object lives until the end of the pass.
            const testing_support::ScreenWidth screen(width);
            calls.clear();
            auto alert = CommonAlert::show("?", "确定", record("ok"), "取消", record("cancel"));
            step(0.016);
            const engine::Rect area = testing_support::visibleArea();
            // The tap lands 2 units inside the visible edge at mid height: an area from x 0 to 720
            // would give 2 and 718.
            engine::EventDispatcher::getInstance().tap(
                {right ? area.getMaxX() - 2 : area.getMinX() + 2, area.getMidY()});
            // No close callback was passed, so the outside touch falls back to cancel.
            EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
            EXPECT_TRUE(alert->isClosed());
            alert->close();
        }
    }
}

TEST_F(CommonAlertTest, TheDayMemoryHoldsForTheDayOnly) {
    auto first = CommonAlert::showLeftCheckApply("买?", "取消", record("cancel"), "确定",
                                                 record("ok"), {}, {}, "breakegg", gold(50));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->today_box);
    EXPECT_EQ(first->today_box->getPosition(), Vec2(233, 100));
    EXPECT_EQ(first->today_box->getLabel()->getString(), "今日不再提示");
    step(0.016);
    tap(*first->today_box);
    EXPECT_TRUE(first->today_box->isSelected());
    // The question is answered with cancel, and its tick counts all the same: the next question of
    // the key is silenced.
    tapCancel(*first);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});

    const size_t before = onMsgLayer();
    EXPECT_TRUE(CommonAlert::countIsToday("breakegg", gold(50)));
    // A silenced question returns null, adds nothing to the layer and runs neither callback, so a
    // caller has to test the pointer and act for itself. The one recorded call is the earlier
    // cancel.
    EXPECT_EQ(CommonAlert::showLeftCheckApply("买?", "取消", record("cancel"), "确定", record("ok"),
                                              {}, {}, "breakegg", gold(50)),
              nullptr);
    EXPECT_EQ(onMsgLayer(), before);
    EXPECT_EQ(calls.size(), 1u);
    // A key that was never ticked is not silenced, even at a price of 0.
    EXPECT_FALSE(CommonAlert::countIsToday("other", gold(0)));
    // A dearer question of the key asks again.
    auto dearer = CommonAlert::showLeftCheckApply("买?", "取消", {}, "确定", {}, {}, {}, "breakegg",
                                                  gold(51));
    ASSERT_TRUE(dearer);
    dearer->close();

    // The next day it asks again.
    services::GameNet::getInstance().setServerTime(kNoon + 86400);
    EXPECT_FALSE(CommonAlert::countIsToday("breakegg", gold(50)));

    // Ticked and unticked: 0, the question comes back.
    // The day ends at midnight of the client's zone, not 24 hours after the tick.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(8 * 3600));
    // Noon UTC plus 11:59 is 23:59 UTC; taking off 8 hours gives 15:59 UTC, which reads 23:59 in
    // the zone set above. The 120 seconds added below make it 00:01 there but only 16:01 UTC, so a
    // day counted in UTC would still silence the question.
    const double lateEvening = kNoon + 86400 * 2 + 11 * 3600 + 59 * 60 - 8 * 3600;  // 23:59
    services::GameNet::getInstance().setServerTime(lateEvening);
    CommonAlert::SaveLocalTime()["egg"] = lateEvening;
    EXPECT_TRUE(CommonAlert::unpaidTickIsToday("egg"));
    services::GameNet::getInstance().setServerTime(lateEvening + 120);
    EXPECT_FALSE(CommonAlert::unpaidTickIsToday("egg"));

    auto box = CommonAlert::showUnpaidCheckApply("买?", {}, {}, {}, {}, {}, {}, "fb_open_card");
    step(0.016);
    // The first tap ticks the box and the second clears it. That leaves 0 as the stored time, and
    // confirming afterwards does not bring the tick back.
    tap(*box->today_box);
    tap(*box->today_box);
    EXPECT_FALSE(box->today_box->isSelected());
    EXPECT_EQ(CommonAlert::SaveLocalTime()["fb_open_card"], 0);
    tapOk(*box);
    EXPECT_FALSE(CommonAlert::unpaidTickIsToday("fb_open_card"));

    // The memory is the session's: after a reset the question comes back on the same day.
    CommonAlert::SaveLocalTime()["breakegg"] = kNoon;
    services::GameNet::getInstance().setServerTime(kNoon);
    ASSERT_TRUE(CommonAlert::unpaidTickIsToday("breakegg"));
    engine::Director::getInstance().reset();
    // The clock is put back to the very moment of the tick, so only the reset can explain that the
    // question returns.
    services::GameNet::getInstance().setServerTime(kNoon);
    EXPECT_FALSE(CommonAlert::unpaidTickIsToday("breakegg"));
}

// A tick keeps the payment its question showed: a later question of the key is silenced only
// for the same asset at no more, spending nothing besides beyond what the tick's spent.
TEST_F(CommonAlertTest, ATickHoldsOnlyForThePaymentItsQuestionShowed) {
    using common::DayPayment;
    const DayPayment coin5000{"coin", 5000, {}, {}};
    const DayPayment vouchers3 = DayPayment::ofItem(26901, 3);
    DayPayment tenGoldAndVouchers = gold(10);
    // goods maps an item id to a count, so this payment is 10 gold and 2 of item 26901.
    tenGoldAndVouchers.goods[26901] = 2;
    struct Case {
        const char* what;
        DayPayment ticked;
        DayPayment asked;
        bool silenced;
    };
    // The assets are compared before the amounts: 500 gold is not covered by a tick for 100,000
    // coin. Within one asset, 5000 covers 5000 and 4999 but not 5001. Goods count separately, so a
    // tick for 30 gold does not cover 10 gold with 2 vouchers, although the gold is less.
    const Case cases[] = {
        {"the same payment", coin5000, coin5000, true},
        {"less of the same asset", coin5000, {"coin", 4999, {}, {}}, true},
        {"more of the same asset", coin5000, {"coin", 5001, {}, {}}, false},
        {"ingots after copper", coin5000, gold(500), false},
        {"ingots after copper, fewer of them", {"coin", 100000, {}, {}}, gold(500), false},
        {"copper after ingots", gold(100), coin5000, false},
        {"gold after vouchers only", vouchers3, gold(30), false},
        {"the same vouchers", vouchers3, vouchers3, true},
        {"more vouchers", vouchers3, DayPayment::ofItem(26901, 4), false},
        {"another voucher", vouchers3, DayPayment::ofItem(26902, 1), false},
        {"the gold after the vouchers", tenGoldAndVouchers, tenGoldAndVouchers, true},
        {"more gold after them", tenGoldAndVouchers, gold(30), false},
        {"gold and vouchers after gold alone", gold(30), tenGoldAndVouchers, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows use the key "shop", so both maps are emptied, or the ticking question could be
        // silenced by the row before and come back null.
        CommonAlert::SaveLocalTime().clear();
        CommonAlert::SaveLocalPayment().clear();
        auto ticking = CommonAlert::showLeftCheckApply("买?", "取消", {}, "确定", record("ok"), {},
                                                       {}, "shop", c.ticked);
        ASSERT_TRUE(ticking);
        step(0.016);
        tap(*ticking->today_box);
        tapOk(*ticking);
        // Answering the first question recorded an "ok". It is removed here, so that a call found
        // below can only come from the second question.
        calls.clear();
        auto asked = CommonAlert::showLeftCheckApply("买?", "取消", {}, "确定", record("ok"), {},
                                                     {}, "shop", c.asked);
        EXPECT_EQ(asked == nullptr, c.silenced);
        EXPECT_TRUE(calls.empty()) << "a silenced question runs nothing itself";
        if (asked) asked->close();
    }
}

// A tick that cannot be read (no asset, an amount below 0) silences nothing and breaks nothing.
TEST_F(CommonAlertTest, ATickThatCannotBeReadSilencesNothing) {
    // Only the time is written here, and it is of today, so the answers below depend on the
    // payment stored beside it.
    CommonAlert::SaveLocalTime()["shop"] = kNoon;
    // An empty asset, an amount of -1, and a proper 500 gold with a goods count of -3. For the
    // last, a question at 0 gold would pass on its gold, so it is the negative count that spoils
    // the tick.
    for (const common::DayPayment& stored :
         {common::DayPayment{"", 500, {}, {}}, common::DayPayment{"gold", -1, {}, {}},
          common::DayPayment{"gold", 500, {{26901, -3}}, {}}}) {
        CommonAlert::SaveLocalPayment()["shop"] = stored;
        EXPECT_FALSE(CommonAlert::countIsToday("shop", gold(0))) << stored.describe();
    }
    // A question showing no readable payment keeps no priced tick from its box.
    auto odd = CommonAlert::showLeftCheckApply("买?", "取消", {}, "确定", {}, {}, {}, "odd",
                                               common::DayPayment{"", 20, {}, {}});
    ASSERT_TRUE(odd);
    step(0.016);
    tap(*odd->today_box);
    tapOk(*odd);
    // The tick is stored in two parts. The box writes the time in any case, but the payment only
    // if it can be read. countIsToday needs both and says no; unpaidTickIsToday looks at the time
    // and says yes.
    EXPECT_FALSE(CommonAlert::SaveLocalPayment().contains("odd"));
    EXPECT_FALSE(CommonAlert::countIsToday("odd", gold(0)));
    EXPECT_TRUE(CommonAlert::unpaidTickIsToday("odd")) << "the box still reads as ticked";
}

// A tick of a question that spends nothing silences that question, never a priced one of the
// same key, not even one priced at 0.
TEST_F(CommonAlertTest, AnUnpaidTickSilencesNoPricedQuestion) {
    auto plain = CommonAlert::showUnpaidCheckApply("分解?", "取消", {}, "确定", record("ok"), {},
                                                   {}, "shared_key");
    ASSERT_TRUE(plain);
    step(0.016);
    tap(*plain->today_box);
    tapOk(*plain);
    // The same question under the same key is silenced, which shows that the tick was kept before
    // the priced one is tried.
    EXPECT_EQ(CommonAlert::showUnpaidCheckApply("分解?", "取消", {}, "确定", record("ok"), {}, {},
                                                "shared_key"),
              nullptr);
    // The unpaid tick left no payment to compare with, so even a price of 0 is not covered by it.
    EXPECT_FALSE(CommonAlert::countIsToday("shared_key", gold(0)));
    auto priced = CommonAlert::showLeftCheckApply("买?", "取消", {}, "确定", record("ok"), {}, {},
                                                  "shared_key", gold(0));
    ASSERT_TRUE(priced) << "the priced question still asks";
    priced->close();
}

TEST_F(CommonAlertTest, ARestartForgetsTheDayMemory) {
    CommonAlert::SaveLocalTime()["breakegg"] = kNoon;
    // Shows first that the tick works, so that the false after the reset means it was forgotten
    // and not that it never counted.
    ASSERT_TRUE(CommonAlert::unpaidTickIsToday("breakegg"));
    engine::Director::getInstance().reset();
    services::GameNet::getInstance().setServerTime(kNoon);  // the same day
    EXPECT_FALSE(CommonAlert::unpaidTickIsToday("breakegg"));
}

TEST_F(CommonAlertTest, ShowReplacesItsOwnLastDialogOnly) {
    // showLeftApply dialogs are not replaced by show: this one stays open while the second show
    // closes the first.
    auto stay = CommonAlert::showLeftApply("?");
    auto first = CommonAlert::show("1");
    auto second = CommonAlert::show("2");
    EXPECT_TRUE(first->isClosed());
    EXPECT_FALSE(second->isClosed());
    EXPECT_FALSE(stay->isClosed());
    EXPECT_GT(second->root_wnd->getLocalZOrder(), stay->root_wnd->getLocalZOrder());
    // Closing a closed dialog is harmless; a dropped dialog lives while its root is shown.
    first->close();
    std::weak_ptr<CommonAlert> weak = stay;
    // The test's last pointer to this dialog goes here; from now on its root on the layer keeps it
    // alive.
    stay.reset();
    step(0.016);
    ASSERT_FALSE(weak.expired());
    // The locked pointer lasts until the end of this statement. It keeps the dialog whole while
    // close removes its root, and then frees it, so the weak pointer has expired on the next line.
    weak.lock()->close();
    EXPECT_TRUE(weak.expired());
}

TEST_F(CommonAlertTest, TallMessagesGrowThePanelBothWays) {
    auto alert = CommonAlert::show("一行");
    EXPECT_EQ(alert->alert_txt->getPosition(), Vec2(233, 177.5));
    // The height of one line depends on the font, so it is measured. The bounds make sure that a
    // single line is short enough to leave the panel at its 302.
    const double line = base::displayedContentSize(*alert->alert_txt).height;
    ASSERT_GT(line, 0);
    ASSERT_LT(line, 95);
    EXPECT_EQ(alert->alert_panel->getContentSize().height, 302);

    // Needed height 150: growth 45.
    alert->setTextString("一行", 150 - line);
    EXPECT_EQ(alert->alert_panel->getContentSize().height, 347);
    EXPECT_EQ(alert->background->getContentSize().height, 347);
    // The text rises by half the reserved height and by half the growth, 22.5 of 45, and is then
    // floored. With a line of 24 that is 177.5 + 63 + 22.5 = 263.
    EXPECT_EQ(alert->alert_txt->getPositionY(), std::floor(177.5 + (150 - line) / 2 + 22.5));
    // The close button rises by the full growth, from 286 to 331.
    EXPECT_EQ(alert->close_btn->getPositionY(), 331);
    EXPECT_EQ(alert->bg_title->getPositionY(), 315);

    // A long plain text wraps at 365.
    std::string longText;
    // Forty wide characters are more than one line can take, so the text must break: its width is
    // then exactly 365 and its height at least two lines.
    for (int i = 0; i < 40; ++i)
        longText += "字";
    alert->setTextString(longText);
    const engine::Size wrapped = base::displayedContentSize(*alert->alert_txt);
    EXPECT_EQ(wrapped.width, 365);
    EXPECT_GE(wrapped.height, 2 * line);

    // Rich messages keep their markup.
    auto rich = CommonAlert::showLeftApply("<div fontcolor=#ff0000>红</div>", {}, {}, {}, {},
                                           CommonAlert::type::rich);
    // The type of the message node tells whether the markup was handed to a rich label.
    EXPECT_NE(dynamic_cast<common::RichLabel*>(rich->alert_txt.get()), nullptr);
}

// isSelected has three answers: no value while the dialog has no remind box, then false or true
// according to the box. A caller must not read the missing value as unticked.
TEST_F(CommonAlertTest, TheRemindBoxIsMadeOnceAndReadByTheCaller) {
    auto alert = CommonAlert::showLeftApply("?");
    EXPECT_FALSE(alert->isSelected().has_value());
    alert->showRemindBox();
    ASSERT_TRUE(alert->check_box);
    EXPECT_EQ(alert->check_label->getString(), "下次不再提示");
    EXPECT_EQ(alert->check_box->getPosition(), Vec2(250, 0));
    const auto box = alert->check_box;
    // A second call keeps the same box and changes only the text beside it.
    alert->showRemindBox("别再问");
    EXPECT_EQ(alert->check_box, box);
    EXPECT_EQ(alert->check_label->getString(), "别再问");
    EXPECT_EQ(alert->isSelected(), false);
    box->setSelected(true);
    EXPECT_EQ(alert->isSelected(), true);
}

TEST_F(CommonAlertTest, AnExtraNodeSitsUnderTheMessage) {
    // Sized by the caller and passed as the last argument, after the options; the dialog puts it
    // into its own panel.
    auto extra = engine::Node::create();
    extra->setContentSize(100, 40);
    auto alert = CommonAlert::showLeftApply("?", "取消", {}, "确定", {}, {}, {}, {}, extra);
    EXPECT_EQ(extra->getParent(), alert->alert_panel.get());
    const double msgH = base::displayedContentSize(*alert->alert_txt).height;
    EXPECT_EQ(extra->getPositionX(), 233);
    // The node is set at the message's y less half its height: for a message at 177.5 that is 24
    // high, 165.5. Both values are read from the dialog, so the check holds for any font.
    EXPECT_DOUBLE_EQ(extra->getPositionY(), alert->alert_txt->getPositionY() - msgH / 2);
}

TEST_F(CommonAlertTest, APlayerNameInARichQuestionStaysText) {
    // The name contains a link and an image tag, the two things the parsed elements are searched
    // for below.
    const std::string name = "<div href=evil>坏人</div><img src=/etc/x>";
    // Only the name is escaped, before it is joined to the text. The div around it belongs to the
    // question and must still work as markup.
    auto alert = CommonAlert::showLeftApply(
        "是否将<div fontcolor=#ffff00>" + common::escapeRichText(name) + "</div>踢出队伍?", "取消",
        {}, "确定", {}, CommonAlert::type::rich);
    const auto* rich = dynamic_cast<common::RichLabel*>(alert->alert_txt.get());
    ASSERT_NE(rich, nullptr);
    std::string shown;
    for (const auto& element : rich->getParsedElements()) {
        EXPECT_FALSE(element.has("href"));
        EXPECT_NE(element.labelname, "img");
        // The name may be spread over several elements, so their unescaped contents are joined
        // before it is looked for. It must come out character for character, tags included.
        shown += common::unescapeRichText(element.content.value_or(""));
    }
    EXPECT_NE(shown.find(name), std::string::npos);
}

TEST_F(CommonAlertTest, LeftApplyOptionsDecorateThePanel) {
    common::CommonAlertOptions options;
    options.btn_rich_txt = "<div>100</div>";
    options.hide_zhuangshi = true;
    options.show_light = true;
    // The rich text takes the place of the ok button's plain label, which stays in the button but
    // is hidden.
    auto alert = CommonAlert::showLeftApply("?", "取消", {}, "确定", {}, {}, {}, options);
    EXPECT_FALSE(alert->zhuangshi_left->isVisible());
    EXPECT_FALSE(alert->zhuangshi_right->isVisible());
    EXPECT_TRUE(alert->top_light->isVisible());
    EXPECT_TRUE(alert->bottom_light->isVisible());
    ASSERT_NE(alert->ok_btn->getRichLabel(), nullptr);
    EXPECT_FALSE(alert->ok_btn->getLabel()->isVisible());
    // The dump is searched as well, to see that the text itself and not just a rich label object
    // reached the panel.
    const std::string tree = engine::dumpScreenTree(*alert->alert_panel);
    EXPECT_NE(tree.find("<div>100</div>"), std::string::npos) << tree;

    // Opened without options right after the decorated one, this dialog must show the defaults, so
    // nothing has carried over. Its positions are those of a panel that has not grown.
    auto plain = CommonAlert::showLeftApply("?");
    EXPECT_TRUE(plain->zhuangshi_left->isVisible());
    EXPECT_FALSE(plain->top_light->isVisible());
    EXPECT_EQ(plain->zhuangshi_right->getPosition(), Vec2(461, 5));
    EXPECT_EQ(plain->close_btn->getPosition(), Vec2(451, 286));
    EXPECT_EQ(plain->bg_title->getPosition(), Vec2(233, 277));
}

}  // namespace
