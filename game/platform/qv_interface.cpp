/*
 * Pays out rewards, runs the cross-promotion and rotates the more-games icon for both the menu and
 * the fight. A video request stores its reward id, and the ad wrapper's later callback pays by
 * that id and by the scene running at that moment. In the menu, grants go through the live wallet;
 * elsewhere they go to the preference store and the fight's view is told the new balance. Scene
 * objects are looked up by name at each use, so the facade holds no pointers into a scene.
 */
#include "game/platform/qv_interface.h"

#include "engine/audio/sound_source.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/random/random.h"
#include "engine/services/icon_cache.h"
#include "engine/ui/image.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/tables/keys.h"
#include "game/core/tables/texts.h"
#include "game/core/util/balance.h"
#include "game/platform/fight_rewards.h"
#include "game/platform/menu_rewards.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_sale.h"

veld::Handle<QV_Interface> QV_Interface::Current;
// May be empty, so it is tested before each call; without it a click opens nothing.
std::function<void(const std::string&)> QV_Interface::OpenLink;

namespace {

constexpr const char* kSceneMenu = "Menu";
constexpr const char* kSceneFight = "GamePlay";
constexpr const char* kHud = "HUD";
constexpr const char* kGameManager = "GameManager";
constexpr const char* kPushKey = "push";  // int: 1 once the pop-up was dealt with; the result pop-ups clear it

void say(const std::string& what) { veld::log::info("QV_Interface: " + what); }

template <class T>
T* onObject(const char* name) {
  // Null both when the object is missing and when it lacks the component, so callers need a single
  // test.
  veld::SceneObject* o = veld::runtime().find(name);
  return o ? o->getComponent<T>() : nullptr;
}

// Returns the new balance for the views. It sets the value without saving, so each grant path has
// to call save() afterwards.
std::int32_t addToStored(const char* key, std::int32_t amount) {
  const std::int32_t value = AddToBalance(veld::prefs().getInt(key), amount);
  veld::prefs().setInt(key, value);
  return value;
}

// The download reward has a key of its own. A store from before it took
// "push" 1 for paid; that reading is carried over once, when the scene starts
// and before a result pop-up can clear "push".
bool downloadRewardPaid() {
  using Keys = GlobalData::KEYDATA;
  veld::PreferenceStore& store = veld::prefs();
  // Runs its carry-over once per store: "push" 1 becomes paid 1, anything else 0. From then on the
  // key exists and "push" no longer decides, so clearing "push" for a new pop-up cannot make the
  // reward payable again.
  if (!store.hasKey(Keys::downloadRewardPaid))
    store.setInt(Keys::downloadRewardPaid, store.getInt(kPushKey) == 1 ? 1 : 0);
  return store.getInt(Keys::downloadRewardPaid) == 1;
}

}  // namespace

void QV_Interface::onCreate() {
  registerAction(VELD_NAMED(RotateIconMoregame));
  // Called for its carry-over alone; the result is not needed here.
  downloadRewardPaid();
  if (Current) {
    veld::runtime().destroyNow(object());
    return;
  }
  Current = this;
  // The download client exists before any button can ask for an icon: a
  // system must not be added while the systems run.
  veld::httpClient();
  // The catalogue is the run's: a facade made after it was read takes it over.
  if (const auto& games = QV_Sale::RunCatalogue()) {
    // Copied field by field, so a facade created after the catalogue was read offers the same
    // games without another read.
    linkApp = games->linkApp;
    linkIcon = games->linkIcon;
    PushEnable = games->PushEnable;
    nameAppPush = games->nameAppPush;
    linkAppPush = games->linkAppPush;
    linkIconPush = games->linkIconPush;
  }
}

void QV_Interface::ShowVideoAd(int id) {
  QV_Ad* ad = QV_Ad::Current.get();
  if (!ad) {
    say("no ad wrapper; no rewarded video");
    return;
  }
  // A video that will not show must not change what a pending one pays.
  if (ad->IsVideoAvailable()) RewardId = id;
  // Called even when no video is available, so that the wrapper logs the reason.
  ad->ShowVideo();
}

void QV_Interface::ShowInterstitialAd() {
  if (QV_Ad* ad = QV_Ad::Current.get())
    ad->ShowInterstitial();
  else
    say("no ad wrapper; no interstitial");
  veld::log::info("show");
}

// Called from the ad wrapper's frame step after a video was watched. RewardId is whatever the last
// showable request stored, and the current scene decides which ids count.
void QV_Interface::OnRewardAdcallback() {
  using Keys = GlobalData::KEYDATA;
  using Price = GlobalData::Price;
  veld::Runtime& rt = veld::runtime();
  const std::string scene = rt.sceneName();
  const bool inFight = scene == kSceneFight;
  veld::SceneObject* hud = rt.find(kHud);
  // The menu has its own table of ids, for example 6, 7 and 9, so it is handled apart and saved
  // here.
  if (scene == kSceneMenu) {
    grantInMenu(hud);
    veld::prefs().save();
    return;
  }
  IFightRewards* fight = hud ? hud->getComponent<IFightRewards>() : nullptr;

  switch (RewardId) {
    case 0:
    case 2: {
      const std::int32_t amount = RewardId == 0 ? Price::prWatchVideo_id0 : Price::prWatchVideo_id2;
      // The store is credited in any scene but the menu, even without a HUD; only the sound and
      // the shown balance need the fight.
      const std::int32_t gold = addToStored(Keys::key_gold, amount);
      if (inFight) {
        if (hud) SoundManager::PlaySound(hud->getComponent<veld::SoundSource>());
        if (fight) fight->ShowGold(gold);
      }
      veld::log::info("cong thuong xem video ID_" + veld::text::formatInt(RewardId) + " ");
      break;
    }
    // Gems go to the store alone; the fight's interface has no call to show them.
    case 1:
      addToStored(Keys::key_KC, Price::prWatchVideo_id1);
      veld::log::info("cong thuong xem video ID_1 ");
      break;
    case 3:
      if (inFight) {
        const std::int32_t idHero = veld::prefs().getInt(PlayerConstant::KEYGAME::idHero);
        if (fight) fight->StartTransformTrial(idHero);
        // One flag for each hero: idHero 2 sets the key that ends in "2". idHero is read once, so
        // the trial and the flag always concern the same hero.
        veld::prefs().setInt(Keys::isTryHero + veld::text::formatInt(idHero), 1);
      }
      break;
    case 4:
      if (inFight && fight) fight->RestartTestHeroes();
      break;
    case 5:
      if (fight) fight->UnlockBrovak(1);
      break;
    case 8:
      if (inFight && fight) fight->AddCoinDoubleResult();
      break;
    case 10:
      if (fight) fight->OnCallbackGiftBox();
      break;
    default:  // 6, 7 and 9 belong to the menu; other ids grant nothing
      break;
  }
  // A grant must survive a crash or a quit before the next save.
  veld::prefs().save();
}

// Returns true on both paths; ClickDownloadGame marks its reward as paid on that result.
bool QV_Interface::AddCoins(int coin) {
  const std::string scene = veld::runtime().sceneName();
  if (scene == kSceneMenu) {
    // The menu's live wallet takes the grant and writes it through.
    IMenuRewards* menu = onObject<IMenuRewards>(kHud);
    if (menu)
      menu->AddGold(coin);
    else
      addToStored(GlobalData::KEYDATA::key_gold, coin);
    veld::prefs().save();
    veld::log::info("Add" + veld::text::formatInt(coin));
    return true;
  }
  // Outside the menu there is no live wallet to keep in step, so the store is credited first and
  // the view then gets the result.
  const std::int32_t gold = addToStored(GlobalData::KEYDATA::key_gold, coin);
  veld::prefs().save();
  if (IFightGoldView* view = onObject<IFightGoldView>(kGameManager)) view->ShowAddedGold(gold);
  veld::log::info("Add" + veld::text::formatInt(coin));
  return true;
}

// Drops only the angle brackets, which disarms a tag but keeps its letters: "<b>Run</b>" becomes
// "bRun/b". The caller's own size and colour tags are added afterwards and stay intact.
std::string QV_Interface::PlainName(const std::string& name) {
  // The catalogue is outside text: its markup would style (or break) the offer.
  std::string out;
  for (char c : name)
    if (c != '<' && c != '>') out += c;
  return out;
}

void QV_Interface::EnablePushPopup() {
  if (veld::runtime().sceneName() == kSceneFight)
    if (IFightRewards* fight = onObject<IFightRewards>(kHud))
      fight->ShowPushPopup("<size=40><color=red>" + PlainName(nameAppPush) +
                           "</color></size>\nDOWNLOAD NEW GAME AND CLAIM " +
                           veld::text::formatInt(DownloadRewardCoins) + " GOLD");
  // Asked for after the panel is shown; the text does not wait for the icon, which arrives through
  // the callback.
  createIconPush();
}

void QV_Interface::createIcon() {
  if (UrlIconMoreGame.empty()) return;
  veld::iconCache().request(UrlIconMoreGame, [](const std::string& sprite) {
    if (sprite.empty()) return;
    // Looked up when the icon arrives, not when it is requested, since the scene may have changed
    // in between. An empty sprite name or a missing button leaves the picture as it is.
    veld::SceneObject* button = veld::runtime().find("btn_MoreGame");
    if (veld::Image* image = button ? button->getComponent<veld::Image>() : nullptr) image->sprite = sprite;
  });
}

void QV_Interface::createIconPush() {
  if (linkIconPush.empty()) return;
  // The callback keeps a handle to the HUD of the requesting scene. If that scene is gone by the
  // time the icon arrives, the handle gives null and a newer fight's HUD is not touched.
  veld::Handle<veld::SceneObject> hud(veld::runtime().find(kHud));
  veld::iconCache().request(linkIconPush, [hud](const std::string& sprite) {
    if (sprite.empty() || veld::runtime().sceneName() != kSceneFight) return;
    veld::SceneObject* o = hud.get();
    if (IFightRewards* fight = o ? o->getComponent<IFightRewards>() : nullptr) fight->ShowPushIcon(sprite);
  });
}

// Opens the promoted game's link and pays the download reward at most once per store. Every
// outcome sets "push" to 1, so the pop-up counts as dealt with whether or not anything was paid.
void QV_Interface::ClickDownloadGame() {
  if (veld::runtime().sceneName() == kSceneFight)
    if (IFightRewards* fight = onObject<IFightRewards>(kHud)) fight->HidePushPanel();
  if (OpenLink && !linkAppPush.empty()) OpenLink(linkAppPush);
  // Nothing to download: no reward for a panel without a link.
  if (linkAppPush.empty()) {
    say("no promoted game; no download reward");
    veld::prefs().setInt(kPushKey, 1);
    return;
  }
  if (downloadRewardPaid()) {
    say("the download reward was paid before");
    veld::prefs().setInt(kPushKey, 1);
    return;
  }
  if (AddCoins(DownloadRewardCoins)) {
    // The paid mark is set after the coins were added and is saved together with "push".
    veld::prefs().setInt(GlobalData::KEYDATA::downloadRewardPaid, 1);
    veld::prefs().setInt(kPushKey, 1);
    veld::prefs().save();
  }
}

void QV_Interface::UnlockAchie(int) {}

void QV_Interface::AddDiamond(int diamond) {
  if (veld::runtime().sceneName() == kSceneMenu)
    if (IMenuRewards* menu = onObject<IMenuRewards>(kHud)) menu->AddKC(diamond);
  veld::log::info("Add");
}

// The string must match the action name registered in onCreate.
void QV_Interface::RandomIconMoregame() { invokeRepeating("RotateIconMoregame", 3, 7); }

void QV_Interface::StopRandomIcon() { cancelInvoke(); }

// Picks an entry first, because createIcon reads the URL that RandomApp stores. With an empty
// catalogue the button keeps its picture.
void QV_Interface::GeneralIcon() {
  RandomApp();
  if (!linkApp.empty()) createIcon();
}

void QV_Interface::RandomApp() {
  if (linkApp.empty()) return;
  // The upper bound is relied on as exclusive: with 3 entries the index must be 0, 1 or 2, as the
  // lookup below is unchecked.
  const int i = veld::random().range(0, static_cast<int>(linkApp.size()));
  UrlMoreGame = linkApp[static_cast<std::size_t>(i)];
  // An entry without an icon gets an empty URL rather than the previous entry's; createIcon then
  // returns early.
  UrlIconMoreGame = i < static_cast<int>(linkIcon.size()) ? linkIcon[static_cast<std::size_t>(i)] : std::string();
}

void QV_Interface::clickMoreGame() {
  // Empty until RandomApp has picked an entry, so an earlier click does nothing.
  if (UrlMoreGame.empty()) return;
  if (OpenLink) OpenLink(UrlMoreGame);
}

// Pays the current RewardId through the HUD's components. It does not save; OnRewardAdcallback
// does so on return. Without the menu controller gold and gems still reach the store, but sound
// and pop-ups are skipped.
void QV_Interface::grantInMenu(veld::SceneObject* hud) {
  using Price = GlobalData::Price;
  IMenuRewards* menu = hud ? hud->getComponent<IMenuRewards>() : nullptr;
  // Every grant adds to the live wallet, which writes the store at once;
  // without the menu controller the store alone takes it.
  auto addGold = [menu](std::int32_t amount) {
    return menu ? menu->AddGold(amount) : addToStored(GlobalData::KEYDATA::key_gold, amount);
  };
  auto addGems = [menu](std::int32_t amount) {
    return menu ? menu->AddKC(amount) : addToStored(GlobalData::KEYDATA::key_KC, amount);
  };
  switch (RewardId) {
    case 0:
    case 2: {
      const std::int32_t amount = RewardId == 0 ? Price::prWatchVideo_id0 : Price::prWatchVideo_id2;
      addGold(amount);
      if (menu) {
        menu->PlayRewardSound();
        menu->ShowRewardPopup(0, amount);
      }
      veld::log::info("cong thuong xem video ID_" + veld::text::formatInt(RewardId) + " ");
      break;
    }
    case 1:
      addGems(Price::prWatchVideo_id1);
      if (menu) {
        menu->PlayRewardSound();
        menu->ShowRewardPopup(1, Price::prWatchVideo_id1);
      }
      veld::log::info("cong thuong xem video ID_1 ");
      break;
    // The gift pays gold and gems together and only then starts the box's cooldown; a HUD without
    // the box still gets both amounts.
    case 6:
      addGold(Price::prGiftVideo_Gold);
      addGems(Price::prGiftVideo_KC);
      if (menu) menu->ShowGiftReceived();
      if (IMenuGiftBox* box = hud ? hud->getComponent<IMenuGiftBox>() : nullptr) box->SaveTimeGift();
      break;
    case 5:
      if (IMenuShop* shop = hud ? hud->getComponent<IMenuShop>() : nullptr) shop->BuyHeroes(1);
      break;
    case 7:
      if (IMenuWheel* wheel = hud ? hud->getComponent<IMenuWheel>() : nullptr) wheel->SpinByVideo();
      break;
    case 9:
      // Two things can be missing, the menu controller and its watch-ad screen; either one ends
      // the step without a grant.
      if (IMenuWatchAds* ads = menu ? menu->WatchAds() : nullptr) ads->OnCallbackWatchAds();
      break;
    default:  // the ids of the fight grant nothing here
      say("reward " + veld::text::formatInt(RewardId) + " is not granted in the menu");
      break;
  }
}
