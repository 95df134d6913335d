/*
 * Works the registration form and the list of own exchanges as a player would, with taps by
 * position and text through the input method, while scripts supply the answers and check the
 * requests. A submission passes through two steps: the sure button checks the four fields and
 * opens a confirmation, and only the confirmation's ok button sends 13415. Whether the form can be
 * edited depends on the registration flag, which can also change while the form is open. The
 * fixture fills the fields and reads the labels in the same order, name, phone, QQ, address, so an
 * index means the same in both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "cash_fixture.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "game/cash/view/cash_exchange_panel.h"
#include "game/cash/view/cash_record_panel.h"
#include "support/log_capture.h"

namespace {

using cash_testing::CashTest;
using cash_testing::named;
using cash_testing::tapNode;
using cash_testing::text;
using engine::Value;

class CashPopupTest : public CashTest {
  protected:
    void TearDown() override { CashTest::TearDown(); }
    // Asks the controller for the panel on each call, so the fixture keeps no pointer of its own.
    static const std::shared_ptr<game::CashRecordPanel>& form() { return ctrl().getRecordPanel(); }
    static void type(const std::shared_ptr<engine::EditBox>& field, const std::string& value) {
        // The tap gives the field the focus, without which the typed text would not go to it. The
        // detach afterwards ends the editing before the next field is tapped.
        tapNode(field);
        engine::InputMethod::getInstance().typeText(value);
        engine::InputMethod::getInstance().detach();
    }
    // Needs at least four texts, as the index is not checked. An empty text leaves its field
    // untouched; it does not clear it.
    void fillForm(const std::vector<std::string>& texts) {
        const std::shared_ptr<engine::EditBox> fields[] = {
            form()->name_editBox, form()->phone_editBox, form()->qq_editBox,
            form()->adress_editBox};
        for (size_t i = 0; i < 4; ++i)
            if (!texts[i].empty()) type(fields[i], texts[i]);
    }
    std::vector<std::string> labels() const {
        return {form()->name_label->getString(), form()->phone_label->getString(),
                form()->qq_label->getString(), form()->adress_label->getString()};
    }
    static void tapSure() { tapNode(named(form()->getRootWnd(), "sure_btn")); }
};

TEST_F(CashPopupTest, AnUnregisteredFormIsEditableAndShowsWhatIsTyped) {
    ctrl().openRecordPanel();
    drain();
    EXPECT_TRUE(form()->isOpen());
    // An unregistered player has no details to show, so opening the form requests none.
    EXPECT_TRUE(sent(13416).empty());
    EXPECT_EQ(labels(), std::vector<std::string>(4, "点击输入内容"));
    EXPECT_TRUE(form()->name_editBox->isVisible());
    EXPECT_EQ(form()->phone_editBox->getInputMode(), engine::EditBox::InputMode::PHONE_NUMBER);
    EXPECT_EQ(form()->qq_editBox->getInputMode(), engine::EditBox::InputMode::NUMERIC);
    EXPECT_TRUE(form()->sure_btn->getButton()->isTouchEnabled());

    type(form()->name_editBox, "张三");
    EXPECT_EQ(form()->name_label->getString(), "张三");
    tapNode(form()->name_editBox);
    // Two deletions empty the field, although the two characters take six bytes in UTF-8: a
    // deletion removes a whole character. The empty field then shows the prompt again.
    engine::InputMethod::getInstance().deleteBackward();
    engine::InputMethod::getInstance().deleteBackward();
    engine::InputMethod::getInstance().detach();
    EXPECT_EQ(form()->name_label->getString(), "点击输入内容");
}

TEST_F(CashPopupTest, AnyEmptyFieldStopsTheSubmissionAndBlanksCountAsFilled) {
    for (int empty = 0; empty < 4; ++empty) {
        SCOPED_TRACE(empty);
        ctrl().openRecordPanel();
        std::vector<std::string> texts = {"张三", "138", "123", "北京"};
        // fillForm skips this field, so the round also relies on the form opening blank. Had the
        // phone number typed in round 0 survived the close, round 1 would find all fields filled
        // and open the confirmation.
        texts[empty] = "";
        fillForm(texts);
        tapSure();
        EXPECT_EQ(lastToast(), "请继续完善个人信息！");
        // The form holds the alert by weak pointer, so a null result means that no confirmation is
        // open.
        EXPECT_EQ(form()->confirm_alert.lock(), nullptr);
        form()->close();
        // Lets some frames pass between the close and the next opening.
        play(R"([{"wait": 0.05}])");
    }
    ctrl().openRecordPanel();
    // The check looks only for empty text and does not trim, so one or two blanks pass.
    fillForm({" ", "  ", "1", "北"});
    tapSure();
    EXPECT_NE(form()->confirm_alert.lock(), nullptr);
    // Opening the confirmation does not send anything yet.
    EXPECT_TRUE(sent(13415).empty());
}

TEST_F(CashPopupTest, TheConfirmationSendsTheTextsAsTypedAndACancelSendsNothing) {
    ctrl().openRecordPanel();
    // The texts hold things that a formatter or a markup parser would act on: a placeholder, a
    // format directive and a tag. The address has a backslash followed by the letter n, two
    // characters and not a line break, and the confirmation has to show all of them literally.
    fillForm({"{1}%s李", "138 0013", "<div>9</div>", "路\\n1号"});
    tapSure();
    auto alert = form()->confirm_alert.lock();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(text(alert->alert_txt),
              "确认是否提交个人信息：\n\n姓名：{1}%s李\n电话：138 0013\nQ  "
              "Q：<div>9</div>\n地址：路\\n1号");
    tapNode(alert->cancel_btn->getButton()->shared_from_this());
    drain();
    EXPECT_TRUE(sent(13415).empty());
    // A cancel keeps the texts in the form, so the second submission below needs no typing.
    EXPECT_EQ(form()->name_editBox->getText(), "{1}%s李");

    tapSure();
    // Fetched again after the second tap, since the pointer held so far is to the cancelled alert.
    alert = form()->confirm_alert.lock();
    ASSERT_NE(alert, nullptr);
    tapNode(alert->ok_btn->getButton()->shared_from_this());
    play(R"([{"expect": 13415, "fields": {"real_name": "{1}%s李", "tel": "138 0013",
               "qq": "<div>9</div>", "address": "路\\n1号"}},
             {"send": 13415, "fields": {"code": 0, "msg": "手机号不对"}}])");
    EXPECT_EQ(lastToast(), "手机号不对");
    // A refusal leaves the button usable, so the player can correct the details and submit again.
    EXPECT_TRUE(form()->sure_btn->getButton()->isTouchEnabled());
    // Registered while open: locked at once, the typed texts stay shown.
    play(R"([{"send": 13415, "fields": {"code": 1, "msg": "登记成功"}}])");
    EXPECT_FALSE(form()->name_editBox->isVisible());
    EXPECT_FALSE(form()->sure_btn->getButton()->isTouchEnabled());
    EXPECT_EQ(labels()[0], "{1}%s李");
}

TEST_F(CashPopupTest, ARegisteredFormAsksTheDetailsAndShowsThemReadOnly) {
    // The flag has to be set before the form opens, because the opening decides between an
    // editable form and a request for the stored details.
    play(R"([{"send": 13410, "fields": {"is_sign": 1, "record": []}}])");
    ctrl().openRecordPanel();
    play(R"([{"expect": 13416},
             {"send": 13416, "fields": {"real_name": "王五", "tel": "139", "qq": "777", "address": "上海"}}])");
    EXPECT_EQ(labels(), (std::vector<std::string>{"王五", "139", "777", "上海"}));
    EXPECT_FALSE(form()->adress_editBox->isVisible());
    EXPECT_TRUE(form()->adress_label->isVisible());
    EXPECT_EQ(form()->sure_btn->getLabel()->getString(), "确定登记");
    EXPECT_FALSE(form()->sure_btn->getButton()->isTouchEnabled());

    // After the close an answer only reaches the state.
    form()->close();
    play(
        R"([{"wait": 0.05}, {"send": 13416, "fields": {"real_name": "赵六", "tel": "1", "qq": "2", "address": "3"}}])");
    EXPECT_EQ(data().getMyMessage()->real_name, "赵六");
    EXPECT_FALSE(form()->isOpen());
}

TEST_F(CashPopupTest, OwnExchangesListTheirShippingStateAndSkipItemsWithoutRows) {
    auto panel = ctrl().getMyExchangePanel();
    ctrl().openMyExchangePanel();
    play(R"([{"expect": 13411}])");
    // The label for an empty list shows until an answer brings records.
    EXPECT_TRUE(panel->record_label->isVisible());
    testing_support::LogCapture log;
    play(R"([{"send": 13411, "fields": {"record": [
               {"item_bid": 10001, "item_num": 2, "money": 300, "state": 0},
               {"item_bid": 4242, "item_num": 1, "money": 1, "state": 0},
               {"item_bid": 10003, "item_num": 1, "money": 50, "state": 1},
               {"item_bid": 10005, "item_num": 1, "money": 70, "state": 2}]}}])");
    // No item row exists for 4242, so the record is skipped and its id is logged.
    EXPECT_TRUE(log.contains("4242"));
    EXPECT_FALSE(panel->record_label->isVisible());
    // Rows are numbered by what is drawn, not by position in the answer: with the second record
    // skipped, the third one, item 10003, becomes row 2.
    ASSERT_EQ(panel->txt_list.size(), 3u);
    const auto& first = panel->txt_list.at(1);
    // The row's text is markup, so the checks look for pieces of it, including the closing tag
    // after the name.
    EXPECT_NE(first.text->getString().find("1星白玉豆腐</div> x2"), std::string::npos);
    EXPECT_NE(first.text->getString().find(">300</div>"), std::string::npos);
    EXPECT_EQ(first.state->getString(), "未发货");
    EXPECT_EQ(panel->txt_list.at(2).state->getString(), "已发货");
    // This record has state 2. Only state 0 reads as not shipped; 1 and 2 both read as shipped.
    EXPECT_EQ(panel->txt_list.at(3).state->getString(), "已发货");
    // The y axis points up, so an earlier row has the larger y. The first row lies at the upper
    // edge of the scrolled area.
    EXPECT_GT(first.text->getPositionY(), panel->txt_list.at(2).text->getPositionY());
    EXPECT_DOUBLE_EQ(first.text->getPositionY(),
                     panel->record_scroll->getInnerContainerSize().height);

    // A second answer redraws in place: one state label a row, the rest hidden.
    play(R"([{"send": 13411, "fields": {"record": [
               {"item_bid": 10003, "item_num": 1, "money": 50, "state": 1}]}}])");
    int states = 0;
    for (const auto& n : cash_testing::allNamed(panel->record_scroll, "record_state"))
        states += n->isVisible();
    EXPECT_EQ(states, 1);
    // The three labels of the first answer still exist and two are merely hidden. A redraw that
    // created labels anew would raise this count.
    EXPECT_EQ(cash_testing::allNamed(panel->record_scroll, "record_state").size(), 3u);
    play(R"([{"send": 13411, "fields": {"record": []}}])");
    EXPECT_TRUE(panel->record_label->isVisible());
}

}  // namespace
