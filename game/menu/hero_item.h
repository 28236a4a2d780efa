#pragma once
// A hero icon of the hero screen. On a ring icon: travel to the slot a ring
// step gives it, and the zones it passes through (the middle one centres
// its hero: highlight, flashes, big picture, voice, name, price or
// transformation offer). On a grid item: the button that opens the hero's
// profile or sends the player to the shop. On the entry curtain: the
// opening of a profile without a new choice.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/time/sequence.h"

namespace veld {
class SpriteRenderer;
}

class HUDMenu;
class HUDSelectHero;

class HeroItem : public veld::Component {
  VELD_TYPE("HeroItem")

 public:
  const veld::LinkTable* links() const override;

  bool isMove = false;                         // travelling to `endPosition`
  veld::Vec3 endPosition;                      // the slot of the last ring step
  veld::Handle<veld::SpriteRenderer> lstHero;  // "listHero": the centred hero's big picture
  veld::Handle<HUDSelectHero> hudSelect;
  float speed = 10;  // world units a second along the ring
  veld::Handle<HUDMenu> hudMenu;

  void SetNewPos(veld::Vec3 newPos);
  // A grid item's button: the profile of an owned hero, else the shop's message.
  void OnSelectHeroes(int i);
  // Opens hero `i`'s profile without testing ownership or writing "idHero".
  void OnOpenHeroes(int i);

  // The voice's pitch of each hero on the hero screen.
  static float VoicePitch(int heroId);
  // Scales of a ring icon: centred, beside the middle, elsewhere.
  static constexpr float kScaleMiddle = 0.17f;
  static constexpr float kScaleNeighbour = 0.14f;
  static constexpr float kScaleRest = 0.1071429f;

 protected:
  void onFrame() override;
  void onTriggerEnter(veld::Collider& other) override;
  void onTriggerExit(veld::Collider& other) override;

 private:
  void travel(float dt);
  void commonSteps(int i);
  veld::Sequence IESelected();
  veld::Sequence IENotSelect();
  veld::Sequence IEShowHero(int stt);
  void DoScaleAndFade(veld::SceneObject* obj, float vlScale, float timeScale, float vlFade, float timeFade);
  void show(std::size_t child, bool on);
  bool shownChild(std::size_t child) const;
};
