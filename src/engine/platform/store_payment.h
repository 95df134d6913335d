#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The native store. sdkPayMoney starts a purchase; the client reads no result from it (the
// game server reports the payment). The native side may call onSdkShowOtherPayWay(flag) at
// any time; it reaches the handler the client set. Director::reset() returns to the headless
// store and clears the handler.
class StorePayment {
  public:
    using OtherPayWayHandler = std::function<void(int flag)>;

    static StorePayment& get();
    // nullptr returns to a fresh headless store.
    static void install(std::unique_ptr<StorePayment> store);

    static void setOtherPayWayHandler(OtherPayWayHandler handler);
    // The native side's entry point. Without a handler the flag is logged and dropped.
    static void onSdkShowOtherPayWay(int flag);

    virtual ~StorePayment() = default;
    // amount in money units (0.99, 6, or -1 as some point cards send); text and kind are
    // product details of editions that need them ("" and 0 otherwise).
    virtual void sdkPayMoney(double amount, const std::string& text, int kind) = 0;
    void sdkPayMoney(double amount) { sdkPayMoney(amount, "", 0); }
};

// Records "store.sdkPayMoney" [amount, text, kind]; a test plays the native side with
// scriptShowOtherPayWay.
class HeadlessStorePayment : public StorePayment {
  public:
    static HeadlessStorePayment* active();  // the installed store when headless, else nullptr

    ~HeadlessStorePayment() override;

    using StorePayment::sdkPayMoney;
    void sdkPayMoney(double amount, const std::string& text, int kind) override;

    // The native side calls onSdkShowOtherPayWay(flag) `delay` seconds on (0: next frame).
    void scriptShowOtherPayWay(int flag, double delay = 0);
};

}  // namespace engine
