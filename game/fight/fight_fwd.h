#pragma once
// Names of the fight's classes and of the hero-skill classes the fight links
// to, so the fight headers can hold handles to each other without cycles.

namespace Veldrun::View::Game {
class GameView;
class PlayerView;
}  // namespace Veldrun::View::Game

namespace Veldrun::Controller::Game {
class GameController;
class PlayController;
class PlayerHandler;  // the aiming gauge, owned by the hero skills
}  // namespace Veldrun::Controller::Game

namespace Veldrun::Manager {
class SkillPlayerManager;  // hero skills: the player's skill player
class SkillEnemyManager;   // hero skills: the opponent's skill player
}  // namespace Veldrun::Manager

class EnemyView;
class HUDController;
class BannerController;
class DualObjectCamera;
class ListEffect;
