#pragma once

#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "game/arena/new/arena_model.h"

namespace engine {
class Layout;
}

namespace common {
class CustomButton;
class TalkUI;
}  // namespace common

namespace game {

// One opponent of the ranked arena's list: place (medal or number), head, power, name and the
// button "挑战" (hidden on the own row), 545 x 87.
//
// Life: the row lives as long as its root (keepAliveWith); the page drops it with destroy().
class ArenaItem : public std::enable_shared_from_this<ArenaItem> {
  public:
    static constexpr double kWidth = 545;
    static constexpr double kHeight = 87;

    static std::shared_ptr<ArenaItem> New(const engine::NodePtr& parent, double x, double y,
                                          const ArenaRankRow& record);

    // Keeps the bubble for the seconds (1 when not above 0), then removes it and calls `done`.
    void talk(double seconds, const std::shared_ptr<common::TalkUI>& bubble,
              std::function<void()> done = {});
    const ArenaRankRow& getData() const { return data; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::shared_ptr<common::CustomButton>& getChallengeBtn() const { return btn; }
    // Stops the row's running actions.
    void destroy();

    // The name as drawn: a trailing marker "#" taken off, and whether it was there.
    static std::pair<std::string, bool> shownName(const std::string& name);
    // What a press of "挑战" does now: a refusal toast, or the challenge (17904).
    void onChallenge() const;

  private:
    struct Key {};

  public:
    explicit ArenaItem(Key) {}

  private:
    void build(const engine::NodePtr& parent, double x, double y);
    void buildPlace();

    ArenaRankRow data;
    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<common::CustomButton> btn;
};

using ArenaItemPtr = std::shared_ptr<ArenaItem>;

}  // namespace game
