#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/lazy_loader.h"
#include "common/goods_vo.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/chat/chat_fixture.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/ref/ref_ctrl.h"
#include "game/chat/ref/ref_view.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace chat_testing {

// The chat over the loopback peer with the game's main scene and its screen layers running,
// so that the chat windows live on their layers as in the game.
class WindowTest : public ChatTest {
  protected:
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    static void fire(const char* event, std::vector<engine::Value> args = {}) {
        services::GlobalEvent::getInstance().Fire(event, args);
    }
    // A tap at the screen point of the middle of the node.
    static void tapOn(const engine::NodePtr& node) {
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Opens the link window from the chat panel on the page of the flag.
    template <class Page>
    static Page* refPage(const char* flag) {
        game::RefCtrl::getInstance().openView("chatPanel", engine::Value(flag));
        auto* view = game::ChatWindows::getInstance().refView();
        return view ? dynamic_cast<Page*>(view->selectView()) : nullptr;
    }
    // The server lists `count` finished achievements from 95001 up (rows of their own, outside
    // any chain, each of target 10); `rates` gives the first ones their share of players, the
    // rest have 35.
    void finishAchievements(int count, const std::vector<int64_t>& rates = {}) {
        engine::Value rows = base::Config::get("ChengJiuData");
        std::string has;
        std::string shares;
        for (int i = 0; i < count; ++i) {
            const int64_t bid = 95001 + i;
            engine::Value row = engine::Value::table();
            for (const auto& [k, v] : std::vector<std::pair<const char*, engine::Value>>{
                     {"bid", engine::Value(bid)},
                     {"name", engine::Value("成就" + std::to_string(bid))},
                     {"desc", engine::Value("伙伴洗髓10次")},
                     {"type", engine::Value(1)},
                     {"type2", engine::Value(2)},
                     {"group", engine::Value(0)},
                     {"pre", engine::Value(0)},
                     {"post", engine::Value(0)},
                     {"val", engine::Value(10)},
                     {"cent", engine::Value(2)},
                     {"open_lev", engine::Value(1)},
                     {"show", engine::Value(1)}})
                row.set(k, v);
            rows.set(bid, row);
            const std::string sep = i == 0 ? "" : ", ";
            has += sep + R"({"bid": )" + std::to_string(bid) + R"(, "time_out": 0, "state": 0})";
            const int64_t rate = static_cast<size_t>(i) < rates.size() ? rates[i] : 35;
            shares += sep + R"({"bid": )" + std::to_string(bid) + R"(, "rate": )" +
                      std::to_string(rate) + "}";
        }
        play(R"([{"send": 16400, "fields": {"type": 1, "chengjiu": [], "chengjiu_has": [)" + has +
             R"(], "chengjiu_rate": [)" + shares + "]}}]");
    }
    // A row of the item table: bid, name, type and description.
    static void itemRow(int64_t bid, const char* name, int64_t type, const char* desc = "") {
        engine::Value row = engine::Value::table();
        for (int c = 1; c <= 31; ++c)
            row.append(engine::Value(0));
        row.set(1, engine::Value(bid));
        row.set(2, engine::Value(name));
        row.set(3, engine::Value(type));
        row.set(23, engine::Value(desc));
        base::Config::get("ItemData").set(bid, row);
    }
    // Puts the records into a bag of the role's bag store, in cell order.
    static void stockBag(int64_t code, const std::vector<common::GoodsVoPtr>& items) {
        engine::Value list = engine::Value::table();
        int64_t pos = 0;
        for (const auto& vo : items) {
            vo->setGoodsAttr("pos", engine::Value(++pos));
            list.append(common::GoodsVo::wrap(vo));
        }
        engine::Value data = engine::Value::table();
        data.set("bag_code", engine::Value(code));
        data.set("items", list);
        game::BackPackCtrl::getInstance().getData().addItemInBagCode(data);
    }
    static common::GoodsVoPtr goods(int64_t id, int64_t bid) {
        auto vo = common::GoodsVo::New();
        vo->setGoodsAttr("id", engine::Value(id));
        vo->setGoodsAttr("bid", engine::Value(bid));
        return vo;
    }
    static std::string screen(const engine::NodePtr& node) {
        return node ? engine::dumpScreenTree(*node) : std::string();
    }
};

}  // namespace chat_testing
