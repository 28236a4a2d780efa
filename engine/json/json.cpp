#include "engine/json/json.h"

#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace veld::json {

struct Value::Node {
  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;                // a string, or a number as written
  std::vector<Value> items;        // array elements, object member values
  std::vector<std::string> names;  // object member names, in document order
  std::map<std::string, std::size_t, std::less<>> index;
  const std::string* source = nullptr;

  // A nested class may read Value's node; helpers below go through this.
  static const Node* of(const Value& value) { return value.node_; }
};

namespace {

using Node = Value::Node;

constexpr std::size_t kMaxDepth = 256;

struct Storage {
  std::string source;
  std::deque<Node> nodes;  // a deque: nodes never move while the tree grows
};

std::string_view kindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "boolean";
    case Kind::Number: return "number";
    case Kind::String: return "string";
    case Kind::Array: return "array";
    case Kind::Object: return "object";
  }
  return "value";
}

std::string aKind(Kind kind) {
  const bool vowel = kind == Kind::Array || kind == Kind::Object;
  return (vowel ? "an " : "a ") + std::string(kindName(kind));
}

// "source, line L, column C: " for a byte offset into `text`.
std::string placed(const std::string& source, std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return source + ", line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) + ": ";
}

// Feeds the reader one character at a time and remembers how far it got, so
// errors raised from the handler can still name a line and column.
class TrackingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
  reference operator*() const { return *at_; }
  TrackingIterator& operator++() {
    ++at_;
    *furthest_ = at_;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** furthest_;
};

class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(Storage& storage, std::string_view text) : storage_(storage), text_(text), furthest_(text.data()) {}

  const char** furthest() { return &furthest_; }
  const Node* root() const { return root_; }

  bool null() override {
    add(Kind::Null);
    return true;
  }
  bool boolean(bool value) override {
    add(Kind::Bool).boolean = value;
    return true;
  }
  bool number_integer(number_integer_t value) override {
    // Non-negative integers arrive as unsigned; a signed zero can only have
    // been written "-0", which must keep its sign in the text.
    Node& node = add(Kind::Number);
    node.number = value == 0 ? -0.0 : static_cast<double>(value);
    node.text = value == 0 ? "-0" : std::to_string(value);
    return true;
  }
  bool number_unsigned(number_unsigned_t value) override {
    Node& node = add(Kind::Number);
    node.number = static_cast<double>(value);
    node.text = std::to_string(value);
    return true;
  }
  bool number_float(number_float_t value, const string_t& lexeme) override {
    Node& node = add(Kind::Number);
    node.number = value;
    // The reader swaps the point for the C locale's decimal separator; the
    // text must read as it was written whatever the locale.
    node.text = lexeme;
    for (char& c : node.text) {
      const bool kept = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
      if (!kept) c = '.';
    }
    return true;
  }
  bool string(string_t& value) override {
    add(Kind::String).text = std::move(value);
    return true;
  }
  bool binary(binary_t&) override { fail(consumed(), "binary data is not JSON"); }
  bool start_object(std::size_t) override {
    open(Kind::Object);
    return true;
  }
  bool key(string_t& name) override {
    // A table that names a member twice is malformed: which one was meant?
    if (open_.back()->index.contains(name)) fail(keyStart(), "duplicate member \"" + name + "\"");
    pendingKey_ = std::move(name);
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open(Kind::Array);
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    // `position` counts the character the reader stopped on, end of input included.
    fail(position == 0 ? 0 : position - 1, detail(error.what()));
  }

 private:
  Storage& storage_;
  std::string_view text_;
  const char* furthest_;
  const Node* root_ = nullptr;
  std::vector<Node*> open_;
  std::string pendingKey_;

  Node& add(Kind kind) {
    Node& node = storage_.nodes.emplace_back();
    node.kind = kind;
    node.source = &storage_.source;
    if (open_.empty()) {
      root_ = &node;
      return node;
    }
    Node& parent = *open_.back();
    if (parent.kind == Kind::Object) {
      parent.index.emplace(pendingKey_, parent.items.size());
      parent.names.push_back(std::move(pendingKey_));
    }
    parent.items.emplace_back(&node);
    return node;
  }

  void open(Kind kind) {
    // The reader itself copes with any depth; the rest of the game walks
    // trees recursively, so refuse a tree deep enough to hurt it.
    if (open_.size() >= kMaxDepth) fail(consumed(), "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    open_.push_back(&add(kind));
  }

  // Offset of the last character the reader took.
  std::size_t consumed() const {
    const auto read = static_cast<std::size_t>(furthest_ - text_.data());
    return read == 0 ? 0 : read - 1;
  }

  // The opening quote of the key the reader just finished.
  std::size_t keyStart() const {
    std::size_t at = consumed();
    while (at > 0) {
      --at;
      if (text_[at] != '"') continue;
      std::size_t slashes = 0;
      while (at > slashes && text_[at - slashes - 1] == '\\') ++slashes;
      if (slashes % 2 == 0) return at;
    }
    return at;
  }

  static std::string detail(std::string_view what) {
    // Drop the reader's "[json.exception...] parse error at line.., column..:"
    // prefix; our own position leads the message instead.
    if (!what.empty() && what.front() == '[') {
      const auto close = what.find("] ");
      if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("parse error")) {
      const auto colon = what.find(": ");
      if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    return std::string(what);
  }

  [[noreturn]] void fail(std::size_t offset, const std::string& message) const {
    throw ParseError(placed(storage_.source, text_, offset) + message);
  }
};

const std::string& sourceOf(const Node* node) {
  static const std::string none = "json";
  return node && node->source ? *node->source : none;
}

Kind kindOf(const Node* node) { return node ? node->kind : Kind::Null; }

[[noreturn]] void accessError(const Node* node, const std::string& message) {
  throw AccessError(sourceOf(node) + ": " + message);
}

void expect(const Node* node, Kind kind) {
  if (kindOf(node) != kind) {
    accessError(node, "expected " + aKind(kind) + ", found " + aKind(kindOf(node)));
  }
}

void dumpInto(const Node* node, std::string& out) {
  switch (kindOf(node)) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += node->boolean ? "true" : "false"; return;
    case Kind::Number: out += node->text; return;
    case Kind::String: out += nlohmann::json(node->text).dump(); return;
    case Kind::Array:
      out += '[';
      for (std::size_t i = 0; i < node->items.size(); ++i) {
        if (i > 0) out += ',';
        dumpInto(Node::of(node->items[i]), out);
      }
      out += ']';
      return;
    case Kind::Object:
      out += '{';
      for (std::size_t i = 0; i < node->items.size(); ++i) {
        if (i > 0) out += ',';
        out += nlohmann::json(node->names[i]).dump();
        out += ':';
        dumpInto(Node::of(node->items[i]), out);
      }
      out += '}';
      return;
  }
}

}  // namespace

Kind Value::kind() const { return kindOf(node_); }

std::size_t Value::size() const {
  const Kind k = kind();
  return k == Kind::Array || k == Kind::Object ? node_->items.size() : 0;
}

const Value& Value::operator[](std::size_t index) const {
  if (kind() != Kind::Array) {
    accessError(node_, "expected an array to read element " + std::to_string(index) + ", found " + aKind(kind()));
  }
  if (index >= node_->items.size()) {
    accessError(node_, "element " + std::to_string(index) + " is out of range (the array has " +
                           std::to_string(node_->items.size()) + ")");
  }
  return node_->items[index];
}

const Value& Value::at(std::string_view key) const {
  if (kind() != Kind::Object) {
    accessError(node_, "expected an object to read member \"" + std::string(key) + "\", found " + aKind(kind()));
  }
  const auto found = node_->index.find(key);
  if (found == node_->index.end()) accessError(node_, "no member \"" + std::string(key) + "\"");
  return node_->items[found->second];
}

bool Value::has(std::string_view key) const {
  return kind() == Kind::Object && node_->index.find(key) != node_->index.end();
}

std::vector<std::string> Value::keys() const {
  if (kind() != Kind::Object) return {};
  return node_->names;
}

std::string Value::text() const {
  switch (kind()) {
    case Kind::String:
    case Kind::Number: return node_->text;
    case Kind::Bool: return node_->boolean ? "True" : "False";
    case Kind::Null:
    case Kind::Array:
    case Kind::Object: break;
  }
  accessError(node_, aKind(kind()) + " has no text");
}

bool Value::asBool() const {
  expect(node_, Kind::Bool);
  return node_->boolean;
}

const std::string& Value::asString() const {
  expect(node_, Kind::String);
  return node_->text;
}

double Value::asNumber() const {
  expect(node_, Kind::Number);
  return node_->number;
}

std::string Value::dump() const {
  std::string out;
  dumpInto(node_, out);
  return out;
}

Document::Document() = default;
Document::~Document() = default;

Document::Document(Document&& other) noexcept
    : storage_(std::move(other.storage_)), root_(other.root_), source_(std::move(other.source_)) {
  other.root_ = Value(nullptr);
}

Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    storage_ = std::move(other.storage_);
    root_ = other.root_;
    source_ = std::move(other.source_);
    other.root_ = Value(nullptr);
  }
  return *this;
}

Document Document::parse(std::string_view text, std::string_view source) {
  // JSON text never holds a raw NUL (inside strings it is written \u0000);
  // the reader would take one for the end of the input and ignore the rest.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    throw ParseError(placed(std::string(source), text, nul) + "NUL byte at offset " + std::to_string(nul) +
                     " (JSON text holds none)");
  }
  auto storage = std::make_shared<Storage>();
  storage->source = std::string(source);
  Builder builder(*storage, text);
  const char* begin = text.data();
  const char* end = begin + text.size();
  // The builder throws on every failure; a false here would be a reader bug.
  if (!nlohmann::json::sax_parse(TrackingIterator(begin, builder.furthest()), TrackingIterator(end, builder.furthest()),
                                 &builder) ||
      builder.root() == nullptr) {
    throw ParseError(std::string(source) + ", line 1, column 1: unreadable JSON");
  }
  Document document;
  document.root_ = Value(builder.root());
  document.storage_ = std::move(storage);
  document.source_ = std::string(source);
  return document;
}

}  // namespace veld::json
