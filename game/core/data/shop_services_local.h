#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace CoreV1::ServicesLocal {

class ShopServicesLocal {
 public:
  virtual ~ShopServicesLocal() = default;

  virtual void SetPriceHeroes(std::span<std::string> lst_txtHeroes) = 0;
  virtual std::vector<std::int32_t> SetPrTransforms() = 0;
  virtual std::vector<std::int32_t> SetprHeroes() = 0;
};

}  // namespace CoreV1::ServicesLocal
