#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/arena/new/arena_item.h"
#include "game/paid_requests.h"

namespace engine {
class ImageView;
class Layout;
class ScrollView;
class TextAtlas;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class BaseRole;
class CommonAlert;
class CustomButton;
class RichLabel;
class TalkUI;
}  // namespace common

namespace game {

class ArenaReport;

// The ranked arena page: the own standing (power, place, daily prestige), the rank-reward
// boxes and the first-entry gift, the challenges left with "+", the cooldown with its
// speed-up, the reports, shop and line-up buttons, and the opponents with speech bubbles.
// It reads the model and redraws on its events; requests go through the model.
//
// Life: the page lives as long as its root (keepAliveWith); the window lets it go with
// destroy().
class ArenaView : public std::enable_shared_from_this<ArenaView> {
  public:
    static constexpr double kWidth = 1046;
    static constexpr double kHeight = 575;
    static constexpr double kListWidth = 557;
    static constexpr double kListHeight = 552;
    static constexpr double kRowStep = 97;
    static constexpr double kRowGap = 5;
    // The do-not-remind key of both ingot confirmations: one tick silences both for the day.
    static constexpr const char* kAlertKey = "ArenaView.buyAlert";

    static std::shared_ptr<ArenaView> New(const engine::NodePtr& parent);

    void update();
    void updateList();
    void updateOwnerRank();
    void updateTimes();
    void updateCD();
    void updateTicket();
    bool isOpen() const;
    void destroy();

    // ---- the page's actions (its buttons run them)
    void onReport();
    void onBuyTimes();
    void onBuyCD();
    void onGift(const engine::Vec2& point);
    // The tip text of the reward box of place n.
    static std::string boxTips(int64_t n);

    // ---- read by tests
    const std::vector<ArenaItemPtr>& getItems() const { return items; }
    const std::shared_ptr<engine::ScrollView>& getList() const { return list; }
    const std::shared_ptr<engine::Layout>& getRoot() const { return root; }
    const std::shared_ptr<ArenaReport>& getReportUI() const { return reportUI; }
    const std::string& getRuWeiTips() const { return ruWeiTips; }
    int64_t getRuweiAwardRank() const { return ruweiAwardRank; }
    bool isTalking() const { return talking; }
    const std::shared_ptr<common::TalkUI>& getBubble() const { return bubble; }
    const std::shared_ptr<common::BaseRole>& getFigure() const { return figure; }
    // The price question shown last, while it is up.
    std::shared_ptr<common::CommonAlert> getAlert() const;

  private:
    struct Key {};

  public:
    explicit ArenaView(Key) {}

  private:
    void build(const engine::NodePtr& parent);
    void buildLeft();
    void buildBoxes();
    void buildButtons();
    void bindEvents();
    void createFigure();
    void updatePower();
    void updateTishi();
    void updateRuwei();
    void updateAward();
    void clearBubble();
    // Asks the quoted price (or pays at once when the question was silenced today); the tap
    // pays only while `now` still quotes it, else `again` asks anew.
    void askPrice(const std::string& what, const PaidRequests::Quote& shown,
                  PaidRequests::Current now, std::function<void()> pay,
                  std::function<void()> again);
    static std::optional<PaidRequests::Quote> buyTimesQuote();
    static std::optional<PaidRequests::Quote> cdQuote();
    PaidRequests::Current quoting(std::optional<PaidRequests::Quote> (*quote)());
    std::function<void()> againBy(void (ArenaView::*action)());
    using Action = std::function<void(ArenaView&)>;
    std::shared_ptr<common::CustomButton> button(const std::string& name, const std::string& image,
                                                 const std::string& label, double x, double y,
                                                 Action action);
    int randomIn(int lo, int hi);

    double talkCD = 6;
    double selectTalkCD = 30;
    double talkDelay = 0;
    double innerHeight = kListHeight;
    std::vector<ArenaItemPtr> items;
    std::vector<int64_t> ruweiNums;
    std::string ruWeiTips;
    int64_t ruweiAwardRank = 0;
    std::shared_ptr<ArenaReport> reportUI;
    std::weak_ptr<common::CommonAlert> alert;
    bool talking = false;
    bool destroyed = false;
    std::mt19937 random{std::random_device{}()};

    std::shared_ptr<engine::Layout> root;
    std::shared_ptr<engine::ScrollView> list;
    std::shared_ptr<common::TalkUI> bubble;
    std::shared_ptr<engine::TextAtlas> powerNum;
    std::shared_ptr<base::SizedLabel> rankNum;
    std::shared_ptr<base::SizedLabel> awardNum;
    std::shared_ptr<base::SizedLabel> timesNum;
    std::shared_ptr<base::SizedLabel> cdNum;
    std::shared_ptr<engine::Layout> cdRow;
    std::shared_ptr<common::CustomButton> addBtn;
    std::shared_ptr<engine::ImageView> gift;
    std::shared_ptr<common::RichLabel> giftText;
    std::shared_ptr<engine::Node> tishi;
    std::shared_ptr<common::BaseRole> figure;
    std::vector<std::shared_ptr<engine::ImageView>> boxes;
};

}  // namespace game
