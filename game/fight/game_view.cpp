#include "game/fight/game_view.h"

#include "game/core/bus/game_constant.h"
#include "game/fight/game_controller.h"

namespace Veldrun::View::Game {

using P = GameConstant::Params;

veld::Handle<GameView> GameView::instance;

void GameView::onCreate() {
  // Registered at creation so the relay made on the first frame finds them.
  RegisterAllUpdater();
}

void GameView::onFirstFrame() {
  if (!gameController) {
    gameController = std::make_shared<Veldrun::Controller::Game::GameController>();
    gameController->StartController(this);
  }
}

void GameView::onDestroy() {
  UnRegisterAllUpdater();
  if (gameController) gameController->Destroy();
}

void GameView::RegisterAllUpdater() {
  RegisterUpdater(VELD_NAMED(OnMoveUpdater));
  RegisterUpdater(VELD_NAMED(OnSkillSelectUpdater));
  RegisterUpdater(VELD_NAMED(OnMetaHumanUpdater));
  RegisterUpdater(VELD_NAMED(OnSKillUpdater));
  RegisterUpdater(VELD_NAMED(OnLocateSkillUpdater));
  RegisterUpdater(VELD_NAMED(OnArrowSkillUpdater));
  RegisterUpdater(VELD_NAMED(OnMeleeUpdater));
}

void GameView::UnRegisterAllUpdater() {
  UnRegisterUpdater(VELD_NAMED(OnMoveUpdater));
  UnRegisterUpdater(VELD_NAMED(OnSkillSelectUpdater));
  UnRegisterUpdater(VELD_NAMED(OnMetaHumanUpdater));
  UnRegisterUpdater(VELD_NAMED(OnSKillUpdater));
  UnRegisterUpdater(VELD_NAMED(OnLocateSkillUpdater));
  UnRegisterUpdater(VELD_NAMED(OnArrowSkillUpdater));
  UnRegisterUpdater(VELD_NAMED(OnMeleeUpdater));
}

// Each updater reads the keys its command carries, so a poster that leaves
// one out fails at once with the missing key's name. What the values then
// drive (the fighter, the aiming marker and gauge) is not built yet.

void GameView::OnMoveUpdater(const Core::ParamDict& param) {
  const bool ismove = param.getBool(P::ISMOVE);
  // A move end carries only "ismove": the hero then gets axes 0 and 0.
  [[maybe_unused]] const float x = ismove ? param.getFloat(P::posX) : 0.0f;
  [[maybe_unused]] const float y = ismove ? param.getFloat(P::posY) : 0.0f;
  // moves the hero: built with the fighter
}

void GameView::OnSkillSelectUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const float skill = param.getFloat(P::SKILL);
  // stores the skill on the fighter: built with the fighter
}

void GameView::OnMetaHumanUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const bool on = param.getBool(P::ISMETAHUMAN);
  // switches the transformation: built with the fighter
}

void GameView::OnSKillUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const float targetX = param.getFloat(P::POS_END_SKILL_X);
  [[maybe_unused]] const float targetY = param.getFloat(P::POS_END_SKILL_Y);
  [[maybe_unused]] const float markerX = param.getFloat(P::POS_LOCATE_X);
  [[maybe_unused]] const float markerY = param.getFloat(P::POS_LOCATE_Y);
  [[maybe_unused]] const bool ispower = param.getBool(P::ISPOWER);
  [[maybe_unused]] const std::int32_t count = param.getInt(P::COUNTDAME);
  // takes the mana and launches the skill: built with the skill controls
}

void GameView::OnLocateSkillUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const float markerX = param.getFloat(P::POS_LOCATE_X);
  [[maybe_unused]] const float markerY = param.getFloat(P::POS_LOCATE_Y);
  [[maybe_unused]] const float skill = param.getFloat(P::SKILL);
  [[maybe_unused]] const bool ispower = param.getBool(P::ISPOWER);
  // Only the frames on which the charge ticks carry a count.
  [[maybe_unused]] const std::int32_t count = param.has(P::COUNTDAME) ? param.getInt(P::COUNTDAME) : 0;
  // moves the marker and lights the gauge: built with the skill controls
}

void GameView::OnArrowSkillUpdater(const Core::ParamDict& param) {
  // The angle matters only while a skill button is held.
  if (!isPower) return;
  [[maybe_unused]] const float angle = param.getFloat(P::angle);
  // turns the aiming arrow: built with the skill controls
}

void GameView::OnMeleeUpdater(const Core::ParamDict& param) {
  [[maybe_unused]] const bool ismelee = param.getBool(P::ISMELEE);
  [[maybe_unused]] const bool dashRight = param.getBool(P::DASHDIRRIGHT);
  // starts the dash: built with the fighter
}

}  // namespace Veldrun::View::Game
