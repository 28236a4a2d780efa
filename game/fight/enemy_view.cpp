#include "game/fight/enemy_view.h"

veld::Handle<EnemyView> EnemyView::instance;
