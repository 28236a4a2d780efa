#pragma once
// The parameter dictionary that travels with each bus post: named bools,
// floats and ints. Reading an absent key or a value of another type is an
// error that reaches the poster.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace Core {

struct BusKeyNotFound : std::out_of_range {
  using std::out_of_range::out_of_range;
};
struct BusTypeError : std::logic_error {
  using std::logic_error::logic_error;
};

class ParamDict {
 public:
  using Value = std::variant<bool, float, std::int32_t>;

  ParamDict() = default;
  ParamDict(std::initializer_list<std::pair<const std::string, Value>> init) : values_(init) {}

  void set(const std::string& key, Value v) { values_[key] = v; }
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::size_t size() const { return values_.size(); }

  template <class T>
  T get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) throw BusKeyNotFound("The given key '" + key + "' was not present in the dictionary");
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    throw BusTypeError("The value under '" + key + "' is not of the type asked for");
  }
  bool getBool(const std::string& key) const { return get<bool>(key); }
  float getFloat(const std::string& key) const { return get<float>(key); }
  std::int32_t getInt(const std::string& key) const { return get<std::int32_t>(key); }

 private:
  std::map<std::string, Value> values_;
};

}  // namespace Core
