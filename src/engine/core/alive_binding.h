#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// The one way a handler, a timer or a delay reaches the object that registered it, for every
// layer from the engine up (src/common/alive_binding.h gives the same names in `common`). The
// object is held by its root node (keepAliveWith) or by whoever made it; the handler holds only a
// weak reference, locks it for the call and does nothing once the object is gone. Works for any
// object owned by a shared_ptr whose class (or a base) derives from enable_shared_from_this,
// nodes included.

namespace alive_detail {
// A programming error: binding from a constructor, or an object nobody owns through a shared_ptr.
[[noreturn]] inline void notOwnedYet() {
    constexpr const char* kText = "weakSelf: the object is not owned by a shared_ptr yet";
    logError("%s", kText);
    throw std::logic_error(kText);
}
}  // namespace alive_detail

// A weak reference to the object, typed as its own class. The object must already be owned by
// a shared_ptr (not called from its constructor).
template <class T>
std::weak_ptr<T> weakSelf(T* self) {
    auto owned = self->weak_from_this().lock();
    if (!owned) alive_detail::notOwnedYet();
    if constexpr (std::is_same_v<typename decltype(owned)::element_type, T>)
        return owned;
    else
        return std::static_pointer_cast<T>(owned);
}
template <class T>
std::weak_ptr<T> weakSelf(const std::shared_ptr<T>& self) {
    return self;
}

namespace alive_detail {

// fn with the object first, or, for a lambda that captures `this` itself, without it.
template <class F>
struct ObjectFirst {
    F fn;
    template <class U, class... A>
    requires std::is_invocable_v<F&, U&, A...>
    void operator()(U& object, A&&... args) { std::invoke(fn, object, std::forward<A>(args)...); }
    template <class U, class... A>
    requires(!std::is_invocable_v<F&, U&, A...> && std::is_invocable_v<F&, A...>) void operator()(
        U&, A&&... args) {
        std::invoke(fn, std::forward<A>(args)...);
    }
};

template <class F, class T, class Tuple, std::size_t... I>
void callDroppingLast(F& fn, T& object, Tuple&& args, std::index_sequence<I...>);
constexpr std::size_t fewer(std::size_t n) {
    return n == 0 ? 0 : n - 1;
}

// Whether fn takes the object and the first N of the handler's arguments, for some N.
template <class F, class T, class Tuple, std::size_t... I>
constexpr bool takesFirst(std::index_sequence<I...>) {
    return std::is_invocable_v<F&, T&, std::tuple_element_t<I, Tuple>...>;
}
template <class F, class T, class Tuple, std::size_t N>
constexpr bool takesAPrefix() {
    if constexpr (takesFirst<F, T, Tuple>(std::make_index_sequence<N>{}))
        return true;
    else if constexpr (N == 0)
        return false;
    else
        return takesAPrefix<F, T, Tuple, N - 1>();
}
template <class F, class T, class... Args>
concept CallableWith = takesAPrefix < F,
        T, std::tuple<Args&&...>,
sizeof...(Args) > ();

// Calls fn with the object and as many of the handler's arguments as fn takes (a touch
// handler's widget and event type may be left off), from the first on.
template <class F, class T, class... Args>
void callWith(F& fn, T& object, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, T&, Args...>)
        std::invoke(fn, object, std::forward<Args>(args)...);
    else
        callDroppingLast(fn, object, std::forward_as_tuple(std::forward<Args>(args)...),
                         std::make_index_sequence<fewer(sizeof...(Args))>{});
}

template <class F, class T, class Tuple, std::size_t... I>
void callDroppingLast(F& fn, T& object, Tuple&& args, std::index_sequence<I...>) {
    if constexpr (std::is_invocable_v<F&, T&, std::tuple_element_t<I, std::decay_t<Tuple>>...>)
        std::invoke(fn, object, std::get<I>(std::forward<Tuple>(args))...);
    else if constexpr (sizeof...(I) == 0)
        static_assert(sizeof(F) == 0, "bindAlive: the member cannot take these arguments");
    else
        callDroppingLast(fn, object, std::forward<Tuple>(args),
                         std::make_index_sequence<sizeof...(I) - 1>{});
}

}  // namespace alive_detail

// A callable that reaches the object while it lives and does nothing after. `fn` is a member
// function (`&DailyPanel::updateClock`), a callable taking the object first
// (`[](DailyPanel& self, const Args& a) { ... }`), or a lambda of the object's own that
// captures `this` (`[this](const Args& a) { ... }`): it runs only while the object lives, and
// the object is held for the call. fn gets as many of the handler's arguments as it takes. The call
// is constrained to those arguments, so a setter overloaded on the handler's type picks the one fn
// can take.
template <class T, class F>
class AliveCall {
  public:
    AliveCall(std::weak_ptr<T> weak, F fn) : weak_(std::move(weak)), fn_(std::move(fn)) {}

    template <class... Args>
    requires alive_detail::CallableWith<F, T, Args...>
    void operator()(Args&&... args) const {
        // Held for the call: a handler may take down the root that holds the object.
        if (const std::shared_ptr<T> object = weak_.lock())
            alive_detail::callWith(fn_, *object, std::forward<Args>(args)...);
    }

  private:
    std::weak_ptr<T> weak_;
    mutable F fn_;
};

// The object: `this` or a shared_ptr to it.
template <class Self, class F>
auto bindAlive(Self&& self, F fn) {
    auto weak = weakSelf(std::forward<Self>(self));
    using T = typename decltype(weak)::element_type;
    using Call = alive_detail::ObjectFirst<F>;
    return AliveCall<T, Call>(std::move(weak), Call{std::move(fn)});
}

}  // namespace engine
