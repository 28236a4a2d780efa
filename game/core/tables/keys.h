#pragma once
// The preference store's key vocabulary and the small name tables that sit
// beside it. The texts are what reaches the store (or the animator), so they
// are kept letter for letter, odd spellings included ("equipvalu3",
// "checkedTranform", the empty mode key). Code names a key by its field,
// never by copying the text.
//
// Per-record keys are a prefix of VariablesCharacter / VariablesEnemy /
// VariablesEquip followed by the record id in decimal: charHealth3, enemyUnlock12.
// Booleans are stored as text: the record services write "True"/"False",
// the tutorial flag "isTut" is written "true"/"false"; readers ignore case.

struct PlayerConstant {
  // Game keys, in declaration order.
  struct KEYGAME {
    static constexpr const char* CountWinEnemy = "countwinenemy";    // unused
    static constexpr const char* CountWinPlayer = "countwinplayer";  // unused
    static constexpr const char* idEnemy = "idEnemy";                // int: story opponent 1..20
    static constexpr const char* idBossFightPlay = "idBossFP";       // int: fight-mode opponent 1..10
    static constexpr const char* idHero = "idHero";                  // int: selected hero 0..9
    static constexpr const char* idHeroCurrent = "idHeroCurrent";    // int: never written, reads 0
    static constexpr const char* isCheckTest = "isCheckTest";        // unused
    // The mode of the coming fight lives under a key of length 0; the store
    // must take it like any other key. Absent: the tutorial fight.
    static constexpr const char* modeGame = "";
    static constexpr const char* modeStoryPlay = "storyPlay";  // mode values
    static constexpr const char* modeFightPlay = "fightPlay";
    static constexpr const char* modeMultiPlay = "multiplay";
    static constexpr const char* nextFighPlay = "nextfightplay";           // int, nobody reads it
    static constexpr const char* countMatch = "countMatch";                // int: fights since the last trial offer
    static constexpr const char* countLose = "countLose";                  // int: same key as KEYDATA's
    static constexpr const char* idBossMultiPlayer = "idBossMultiPlayer";  // int: multiplayer opponent 1..10
  };

  // Animator parameter names of both fighters and the hero skills.
  struct NameAnimation {
    // booleans
    static constexpr const char* isPower = "isPower";
    static constexpr const char* isMove = "isMove";
    static constexpr const char* isHit = "isHit";
    static constexpr const char* isSkill = "isSkill";
    static constexpr const char* isMetaHuman = "isMetaHuman";
    static constexpr const char* isRestoreMana = "isRestoreMana";
    static constexpr const char* isBlock = "isBlock";
    static constexpr const char* isMelee = "isMelee";
    static constexpr const char* isDash = "isDash";
    static constexpr const char* isDie = "isDie";
    static constexpr const char* isMeleeBT = "isMeleeBT";
    // floats
    static constexpr const char* posX = "posX";
    static constexpr const char* posY = "posY";
    static constexpr const char* countSTT = "countSTT";
    static constexpr const char* count = "count";  // not an animator parameter
  };

  // Hero preview animation names; nothing reads them.
  struct NameAnimShop {
    static constexpr const char* dung = "dung";
    static constexpr const char* tuSkill1 = "tu skill 1";
    static constexpr const char* tu1Aldrake = "tu skil 1";
    static constexpr const char* tu2Aldrake = "tu skil 2";
    static constexpr const char* tu3Aldrake = "tu skill 3";
    static constexpr const char* tuSkill2 = "tu skill 2";
    static constexpr const char* tuSkill3 = "tu skill 3";
    static constexpr const char* trenkhong = "tren khong trung";
    static constexpr const char* vannoicong = "van noi cong";
    static constexpr const char* tuKestrin1 = "tu chuong cau lua";
    static constexpr const char* tuKestrin2 = "tu chuong lien tiep";
    static constexpr const char* tuKestrin3 = "tu vosh";
  };

  // One field per hero, text equal to the field name; nothing reads them.
  struct NameCharacter {
    static constexpr const char* Kestrin = "Kestrin";
    static constexpr const char* Brovak = "Brovak";
    static constexpr const char* Morcant = "Morcant";
    static constexpr const char* Ilvane = "Ilvane";
    static constexpr const char* Threnn = "Threnn";
    static constexpr const char* Raskel = "Raskel";
    static constexpr const char* Aldrake = "Aldrake";
    static constexpr const char* Jinsai = "Jinsai";
    static constexpr const char* Pellow = "Pellow";
    static constexpr const char* Gorrath = "Gorrath";
  };

  // Stat names, text equal to the field name; nothing reads them.
  struct NameVariables {
    static constexpr const char* Name = "Name";
    static constexpr const char* Health = "Health";
    static constexpr const char* Mana = "Mana";
    static constexpr const char* Armor = "Armor";
    static constexpr const char* Resist = "Resist";
    static constexpr const char* Melee = "Melee";
    static constexpr const char* Spell = "Spell";
    static constexpr const char* DameSkill1 = "DameSkill1";
    static constexpr const char* DameSkill2 = "DameSkill2";
    static constexpr const char* DameSkill3 = "DameSkill3";
    static constexpr const char* DameMelee = "DameMelee";
  };

  // Per-hero key prefixes (prefix + hero id).
  struct VariablesCharacter {
    static constexpr const char* charUnlock = "characterUnlock";              // text boolean: owned
    static constexpr const char* charUnlockTransform = "characterTransform";  // text boolean: transformation owned
    static constexpr const char* charHealth = "charHealth";                   // float
    static constexpr const char* charMana = "charMana";                       // float
    static constexpr const char* charArmor = "charArmor";                     // float
    static constexpr const char* charResist = "charResist";                   // float
    static constexpr const char* charMelee = "charMelee";                     // float
    static constexpr const char* charSpell = "charSpell";                     // float
    static constexpr const char* charhealthDefault = "charhealthDefault";     // float: base health
    static constexpr const char* charmanaDefault = "charmanaDefault";         // float: base mana
    static constexpr const char* charLevel = "charLevel";                     // int
  };

  // Per-opponent key prefixes (prefix + opponent id).
  struct VariablesEnemy {
    static constexpr const char* enemyUnlock = "enemyUnlock";        // text boolean: open
    static constexpr const char* enemyisFighted = "enemyisFighted";  // text boolean: beaten once
  };

  // Per-emblem key prefixes (prefix + emblem id).
  struct VariablesEquip {
    static constexpr const char* equipUnlock = "equipUnlock";  // text boolean: owned
    static constexpr const char* equipvalue1 = "equipvalue1";  // float
    static constexpr const char* equipvalue2 = "equipvalue2";  // float
    static constexpr const char* equipvalue3 = "equipvalu3";   // float; the stored key really is "equipvalu3"
    static constexpr const char* equiplevel = "equiplevel";    // float
  };
};

struct GlobalData {
  // Wallet and progress keys, in declaration order.
  struct KEYDATA {
    static constexpr const char* key_gold = "keygold";   // int: gold balance
    static constexpr const char* key_KC = "keyKC";       // int: gem balance
    static constexpr const char* datagame = "datagame";  // name of the game data resource, not a store key
    static constexpr const char* tutorial = "tutorial";  // text: stored copy of the tutorial table
    static constexpr const char* isTut = "isTut";        // text boolean "true"/"false"
    static constexpr const char* countTut = "countTut";  // int: tutorial step counter
    static constexpr const char* idItem = "iditem";      // int: equipped emblem slot 0..7
    static constexpr const char* countCheckRate = "countCheckRate";
    static constexpr const char* firstNotEnoughMana = "firstNotEnoughMana";
    static constexpr const char* checkedTranforms = "checkedTranform";  // unused
    static constexpr const char* firstLose = "firstLose";
    static constexpr const char* firstTransform = "firstTransform";
    static constexpr const char* firstMatch = "firstMatch";
    static constexpr const char* countWinFightMode = "countWinFightMode";
    static constexpr const char* inputnamed = "inputnamed";  // text: typed player name
    static constexpr const char* countWinMultiMode = "countWinMultiMode";
    static constexpr const char* countSpin = "countSpin";            // unused
    static constexpr const char* firstSpinOfDay = "firstSpinOfDay";  // unused
    static constexpr const char* idHeroesGift = "idheroGift";        // int: hero offered for a trial
    static constexpr const char* isSaleHeres = "isSaleHeroes";
    static constexpr const char* isTestedHeroes = "isTestedHeroes";
    static constexpr const char* isUnlockBrovak = "isUnlockBrovak";
    static constexpr const char* scorePlayer = "scorePlayer";
    static constexpr const char* countLose = "countLose";  // same key as KEYGAME's
    static constexpr const char* isTryHero = "isTryHero";  // prefix: + hero id
    static constexpr const char* goldDoubleMore = "goldDoubleMore";
    static constexpr const char* kcDoubleMore = "kcDoubleMore";
    static constexpr const char* isShowDoubleCoin = "isShowDoubleCoin";  // unused
    static constexpr const char* backToPowerHeroes = "backtoPowerHeroes";
    static constexpr const char* backtoBuyHeroes = "backtoBuyHeroes";
    static constexpr const char* backToBuyTransform = "backtoBuyTransform";
    // int: 1 once the tutorial's transformation paid its gold, which it pays once.
    static constexpr const char* tutTransformGold = "tutTransformGold";
    // int: 1 once the tutorial's completion paid its own gold, which it pays once.
    static constexpr const char* tutCompleteGold = "tutCompleteGold";
    // int: 1 once the cross-promotion's download reward was paid. "push" only
    // says whether the pop-up was dealt with, and the result pop-ups clear it.
    static constexpr const char* downloadRewardPaid = "downloadRewardPaid";
  };

  // Mission keys: "missionN" is 1 once mission N is achieved, "missionNGifted"
  // 1 once its reward is paid.
  struct ArchivementInfor {
    static constexpr const char* mission1 = "mission1";
    static constexpr const char* mission2 = "mission2";
    static constexpr const char* mission3 = "mission3";
    static constexpr const char* mission4 = "mission4";
    static constexpr const char* mission5 = "mission5";
    static constexpr const char* mission1Gifted = "mission1Gifted";
    static constexpr const char* mission2Gifted = "mission2Gifted";
    static constexpr const char* mission3Gifted = "mission3Gifted";
    static constexpr const char* mission4Gifted = "mission4Gifted";
    static constexpr const char* mission5Gifted = "mission5Gifted";
    // What each mission asks for, as shown in the mission list.
    static constexpr const char* infor_mission1 = "First Open Hero";
    static constexpr const char* infor_mission2 = "First Kill Boss in Story Mode";
    static constexpr const char* infor_mission3 = "First Kill Boss in Fight Mode";
    static constexpr const char* infor_mission4 = "First Kill Player in Multiplayer Mode";
    static constexpr const char* infor_mission5 = "First Buy Transform";
  };

  // The text and price tables live in game/core/tables/texts.h.
  struct InforTextShop;
  struct InforTut;
  struct NameMultiPlayer;
  struct DataGame;
  struct Price;
};

namespace Manager {

// Scene names and a data key that nothing reads; the real scenes are
// "Menu" and "GamePlay".
struct BattleConstains {
  struct Scene {
    static constexpr const char* HOME = "HomeScene";
    static constexpr const char* GAME = "PlayScene";
  };
  struct Key {
    static constexpr const char* DATA_STORY = "DataStory";
  };
};

}  // namespace Manager
