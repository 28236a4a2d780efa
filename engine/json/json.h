#pragma once
// JSON documents read with every number's text kept as it was written, so
// "the text of a value" returns a number exactly as the table wrote it.
// An object that names a member twice is a ParseError naming the key (a table
// with two values for one member is malformed), and so is nesting deeper than
// 256 arrays/objects.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veld::json {

// Malformed text: what() names the source, line and column.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Wrong kind of value, absent member, index out of range, null read as text.
struct AccessError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Kind { Null, Bool, Number, String, Array, Object };

class Value {
 public:
  Kind kind() const;
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  // Arrays and objects: number of elements / members; 0 for the rest.
  std::size_t size() const;
  // Array element; AccessError when out of range or not an array.
  const Value& operator[](std::size_t index) const;
  // Object member by key; AccessError when absent or not an object.
  const Value& at(std::string_view key) const;
  bool has(std::string_view key) const;
  // Object members in document order.
  std::vector<std::string> keys() const;

  // Text of a value: a string unchanged, a number as written, a boolean as
  // "True"/"False". Null, arrays and objects raise AccessError.
  std::string text() const;
  bool asBool() const;                  // AccessError unless a boolean
  const std::string& asString() const;  // AccessError unless a string
  double asNumber() const;              // AccessError unless a number

  // Serialises back to compact JSON, numbers as written.
  std::string dump() const;

  struct Node;
  explicit Value(const Node* node) : node_(node) {}

 private:
  const Node* node_;
};

class Document {
 public:
  // Parses `text`; `source` names the file in error messages.
  static Document parse(std::string_view text, std::string_view source);
  const Value& root() const { return root_; }
  const std::string& source() const { return source_; }

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

 private:
  Document();
  std::shared_ptr<void> storage_;
  Value root_{nullptr};
  std::string source_;
};

}  // namespace veld::json
