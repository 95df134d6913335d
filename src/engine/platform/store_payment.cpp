#include "engine/platform/store_payment.h"

#include <cmath>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/call_record.h"

namespace engine {
namespace {

struct StoreRegistry {
    std::unique_ptr<StorePayment> current = std::make_unique<HeadlessStorePayment>();
    StorePayment::OtherPayWayHandler handler;
    StoreRegistry() {
        Director::getInstance().addResetHook("StorePayment", [this] {
            current = std::make_unique<HeadlessStorePayment>();
            handler = nullptr;
        });
    }
};

StoreRegistry& storeRegistry() {
    static StoreRegistry r;
    return r;
}

}  // namespace

StorePayment& StorePayment::get() {
    return *storeRegistry().current;
}

void StorePayment::install(std::unique_ptr<StorePayment> store) {
    storeRegistry().current = store ? std::move(store) : std::make_unique<HeadlessStorePayment>();
}

void StorePayment::setOtherPayWayHandler(OtherPayWayHandler handler) {
    storeRegistry().handler = std::move(handler);
}

void StorePayment::onSdkShowOtherPayWay(int flag) {
    // A copy: the handler may replace itself.
    const OtherPayWayHandler handler = storeRegistry().handler;
    if (!handler) {
        logWarning("store: onSdkShowOtherPayWay(%d) with no handler set; dropped", flag);
        return;
    }
    handler(flag);
}

HeadlessStorePayment* HeadlessStorePayment::active() {
    return dynamic_cast<HeadlessStorePayment*>(&StorePayment::get());
}

HeadlessStorePayment::~HeadlessStorePayment() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

void HeadlessStorePayment::sdkPayMoney(double amount, const std::string& text, int kind) {
    CallRecord::add("store.sdkPayMoney", {amount, text, kind});
    if (!std::isfinite(amount)) {
        logError("store: sdkPayMoney with an amount that is not a number; no purchase started");
    }
}

void HeadlessStorePayment::scriptShowOtherPayWay(int flag, double delay) {
    deliverLater(this, delay, [flag] { StorePayment::onSdkShowOtherPayWay(flag); });
}

}  // namespace engine
