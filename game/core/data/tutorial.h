#pragma once
// One highlight rectangle of the in-fight tutorial.
#include <cstdint>

namespace CoreV1::DataObject {

class Tutorial {
 public:
  std::int64_t id = 0;  // tutorial step
  float posX = 0.0f;    // highlight position (no caller reads it)
  float posY = 0.0f;
  std::int64_t width = 0;  // highlight panel size
  std::int64_t height = 0;

  std::int64_t getId() const { return id; }
  void setId(std::int64_t value) { id = value; }
  float getPosX() const { return posX; }
  void setPosX(float value) { posX = value; }
  float getPosY() const { return posY; }
  void setPosY(float value) { posY = value; }
  std::int64_t getWidth() const { return width; }
  void setWidth(std::int64_t value) { width = value; }
  std::int64_t getHeight() const { return height; }
  void setHeight(std::int64_t value) { height = value; }
};

}  // namespace CoreV1::DataObject
