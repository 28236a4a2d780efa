#pragma once
// Text-to-value parsers with a fixed fallback, and small number helpers.
// The parsers never fail towards the caller: a text that does not parse
// (absent, blank, malformed, out of range) gives false or 0, so a stored 0
// and a broken value read the same.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veld {
class SceneObject;
class Text;
}  // namespace veld

class Utils {
 public:
  // "true"/"false" in any letter case, blanks around allowed; else false.
  static bool IsBool(std::string_view data);
  // Optional sign and decimal digits only; out of range gives 0.
  static std::int32_t GetInt(std::string_view num);
  static std::int64_t GetLong(std::string_view num);
  // Sign, digits with optional group commas, optional fraction and exponent.
  // A value that is not finite (NaN, infinity, overflow) gives 0.
  static float GetFloat(std::string_view f);
  static double GetDouble(std::string_view d);
  // Whether the matching Get... would parse the text.
  static bool IsInt(std::string_view num);
  static bool IsFloat(std::string_view f);
  static bool IsDouble(std::string_view d);

  // Sizes laid out for an 800 x 480 screen, scaled to the screen the UI is
  // drawn on (the division first, in float).
  static float ResizeWidth(float width);
  static float ResizeHeight(float height);

  // Money label: 10001..999999 as thousands ("12.345 K"), 1000001 and up as
  // millions ("3.8 M"), everything else in full.
  static std::string ConvertMoney(std::int32_t gold);

  // Copies the named template to the world point (posX, posY, 0) as a root of
  // the current scene; null (with an error line) for an unknown template.
  static veld::SceneObject* CreateObjectFromPrefab(std::string_view objInPrefabl, float posX, float posY);
  // Re-parents keeping the child's world position.
  static void Parent(veld::SceneObject& objParent, veld::SceneObject& objChild);
  // Sets the text of the label on the object's first child, if there is one.
  static void SetText(veld::SceneObject& obj, const std::string& txt);
  // The packaged sprite path, or none.
  static std::optional<std::string> LoadSprite(std::string_view pathName);
  // Every packaged sprite under the folder path, sorted by name.
  static std::vector<std::string> LoadListSprite(std::string_view path);

  // Uniform integer from min to max, both included.
  static int Random(int min, int max);
  // Old-style font scaling: whole part of (screen width / 800 * 0.5).
  static void SetReSizeFont(veld::Text& label);
  static std::string CapitalizeFirstLetter(const std::string& s);
  // Units digit from 9 up; tens from 10 up.
  static int demhieuso(int h);
  static int demhangchuc(int N);
  static bool IsValidEmail(const std::string& email);
  // Probes the configured address (VELDRUN_PROBE_URL, plain http); none configured: false.
  static bool IsConnection();
  // A made-up opponent name from the built-in lists.
  static std::string RandomName();
};
