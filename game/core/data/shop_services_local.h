/*
 * Abstract shop service through which callers fill hero price labels or fetch price lists without
 * naming the concrete class.
 */
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace CoreV1::ServicesLocal {

class ShopServicesLocal {
 public:
  // Lets an implementation be deleted through this type.
  virtual ~ShopServicesLocal() = default;

  virtual void SetPriceHeroes(std::span<const veld::Handle<veld::Text>> lst_txtHeroes) = 0;
  virtual std::vector<std::int32_t> SetPrTransforms() = 0;
  virtual std::vector<std::int32_t> SetprHeroes() = 0;
};

}  // namespace CoreV1::ServicesLocal
