/*
 * Registers a callback under the name "Menu" that assembles the scene in one pass: runtime systems
 * and sound clips, camera, platform services, sounds and background, then the hub object "HUD"
 * with its controllers, and last the canvas. References to the menu and shop controllers travel
 * with the canvas in one MenuParts through a chain of builders, which attach objects and bind
 * buttons to those two. The chain is ordered, because later builders look up by name what earlier
 * ones made.
 */
#include "content/menu/menu_scene.h"

#include <string>

#include "content/builder.h"
#include "content/gameplay/fight_sounds.h"
#include "content/menu/menu_kit.h"
#include "content/menu/menu_parts.h"
#include "content/menu/menu_texts.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/systems.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/list_sound.h"
#include "game/menu/hud_menu.h"
#include "game/menu/item_rewards.h"
#include "game/menu/menu_controller.h"
#include "game/menu/set_aspect_ratio.h"
#include "game/menu/shop_manager.h"
#include "game/platform/qv_ad.h"
#include "game/platform/qv_analytics.h"
#include "game/platform/qv_sale.h"
#include "game/platform/qv_interface.h"

namespace content {

namespace {

using namespace menu;

// The menu's music: a long generated piece of its own.
constexpr const char* kMenuMusic = "menu_music";

void soundObjects(veld::Runtime& rt) {
  // Faded by the sound switch; a quiet bed under the menu.
  root(rt, "SoundManager").with<veld::SoundSource>([](veld::SoundSource& s) {
    s.setClip("whoosh");
    s.setVolume(1);
  });
  Node voices = root(rt, "soundChar");
  voices.with<veld::SoundSource>();
  voices.with<SoundMenuList>([](SoundMenuList& l) {
    // The position in the list is the hero id; even ids get "select" and odd ones "ready", so hero
    // 3 says "ready".
    for (int id = 0; id < 10; ++id) l.lstVoices.push_back(id % 2 == 0 ? "select" : "ready");
  });
}

void build(veld::Runtime& rt) {
  veld::installRuntimeSystems(rt);
  gameplay::registerFightClips();
  // The clip registry is shared beyond this scene, so the check keeps a second build of the menu
  // from adding the same clip again.
  if (!veld::audioClips().has(kMenuMusic)) veld::audioClips().add({kMenuMusic, 16.0f, "Sounds/menu_music.wav"});

  Node cam = root(rt, "Main Camera").tag("MainCamera").at({0, 0, -10});
  cam.with<veld::Camera>([](veld::Camera& c) {
    // Half the view's height in world units: 720 pixels show 10 units, which gives the 72 pixels
    // per unit that worldAt in menu_kit.h counts with. Change both together.
    c.setOrthographicSize(5);
    c.setBackground({0.06f, 0.06f, 0.1f, 1});
  });
  cam.with<SetAspectRatio>();

  // The platform services of this scene, as in the fight.
  Node platform = root(rt, "Platform");
  platform.with<QV_Interface>();
  platform.with<QV_Ad>();
  platform.with<QV_Sale>();       // the more-games catalogue, once a run
  platform.with<QV_Analytics>();  // push and analytics start-up
  platform.with<QV_Push>();
  soundObjects(rt);

  // The menu's background sits behind the world stages.
  root(rt, "bg").with<veld::SpriteRenderer>([](veld::SpriteRenderer& s) {
    s.setSprite("Sprites/BGMenu/bg_0");
    // As tall as the camera's view, and just wide enough for 16:9: 10 * 1280 / 720 is 17.78.
    s.setSize({17.8f, 10});
    s.setSorting(-10, 0);
  });

  // The hub: the menu controller with the shop beside it.
  Node hud = root(rt, "HUD");
  auto& menu = hud.component<HUDMenu>();
  auto& shop = hud.component<ShopManager>();
  hud.component<MenuController>().sttVideo = {"Sprites/UI/button"};  // the prize wheel's side
  hud.component<ItemRewards>();                                      // the gift box
  // The four lists grow in step, so one hero id indexes them all; the bound must not pass the ten
  // entries of kHeroTitles.
  for (int id = 0; id < 10; ++id) {
    const std::string dir = "Sprites/Heroes/" + std::to_string(id) + "/";
    menu.lstSpriHeros.push_back(dir + "avatar");
    menu.lstIconHeros.push_back(dir + "avatar");
    menu.listSprIdle.push_back(dir + "idle");
    menu.lstTitleHeros.push_back(kHeroTitles[static_cast<std::size_t>(id)]);
  }
  menu.lstSpriSound = {"Sprites/Menu/sound_on", "Sprites/Menu/sound_off"};
  menu.lstSprMusic = {"Sprites/Menu/music_on", "Sprites/Menu/music_off"};
  menu.lstImgBtnMode = {"Sprites/Menu/mode_on", "Sprites/Menu/mode_off"};
  menu.sprLockChar_Small = "Sprites/Icons/lock";
  menu.sprCharLock = "Sprites/Menu/hero_locked";
  menu.img_nameFull = "Sprites/Menu/name_full";
  menu.img_nameBlack = "Sprites/Menu/name_black";
  menu.clipMenuMusic = kMenuMusic;
  hud.child("AudioClick").with<veld::SoundSource>([](veld::SoundSource& s) { s.setClip("click"); });
  hud.child("MenuMusic").with<veld::SoundSource>([](veld::SoundSource& s) {
    s.setClip(kMenuMusic);
    s.setLoop(true);
    s.setVolume(0.5f);
  });

  Node canvas = root(rt, "Canvas").with<veld::Canvas>();
  MenuParts parts{rt, canvas, menu, shop};
  // The platform panels need pn_Main, the mode boards look for buttons made with the story board,
  // and the pop-ups need pn_selectHero, so those builders must stay behind the ones that create
  // these objects.
  buildStages(parts);
  buildMainScreen(parts);
  buildPlatformPanels(parts);
  buildStoryBoard(parts);
  buildModeBoards(parts);
  buildHeroScreen(parts);
  buildFrame(parts);
  buildExtras(parts);
  buildPopups(parts);
  buildTutorial(parts);
  buildCurtain(parts);
}

}  // namespace

void registerMenu(veld::Runtime& rt) {
  rt.registerScene("Menu", [](veld::Runtime& r, veld::Scene&) { build(r); });
}

}  // namespace content
