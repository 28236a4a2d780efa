#pragma once
// Fetches the more-games catalogue once at the menu's start and fills the
// platform facade with it: the entries the more-games icon rotates through
// and the game the fight's result pop-ups promote. The catalogue is the
// run's: a facade made later (the fight's, the next menu's) takes it over,
// and a later menu start does not fetch it again.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/platform/more_games.h"

class QV_Sale : public veld::Component {
  VELD_TYPE("QV_Sale")

 public:
  static veld::Handle<QV_Sale> current;
  // The app's own identifier: a promoted game whose link names it is skipped.
  static constexpr const char* kAppId = "com.veldrun.game";
  static constexpr const char* kCataloguePath = "/more_game/files/catalogue.xml";
  static constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
  // Time-outs of the fetch (tests shorten them).
  static long ConnectTimeoutMs;
  static long TotalTimeoutMs;

  std::string IdGame;
  bool loading = false;  // the fetch is on its way

  void LoadXML();
  // The catalogue read in this run, if one was.
  static const std::optional<MoreGames>& RunCatalogue();
  static void ForgetRunCatalogue();  // tests
  // Where the catalogue is fetched from the host setting; empty when none is set.
  static std::string CatalogueUrl(const std::string& base);

 protected:
  void onCreate() override;
  void onFirstFrame() override;

 private:
  void read(const std::string& body);
};

// Adds one more-games icon rotation each time it is enabled.
class OnEnableMoregame : public veld::Component {
  VELD_TYPE("OnEnableMoregame")

 protected:
  void onEnable() override;
};
