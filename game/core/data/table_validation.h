#pragma once
// Start-up check of the packaged tables. The services read the tables
// without guarding every member; this check runs once before anything else
// so that a broken table stops the program with one clear message instead
// of an error out of some later screen.
#include <stdexcept>
#include <string>
#include <string_view>

// What Validate raises: one line naming the file, the row and the field.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameTables {
 public:
  // Checks the packaged "datagame", "tutorial" and "cod_strings" tables;
  // raises TableError on the first fault found.
  static void Validate();

  // The first fault of a table text, or the empty text when it is sound.
  // `file` names the table in the message.
  static std::string CheckDatagame(std::string_view text, std::string_view file);
  static std::string CheckTutorial(std::string_view text, std::string_view file);
  // The UI text table: an object with the languages the game serves ("en",
  // "vi"), each an object of texts.
  static std::string CheckStrings(std::string_view text, std::string_view file);
};
