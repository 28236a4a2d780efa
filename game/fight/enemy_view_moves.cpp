// The opponent's moves: the movement choice by its three tables, the back,
// forward, up and down moves with their edges and limits, the move tween and
// its end, and the return sequence.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/tables/keys.h"
#include "game/core/util/random_by_weight.h"
#include "game/fight/dual_object_camera.h"
#include "game/fight/enemy_view.h"
#include "game/fight/game_view.h"
#include "game/fight/hit_rules.h"

using Veldrun::View::Game::GameView;
using Anim = PlayerConstant::NameAnimation;

namespace {

// The view the moves keep to: the main camera's position and the fight
// camera's view sizes (read off the main camera until the fight camera has
// published them).
struct ViewEdges {
  float left = 0, right = 0, bottom = 0, top = 0;
};

// Sizes of zero or less count as not yet published and are worked out from the camera:
// orthographic size 5 and aspect 1.6 give height 10 and width 16, so the side edges lie 8 from its
// centre. Without a camera the centre is the origin.
ViewEdges Edges(const GameView* view) {
  const veld::Camera* cam = view ? view->cam.get() : nullptr;
  if (!cam) cam = veld::Camera::current();
  const veld::Vec3 at = cam ? cam->object().position() : veld::Vec3{};
  float w = DualObjectCamera::CAMERA_WIDTH, h = DualObjectCamera::CAMERA_HEIGHT;
  if ((w <= 0 || h <= 0) && cam) {
    h = 2 * cam->orthographicSize();
    w = h * cam->aspect();
  }
  return {at.x - w / 2, at.x + w / 2, at.y - h / 2, at.y + h / 2};
}

float uniform(float a, float b) { return veld::random().range(a, b); }

constexpr float kEdgeMargin = 1.8f;  // the back move keeps this far inside the view
constexpr float kBackMin = 2;        // a back move with room goes at least this far
constexpr float kCorneredMin = 3;    // a cornered back move passes the hero by at least this
constexpr float kTooClose = 3;       // nearer than this the forward move turns back
constexpr float kForwardLimitLeft = -11, kForwardLimitRight = 10.75f;
constexpr float kMarginFromLeft = 1.5f, kMarginFromRight = 1.8f;  // not mirror images
constexpr float kVerticalMin = 1.5f;
constexpr float kReturnX = 6.73f;

}  // namespace

void EnemyView::SetMoveAnim(float posX, float posY) {
  if (veld::Animator* a = anim.get()) {
    a->setFloat(Anim::posX, posX);
    a->setFloat(Anim::posY, posY);
  }
}

// posEnemy takes the goal with z 0, while the tween keeps the object's own z, so the move leaves
// its depth alone. The id is what lets the kill in Movement find the tween.
void EnemyView::TweenTo(veld::Vec3 target, float duration, bool linear, bool withId) {
  posEnemy = {target.x, target.y, 0};
  const veld::Vec3 at = object().position();
  veld::TweenRef move = veld::runtime().tweens().move(object(), {target.x, target.y, at.z}, duration);
  if (linear) move.setEase(veld::Ease::Linear);
  if (withId) move.setId(kMoveTween);
  // The callback holds a handle because the opponent may be gone when the tween ends; it then does
  // nothing.
  const veld::Handle<EnemyView> self(this);
  move.onComplete([self] {
    if (EnemyView* e = self.get()) e->EndMove();
  });
}

// Picks one of three tables by the hero's distance. The stored move text gives two sets of four
// integers, m[0] to m[3] for a distant hero and m[4] to m[7] for a near one; isNear_Dir1 is tested
// first and uses fixed numbers.
void EnemyView::Movement() {
  if (isMove) return;
  isMove = true;
  inititiateAI = false;
  const std::vector<std::string> f = Veldrun::Fight::SplitDash(enemyGlobal.getMove());
  float m[8];
  for (std::size_t i = 0; i < 8; ++i) m[i] = static_cast<float>(Veldrun::Fight::FieldInt(f, i));

  veld::runtime().tweens().kill(kMoveTween);
  // Must come before the draw: it sets canScale to true, which the first table's forward move
  // turns off, and outside the isDame case clears the animator's isMove, which drawn sets again.
  EndMove();
  posEnemy = object().position();

  RandomByWeight* rd = Draws();
  veld::SceneObject* target = Target();
  if (!rd || !target) return;
  const veld::Vec3 o = object().position();
  const veld::Vec3 p = target->position();
  veld::Animator* a = anim.get();
  auto drawn = [&](int r) {
    storeRandom = static_cast<float>(r);
    if (a) a->setBool(Anim::isMove, true);
    return r;
  };

  if (isNear_Dir1) {
    switch (drawn(rd->RandomFiveElement(50, 60, 70, 95))) {
      case 0: MoveBack(); break;
      case 1: MoveUp(); break;
      case 2: MoveDown(); break;
      case 3:
        // Set before the call, since a forward move that finds no way ends in EndMove, which sets
        // it back to true.
        canScale = false;
        MoveForward();
        break;
      default:  // level with the hero, default easing, no id
        SetMoveAnim(0, p.y > o.y ? 1.0f : -1.0f);
        TweenTo({o.x, p.y, 0}, 1.0f, false, false);
        break;
    }
  } else if (isNearPlayer) {
    switch (drawn(rd->RandomFiveElement(m[4], m[5], m[6], m[7]))) {
      case 0: MoveBack(); break;
      case 1: MoveUp(); break;
      case 2: MoveDown(); break;
      case 3:  // close in on the hero's x
        SetMoveAnim(0, o.y > p.y ? -1.0f : 1.0f);
        TweenTo({p.x, o.y, 0}, 0.6f, true, true);
        break;
      default: MoveForward(); break;
    }
  } else {
    gotRandom = true;
    switch (drawn(rd->RandomFiveElement(m[0], m[1], m[2], m[3]))) {
      case 0:  // level with the hero when it stands well above or below
        // At y 2 against a hero at 0.5 the gap of 1.5 gives a move to exactly 0.5; from y 1.5 the
        // gap is 1, and MoveDown draws its own distance instead.
        if (std::abs(o.y - p.y) > 1.2f) {
          SetMoveAnim(0, p.y > o.y ? 1.0f : -1.0f);
          TweenTo({o.x, p.y, 0}, 1.0f, true, true);
        } else if (o.y > p.y) {
          MoveDown();
        } else {
          MoveUp();
        }
        break;
      case 1:
        if (std::abs(o.y - 4) <= 0.3f)
          MoveUp();
        else
          MoveDown();
        break;
      case 2:
        if (std::abs(o.y - 4.5f) <= 0.3f)
          MoveDown();
        else
          MoveUp();
        break;
      case 3: MoveForward(); break;
      default: MoveBack(); break;
    }
  }
}

// The plain forms allow one handover to the opposite move. The count stops two moves that both
// lack room from calling each other without end: at 0 the second one ends the move.
void EnemyView::MoveBack() { MoveBack(1); }
void EnemyView::MoveForward() { MoveForward(1); }
void EnemyView::MoveUp() { MoveUp(1); }
void EnemyView::MoveDown() { MoveDown(1); }

void EnemyView::MoveBack(int fallbacks) {
  veld::Animator* a = anim.get();
  if (a && !a->getBool(Anim::isMove)) a->setBool(Anim::isMove, true);
  SetMoveAnim(-1, 0);
  veld::SceneObject* target = Target();
  if (!target) return;
  const ViewEdges e = Edges(gameView.get());
  const veld::Vec3 o = object().position();
  const float px = target->position().x;
  // Away from the hero: toward the right edge when right of it, else the left one.
  const bool rightOfHero = o.x > px;
  // With the right edge at 9 and the opponent at 4, right of the hero, the room is 9 - 1.8 - 4 =
  // 3.2, so the move covers 2 to 3.2. From 6 the room is only 1.2 and the hero's distance decides.
  const float behind = std::abs((rightOfHero ? e.right - kEdgeMargin : e.left + kEdgeMargin) - o.x);
  float d = 0, way = rightOfHero ? 1.0f : -1.0f;
  if (behind > kBackMin) {
    d = uniform(kBackMin, behind);
  } else if (std::abs(px - o.x) > kTooClose) {
    if (fallbacks > 0)
      MoveForward(fallbacks - 1);
    else
      EndMove();
    return;
  } else {
    // Cornered with the hero close: past it toward the far side.
    d = uniform(kCorneredMin, std::abs((rightOfHero ? e.left + kEdgeMargin : e.right - kEdgeMargin) - o.x));
    way = -way;
  }
  // SPEED_MOVE is time per unit of distance, so with linear easing long and short moves run at the
  // same pace.
  TweenTo({o.x + way * d, o.y, 0}, d * SPEED_MOVE, true, true);
}

void EnemyView::MoveForward(int fallbacks) {
  veld::Animator* a = anim.get();
  if (a && !a->getBool(Anim::isMove)) a->setBool(Anim::isMove, true);
  SetMoveAnim(1, 0);
  veld::SceneObject* target = Target();
  if (!target) return;
  const veld::Vec3 o = object().position();
  const float px = target->position().x;
  const float gap = std::abs(px - o.x);
  const bool rightOfHero = o.x > px;
  // The limit checked is the one on the side the opponent is heading for: -11 when it goes left,
  // 10.75 when it goes right.
  const bool blocked = gap <= kTooClose || (rightOfHero ? o.x < kForwardLimitLeft : o.x >= kForwardLimitRight);
  if (blocked) {
    if (fallbacks > 0)
      MoveBack(fallbacks - 1);
    else
      EndMove();
    return;
  }
  // From the right with a gap of 10 the draw runs from 3 to 8.5 and stops at least 1.5 short of
  // the hero. With a gap of 4 the upper end would be 2.5, below the lower one, so max raises it to
  // 3.
  const float d = uniform(kTooClose, std::max(kTooClose, gap - (rightOfHero ? kMarginFromLeft : kMarginFromRight)));
  TweenTo({o.x + (rightOfHero ? -d : d), o.y, 0}, d * SPEED_MOVE, true, true);
}

void EnemyView::MoveUp(int fallbacks) {
  SetMoveAnim(0, 1);
  const ViewEdges e = Edges(gameView.get());
  const veld::Vec3 o = object().position();
  const float limit = e.top > 4 ? 4 : e.top - 1;
  // The 3 keeps the end point that far below the limit: with the top at 5 the limit is 4, and from
  // y -2.5 the room is 3.5, so the highest end is y 1.
  const float room = limit - o.y - 3;
  if (room > kVerticalMin) {
    const float d = uniform(kVerticalMin, room);
    TweenTo({o.x, o.y + d, 0}, d * SPEED_MOVE, true, true);
  } else if (fallbacks > 0) {
    MoveDown(fallbacks - 1);
  } else {
    EndMove();
  }
}

void EnemyView::MoveDown(int fallbacks) {
  SetMoveAnim(0, -1);
  const ViewEdges e = Edges(gameView.get());
  const veld::Vec3 o = object().position();
  // The longest draw ends on the bottom edge itself: from y 1 with the edge at -5 the room is 6.
  const float room = std::abs(o.y - e.bottom);
  if (room > kVerticalMin) {
    const float d = uniform(kVerticalMin, room);
    TweenTo({o.x, o.y - d, 0}, d * SPEED_MOVE, true, true);
  } else if (fallbacks > 0) {
    MoveUp(fallbacks - 1);
  } else {
    EndMove();
  }
}

// Runs when a tween completes, when no move has room and at the start of Movement. With isDame set
// it hands over to the return sequence and leaves the animator's isMove as it is.
void EnemyView::EndMove() {
  veld::Animator* a = anim.get();
  if (isDame) {
    if (a) a->setBool(Anim::isSkill, true);
    startSequence(IEEndDame(1.5f));
  } else {
    if (a) a->setBool(Anim::isMove, false);
    SetMoveAnim(0, 0);
  }
  isMove = false;
  canScale = true;
}

veld::Sequence EnemyView::IEEndDame(float t) {
  const veld::Handle<EnemyView> self(this);
  co_await veld::wait(t);
  // The opponent can be destroyed during a wait, so the handle is checked after each one before a
  // member is touched.
  if (!self) co_return;
  if (veld::Animator* a = anim.get()) a->setBool(Anim::isSkill, false);
  // Cleared before the return tween, whose end calls EndMove again; still set, it would start this
  // sequence anew.
  isDame = false;
  co_await veld::wait(0.5f);
  if (!self) co_return;
  const veld::Vec3 o = object().position();
  posEnemy = {kReturnX, o.y, 0};
  const veld::Handle<EnemyView> me(this);
  veld::runtime().tweens().move(object(), {kReturnX, o.y, o.z}, 1.5f).onComplete([me] {
    if (EnemyView* e = me.get()) e->EndMove();
  });
}
