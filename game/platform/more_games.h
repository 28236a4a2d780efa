#pragma once
// The maker's catalogue of its other games: the more-games entries (store
// link and icon) that the menu's icon rotates through, and at most one game
// the fight's result pop-ups promote. The format is a root "moregames" with
// "app" (link, icon) and "pushgame" (status, link, name, icon) children.
#include <string>
#include <string_view>
#include <vector>

struct MoreGames {
  std::vector<std::string> linkApp;   // in catalogue order
  std::vector<std::string> linkIcon;  // index-aligned with linkApp
  int PushEnable = 0;
  std::string nameAppPush;
  std::string linkAppPush;
  std::string linkIconPush;
};

struct CatalogueRead {
  bool complete = false;  // every element was read; false: the load ended at `error`
  std::string error;
};

// Reads the catalogue into `into`, appending the entries. Every "app" in
// document order, then every "pushgame": one with status 0, or whose link
// contains `idGame`, is skipped; a later one wins. A document that is not
// well-formed, carries a document type declaration, or has another root
// ends the load before anything is taken; an element that lacks a child or
// has a status that is not a whole number ends it there, keeping what came
// before.
CatalogueRead readCatalogue(std::string_view xml, const std::string& idGame, MoreGames& into);

// Nothing of the game fills or reads it; kept as the small holder it is.
struct MoreGameInfo {
  static std::vector<std::string> listLink;
  static std::vector<std::string> listName;
  static int index;
  static void Init();
  static std::string GetName();
  static std::string GetLink();
};
