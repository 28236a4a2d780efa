// The skill sound hooks on the fight scene's animators: the clip chosen by
// the player's skill number, the bank each plays on, and when they stay
// silent.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "game/skills/skill_sounds.h"
#include "tests/content/skill_cast_scene.h"

namespace {

using skill_test::SkillScene;
using Veldrun::Skills::SoundStat;
using Veldrun::Skills::SoundTuSkill;

// Enters the "Skill" state by hand on sound hooks and reads back which clip went to which bank.
// Each test sets the hero's skillStt, calls onStateEnter with a fighter's animator, and compares
// the clips taken from the scene's log. withClips puts a hook on a fighter and names its clips;
// without the first one, audioEffect keeps its default. The log is shared by all hooks in a test,
// so entries add up until it is cleared.
template <class Hook>
Hook& withClips(veld::SceneObject& holder, bool first = true) {
  auto& h = holder.addComponent<Hook>();
  if (first) h.audioEffect = "whoosh";
  h.audioSkill2 = "fireball";
  h.audioSkill3 = "explosion";
  return h;
}

struct SoundHooks : SkillScene {
  void SetUp() override {
    SkillScene::SetUp();
    kestrinAgainstBrovak();
  }
  veld::Animator& heroAnim() const { return *hero()->object().getComponent<veld::Animator>(); }
  veld::Animator& foeAnim() const { return *enemy()->object().getComponent<veld::Animator>(); }
  // Each entry reads "clip bank", such as "whoosh SoundManager", in the order logged, so the order
  // of the onStateEnter calls matters.
  std::vector<std::string> clips() const {
    std::vector<std::string> out;
    for (const auto& r : log.of(Veldrun::Skills::CastEvent::Clip)) out.push_back(r.what + " " + r.detail);
    return out;
  }
};

TEST_F(SoundHooks, EachPlaysTheClipOfThePlayersSkillNumberOnItsOwnBank) {
  struct Row {
    float stt;
    const char* tu;    // SoundTuSkill on "SoundManager"
    const char* stat;  // SoundStat on "Sound_Enemy2"
  };
  auto& tu = withClips<SoundTuSkill>(enemy()->object());
  auto& stat = withClips<SoundStat>(enemy()->object());
  for (const Row r : {Row{0.1f, "whoosh SoundManager", "whoosh Sound_Enemy2"},
                      Row{0.2f, "fireball SoundManager", "fireball Sound_Enemy2"},
                      Row{0.3f, "explosion SoundManager", "explosion Sound_Enemy2"}, Row{0.4f, nullptr, nullptr},
                      Row{0.0f, nullptr, nullptr}}) {
    // Without this, clips() would also return the clips of earlier rows.
    log.clear();
    // The number is set on the hero although both hooks sit on the enemy: 0.2 picks audioSkill2,
    // "fireball".
    hero()->skillStt = r.stt;
    tu.onStateEnter(foeAnim(), "Skill");
    stat.onStateEnter(foeAnim(), "Skill");
    std::vector<std::string> want;
    // A row names both clips or neither, as tu alone decides and a null stat cannot become a
    // string.
    if (r.tu) want = {r.tu, r.stat};
    EXPECT_EQ(clips(), want) << r.stt;
  }
  EXPECT_EQ(tu.player.get(), hero());
}

TEST_F(SoundHooks, TheOpponentsBankStaysSilentForAPlayersFighterOrWithoutTheFirstClip) {
  hero()->skillStt = 0.2f;
  withClips<SoundStat>(hero()->object()).onStateEnter(heroAnim(), "Skill");
  // The number 0.2 selects audioSkill2, which is set, so the silence here comes from audioEffect
  // alone.
  withClips<SoundStat>(enemy()->object(), /*first=*/false).onStateEnter(foeAnim(), "Skill");
  EXPECT_TRUE(clips().empty());
  // The fight's bank plays for the player's fighter too.
  withClips<SoundTuSkill>(hero()->object()).onStateEnter(heroAnim(), "Skill");
  EXPECT_EQ(clips(), std::vector<std::string>{"fireball SoundManager"});
}

TEST_F(SoundHooks, WithNoShownFighterNothingPlaysAndTheNextEntryLooksAgain) {
  auto& tu = withClips<SoundTuSkill>(enemy()->object());
  hero()->skillStt = 0.1f;
  hero()->object().setActive(false);
  tu.onStateEnter(foeAnim(), "Skill");
  EXPECT_TRUE(clips().empty());
  // The failed lookup leaves player null, and the same hook finds the hero on its next entry.
  EXPECT_FALSE(tu.player);
  hero()->object().setActive(true);
  tu.onStateEnter(foeAnim(), "Skill");
  EXPECT_EQ(clips(), std::vector<std::string>{"whoosh SoundManager"});
}

}  // namespace
