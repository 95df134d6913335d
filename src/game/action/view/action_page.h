#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/action/holiday_vo.h"

namespace game {

// What the tabbed event window asks of a page. Only the root, showing and deleting are
// required; the rest do nothing unless the page has them.
//
// Life: a page lives as long as its root node (keepAliveWith); its handlers hold it weakly.
// Pages are made only through create(), which builds them once they are owned: every page
// class stays abstract (made() below), and only create's own final subclass completes it, so
// make_shared, make_unique or a page on the stack do not compile.
class ActionPage : public std::enable_shared_from_this<ActionPage> {
    struct Made {};

  public:
    virtual ~ActionPage() = default;

    // Makes a page of kind T, builds it and binds its root to it.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<ActionPage, T>, "create makes pages only");
        struct Page final : T {
            using T::T;
            void made(Made) override {}
        };
        auto page = std::make_shared<Page>(std::forward<Args>(args)...);
        ActionPage& built = *page;
        built.build();
        built.holdWithRoot();
        return page;
    }

    // The page's root; a page whose root is gone is neither shown nor fed.
    virtual engine::NodePtr rootWnd() const = 0;
    bool alive() const { return engine::isLive(rootWnd()); }
    virtual void setVisible(bool flag) = 0;
    virtual void DeleteMe() = 0;

    virtual void setDataVo(const HolidayDetailPtr&, bool /*asked*/) {}
    // Several records of the collected kind `panelType` that came together: by default each is
    // collected as if it came alone.
    virtual void setMultiDataVo(int64_t panelType, const std::vector<HolidayDetailPtr>& records,
                                bool asked) {
        for (const HolidayDetailPtr& r : records)
            updateComboxHoliday(panelType, r, asked);
    }
    virtual void setSecDataVo(const HolidayDetailPtr&, bool /*asked*/) {}
    virtual std::optional<int64_t> getHolidayBid() const { return std::nullopt; }
    virtual std::optional<int64_t> getSecHolidayBid() const { return std::nullopt; }
    virtual void setHolidayBid(int64_t) {}
    virtual void setSecHolidayBid(int64_t) {}
    virtual void updateComboxHoliday(int64_t /*panelType*/, const HolidayDetailPtr&,
                                     bool /*asked*/) {}
    // For pages with tabs of their own: whether the page selected and loaded the tab of `bid`.
    virtual bool openTabByName(int64_t /*bid*/) { return false; }
    virtual void updateRedCirclePoint() {}

  protected:
    // Makes the nodes and binds the handlers; runs once, after the page is owned.
    virtual void build() {}

  private:
    // Completed only by create's subclass; Made is private, so no page class can override it.
    virtual void made(Made) = 0;
    void holdWithRoot();
};

}  // namespace game
