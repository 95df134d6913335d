#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/label_sizing.h"
#include "engine/widgets/layout.h"

namespace engine {
class ImageView;
}

namespace game {

// One member of the guessing game: the hand, the result mark and the name (61 x 68).
class ConvoyGuessItem : public engine::Layout {
  public:
    static constexpr double kWidth = 61;
    static constexpr double kHeight = 68;

    static std::shared_ptr<ConvoyGuessItem> create();
    const char* kind() const override { return "ConvoyGuessItem"; }

    void updateGuess(int64_t finger);
    void setGuessState(bool win);
    // The member's name shown under the hand (the node's own name is engine::Node::setName).
    void setName(const std::string& text);
    bool isWin() const { return win_; }

  private:
    void init();

    std::shared_ptr<engine::ImageView> hand;
    std::shared_ptr<engine::ImageView> mark;
    base::SizedLabelPtr name;
    bool win_ = false;
};

// The image of a hand of the guessing game ("" for an unknown hand).
std::string guessHandRes(int64_t finger);

}  // namespace game
