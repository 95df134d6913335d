#include "game/auction/auction_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/lazy_loader.h"

#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/auction/auction_events.h"
#include "game/login/denglu_mgr.h"
#include "game/window_stand_in.h"
#include "services/view_manager.h"
#include "support/screen_width.h"

namespace auction_testing {

using engine::Value;

namespace {

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

// Builds a JSON array of one-field objects. For {5} and "id" the result is [{"id": 5}]; with no
// ids it is an empty array.
std::string idList(const std::vector<int64_t>& ids, const char* field) {
    std::vector<std::string> parts;
    for (const int64_t id : ids)
        parts.push_back(std::string(R"({")") + field + R"(": )" + std::to_string(id) + "}");
    return "[" + join(parts) + "]";
}

// Keeps the order of the list, so a push of listings 3 and 8 reads [3,8] in the recorded event.
std::string idsOf(const Value& list) {
    std::string out;
    for (const Value& e : list.elements())
        out += (out.empty() ? "" : ",") + std::to_string(e["id"].toInt(0));
    return "[" + out + "]";
}

}  // namespace

engine::ScenePtr AuctionTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

void AuctionTest::SetUp() {
    GameServicesTest::SetUp();
    // An item the tests list; 424242 stays without a row on purpose.
    giveItemRows({31956});
    // The auction's kinds as item rows (the shipped sample table lacks them).
    for (const auto& [bid, name, quality] :
         {std::tuple{30955, "仙露自选礼盒", 4}, std::tuple{30956, "50法阵自选礼盒", 3}}) {
        // One row per auction kind, so that the name and the quality can be looked up by bid.
        Value row = Value::table();
        row.set("bid", Value(bid));
        row.set("name", Value(name));
        row.set("quality", Value(quality));
        base::Config::get("ItemData").set(bid, row);
    }
    auto& bus = services::GlobalEvent::getInstance();
    using game::AuctionEvent::ItemCrud;
    // The handlers capture this fixture, so each handle is kept and unbound in TearDown before the
    // fixture goes away.
    handles_.push_back(bus.Bind(game::AuctionEvent::ItemList, [this](const services::EventArgs&) {
        events.push_back("ItemList");
    }));
    handles_.push_back(bus.Bind(ItemCrud, [this](const services::EventArgs& a) {
        events.push_back("ItemCrud " + std::to_string(a.at(0).toInt()) + " " + idsOf(a.at(1)));
    }));
    // The three arguments are the listing's id, the field and its new value. Marking listing 8 as
    // new is recorded as "VOArgs 8 is_new 1".
    handles_.push_back(bus.Bind(game::AuctionEvent::VOArgs, [this](const services::EventArgs& a) {
        events.push_back("VOArgs " + std::to_string(a.at(0).toInt()) + " " + a.at(1).toText() +
                         " " + std::to_string(a.at(2).toInt()));
    }));
    handles_.push_back(bus.Bind(game::AuctionEvent::Notice, [this](const services::EventArgs&) {
        events.push_back("Notice");
    }));
    handles_.push_back(bus.Bind(game::AuctionEvent::Records, [this](const services::EventArgs& a) {
        events.push_back("Records " + std::to_string(a.at(0).toInt()));
    }));
}

void AuctionTest::TearDown() {
    checkScreensLeftOpen();
    if (page_) {
        // The page ends itself while it is still in the window, and only then leaves the tree.
        page_->DeleteMe();
        page_->removeFromParent();
        page_.reset();
    }
    if (window_) {
        window_->removeFromParent();
        window_.reset();
    }
    // Unbound before the base class tears its services down, so that nothing announced during that
    // step reaches this fixture.
    for (const auto h : handles_)
        services::GlobalEvent::getInstance().UnBind(h);
    GameServicesTest::TearDown();
}

// Plays the whole exchange: the login request and its answer, then the two requests that follow
// and their answers. A gid of 0 gives a role without a guild.
void AuctionTest::login(int64_t gid, int64_t contrib) {
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    play(R"([
      {"expect": 10102, "fields": {"rid": 7, "srv_id": "s1_3"}},
      {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 45}},
      {"expect": 10301}, {"expect": 10302},
      {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 40,
                                 "vip_lev": 2, "gid": )" +
         std::to_string(gid) + R"(}},
      {"send": 10302, "fields": {"lev": 40, "gold": 500, "coin": 20, "guild_contrib": )" +
         std::to_string(contrib) + R"(}}
    ])");
}

std::string AuctionTest::listing(int64_t id, int64_t status, int64_t itemBid, int64_t lastPrice,
                                 int64_t buyPrice, int64_t endIn, int64_t rid,
                                 const std::string& srvId) {
    // endIn counts seconds from the timestamp that login() sends, so 600 gives 1700000600. Zero or
    // less means no end time and is sent as 0.
    const int64_t end = endIn > 0 ? 1700000000 + endIn : 0;
    return R"({"id": )" + std::to_string(id) + R"(, "item_bid": )" + std::to_string(itemBid) +
           R"(, "item_number": 1, "from_way": 3, "price_assets": 8, "last_price": )" +
           std::to_string(lastPrice) + R"(, "buy_price": )" + std::to_string(buyPrice) +
           R"(, "status": )" + std::to_string(status) + R"(, "end_time": )" + std::to_string(end) +
           R"(, "rid": )" + std::to_string(rid) + R"(, "srv_id": ")" + srvId + R"("})";
}

// The listings are objects in JSON text, while the ids of the bids and of the followed kinds are
// wrapped here. The two lists use different keys: id for a listing, item_bid for a kind.
void AuctionTest::fullList(const std::vector<std::string>& listings,
                           const std::vector<int64_t>& buy, const std::vector<int64_t>& notice) {
    play(R"([{"send": 18020, "fields": {"code": 1, "msg": "", "buy_list": )" + idList(buy, "id") +
         R"(, "notice_list": )" + idList(notice, "item_bid") + R"(, "item_list": [)" +
         join(listings) + "]}}]");
}

void AuctionTest::pushList(int64_t type, const std::vector<std::string>& listings) {
    play(R"([{"send": 18021, "fields": {"type": )" + std::to_string(type) + R"(, "item_list": [)" +
         join(listings) + "]}}]");
}

// Drains first, so that requests still on their way are included. The received frames are not
// cleared, so the result covers the whole test: a bid on 5, one on 6 and another on 5 give three
// entries.
std::vector<Value> AuctionTest::sentOf(uint32_t number) {
    drain();
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    if (!cls) return out;
    for (const auto& frame : peer.received()) {
        if (frame.number != number) continue;
        const auto decoded = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
        // A frame that cannot be decoded still gets an entry, an empty Value, so the size of the
        // result stays equal to the number of frames.
        out.push_back(decoded ? *decoded : Value());
    }
    return out;
}

size_t AuctionTest::sentCount(uint32_t number) {
    return sentOf(number).size();
}

// Gives the ids in the order the model lists them, so tests can check the sorting as well as the
// content.
std::vector<int64_t> AuctionTest::sourceIds() {
    std::vector<int64_t> out;
    for (const auto& vo : game::AuctionModel::getInstance().getAuctionSource())
        out.push_back(vo->id);
    return out;
}

double AuctionTest::now() const {
    return net.getTime();
}

void AuctionTest::tick(double seconds) {
    // Small steps, so that actions and timers due meanwhile run in order.
    while (seconds > 1e-9) {
        // Steps are at most a sixtieth of a second, and the last one takes the remainder: 0.02
        // seconds run as about 0.0167 and then 0.0033. The loop stops at a tiny rest instead of at
        // exactly zero, because the subtraction leaves rounding errors.
        const double dt = std::min(seconds, 1.0 / 60);
        step(dt);
        seconds -= dt;
    }
}

// May be called again within a test: the old page is ended and removed, and a window that is still
// live is used for the new one.
game::AuctionMainUIPtr AuctionTest::openPage() {
    if (page_) {
        page_->DeleteMe();
        page_->removeFromParent();
    }
    page_ = game::AuctionMainUI::create();
    page_->setPosition(40, 10);
    // In the market window, which this client leaves to the game: over the main screen.
    if (!engine::isLive(window_))
        window_ = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
    testing_support::windowPageHost(window_)->addChild(page_);
    return page_;
}

// Taps the middle of the node, converted to world coordinates because the dispatcher works on the
// whole screen. A node of 100 by 40 is tapped at its local point 50, 20.
void AuctionTest::tapAt(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void AuctionTest::tapAt(const engine::NodePtr& node, engine::Vec2 local) {
    ASSERT_TRUE(node);
    engine::EventDispatcher::getInstance().tap(node->convertToWorldSpace(local));
}

std::string AuctionTest::textOf(const engine::NodePtr& root, const std::string& name) {
    if (!root) return "<none>";
    const auto node = root->findDescendantByName(name);
    const auto* label = dynamic_cast<const engine::Label*>(node.get());
    return label ? label->getString() : "<none>";
}

namespace {

// Visible labels reading `word`, in drawing order.
void labelsReading(const engine::Node& n, const std::string& word,
                   std::vector<const engine::Node*>& out) {
    if (!n.isVisible()) return;
    const auto* label = dynamic_cast<const engine::Label*>(&n);
    if (label && label->getString() == word) out.push_back(&n);
    for (const auto& child : n.getChildren())
        labelsReading(*child, word, out);
}

// Depth-first, starting with the node itself, so a label placed directly in a button finds that
// button at once.
const engine::Node* buttonIn(const engine::Node& n) {
    if (dynamic_cast<const engine::Button*>(&n)) return &n;
    for (const auto& child : n.getChildren())
        if (const engine::Node* b = buttonIn(*child)) return b;
    return nullptr;
}

}  // namespace

// Starts from the label and looks for a button from its parent downwards. The result says whether
// a button was found and tapped, not whether the tap had any effect.
bool AuctionTest::tapButton(const std::string& word) {
    std::vector<const engine::Node*> labels;
    labelsReading(*engine::Director::getInstance().getRunningScene(), word, labels);
    const engine::Node* found = nullptr;
    // Labels come in drawing order and later ones overwrite, so with two dialogs open the button
    // of the upper one is tapped.
    for (const auto* label : labels)
        if (label->getParent())
            if (const engine::Node* b = buttonIn(*label->getParent())) found = b;
    if (found) tapAt(found);
    return found != nullptr;
}

// Needs a visible label whose whole text equals the word; a part of a longer text does not count.
bool AuctionTest::shows(const std::string& word) {
    std::vector<const engine::Node*> labels;
    labelsReading(*engine::Director::getInstance().getRunningScene(), word, labels);
    return !labels.empty();
}

}  // namespace auction_testing
