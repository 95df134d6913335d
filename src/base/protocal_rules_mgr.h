#pragma once

#include <cstdint>
#include <memory>

namespace base {

class BaseProtocalStruct;

// The source of client messages: a fresh message of the client class of a number, whatever
// that class is named. The catalogue modules must be registered first.
class ProtocalRulesMgr {
  public:
    static ProtocalRulesMgr& getInstance();

    // A new message ready to be filled; null (logged) when the number has no client class.
    std::shared_ptr<BaseProtocalStruct> GetPrototype(uint32_t number) const;

    ProtocalRulesMgr(const ProtocalRulesMgr&) = delete;
    ProtocalRulesMgr& operator=(const ProtocalRulesMgr&) = delete;

  private:
    ProtocalRulesMgr() = default;
};

}  // namespace base
