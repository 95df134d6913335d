#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"

namespace common {
class BaseRole;
class RichLabel;
}  // namespace common
namespace engine {
class ImageView;
}

namespace game {

class AnswerBtn;
class DungeonCtrl;

// The question record's right option as written ("1" to "4" expected); nullopt without one.
std::optional<std::string> answerDigit(const engine::Value& record);
// The digit "1" to "4" as the letter a to d; nullopt for anything else.
std::optional<std::string> answerLetter(const std::optional<std::string>& digit);

// The question panel at the right edge: the asking NPC's figure with the question, and up to
// four answers in shuffled order. A tap sends the answer ("smz" through the dungeon controller,
// "couple" through the mission service) and marks it; the server's verdict closes the panel.
class DoorQuestionPanel : public base::BaseView,
                          public std::enable_shared_from_this<DoorQuestionPanel> {
  public:
    static constexpr double kWidth = 425;
    static constexpr double default_height = 440;
    static constexpr double default_top = 190;
    static constexpr double default_bottom = 210;
    static constexpr double kBtnW = 370;
    static constexpr double kBtnH = 56;

    explicit DoorQuestionPanel(DungeonCtrl& ctrl);
    static std::shared_ptr<DoorQuestionPanel> New(DungeonCtrl& ctrl) {
        return std::make_shared<DoorQuestionPanel>(ctrl);
    }

    void open() override;
    void onUpdate();
    engine::NodePtr getActionNode() const;
    void onBtnTouch(const std::string& letter, const std::shared_ptr<AnswerBtn>& button);
    void showBtnAnswer(const std::shared_ptr<AnswerBtn>& button);
    void showAnswer();
    void adjustPos();
    void updateNpcSpine(const std::string& resource);
    // Seeds the answer shuffle (tests).
    void setSeed(uint32_t seed) { rng.seed(seed); }

    const std::vector<std::shared_ptr<AnswerBtn>>& buttons() const { return btn_list; }
    double max_height = default_height;
    double list_inner = 0;
    std::optional<std::string> cur_answer;
    std::string npc_res_id;
    std::shared_ptr<AnswerBtn> selectBtn;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void onRootTouched(const engine::Vec2& at);

    DungeonCtrl& ctrl;
    std::mt19937 rng;
    engine::LayoutPtr container;
    engine::NodePtr speech;
    std::shared_ptr<common::RichLabel> question;
    engine::LayoutPtr list;
    // What frames the container: the list's frame, the gradient edges at its top and foot and
    // the four corner ornaments, laid again as the container's height changes.
    std::shared_ptr<engine::ImageView> list_frame;
    std::array<std::shared_ptr<engine::ImageView>, 2> edges;
    std::array<engine::NodePtr, 4> corners;
    std::shared_ptr<common::BaseRole> figure;
    std::vector<std::shared_ptr<AnswerBtn>> btn_list;
};

}  // namespace game
