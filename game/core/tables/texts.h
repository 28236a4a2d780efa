#pragma once
// The game's fixed texts and amounts: shop and mode messages, tutorial hints,
// prices and rewards, hero names, lines and upgrade descriptions. All English;
// the words are kept exactly as the screens show them, odd spellings and
// blanks included ("CONNECTTION", "Diamond" for gems, the blank after each
// line break). "<size=50>...</size>" is markup the text label renders larger.
//
// GlobalData's key tables are in keys.h, which declares the nested tables
// defined here.
#include <cstdint>
#include <string>

#include "game/core/tables/keys.h"

// Prices and amounts. Heroes in the menu's order 1..9 (Gorrath's fields are
// named harvik), then transformations of heroes 0..9.
struct GlobalData::Price {
  // hero prices
  static constexpr std::int32_t prHero_brovak = 100000;
  static constexpr std::int32_t prHero_ilvane = 180000;
  static constexpr std::int32_t prHero_kestrin = 300000;
  static constexpr std::int32_t prHero_raskel = 200;
  static constexpr std::int32_t prHero_morcant = 200;
  static constexpr std::int32_t prHero_aldrake = 300;
  static constexpr std::int32_t prHero_pellow = 500;
  static constexpr std::int32_t prHero_harvik = 1000;
  static constexpr std::int32_t prHero_threnn = 5000;
  // transformation prices (the shop serves these, except hero 0's, which is free there)
  static constexpr std::int32_t prtranforms_jinsai = 350;
  static constexpr std::int32_t prTranforms_brovak = 400;
  static constexpr std::int32_t prTranforms_ilvane = 450;
  static constexpr std::int32_t prTranforms_kestrin = 500;
  static constexpr std::int32_t prtranforms_raskel = 550;
  static constexpr std::int32_t prtranforms_morcant = 600;
  static constexpr std::int32_t prtranforms_aldrake = 650;
  static constexpr std::int32_t prTranforms_pellow = 700;
  static constexpr std::int32_t prTranforms_harvik = 750;
  static constexpr std::int32_t prTranforms_threnn = 800;
  // emblems 0..7
  static constexpr std::int32_t prItem0 = 0;
  static constexpr std::int32_t prItem1 = 20000;
  static constexpr std::int32_t prItem2 = 30000;
  static constexpr std::int32_t prItem3 = 45000;
  static constexpr std::int32_t prItem4 = 65000;
  static constexpr std::int32_t prItem5 = 90000;
  static constexpr std::int32_t prItem6 = 120000;
  static constexpr std::int32_t prItem7 = 155000;
  static constexpr std::int32_t prItemDefault = 10000;    // gold, one emblem upgrade
  static constexpr std::int32_t prTTChar = 3000;          // gold, one stat upgrade
  static constexpr std::int32_t prSkill = 1000;           // gold, unlocking skill 2 or 3 in a fight
  static constexpr std::int32_t prRegenHealth = 2000;     // gold, the health refill in a fight
  static constexpr std::int32_t prWatchVideo_id0 = 3000;  // gold, rewarded video 0
  static constexpr std::int32_t prWatchVideo_id1 = 4;     // gems, rewarded video 1
  static constexpr std::int32_t prWatchVideo_id2 = 2000;  // gold, rewarded video 2
  static constexpr std::int32_t prGiftVideo_Gold = 3000;  // gold, the gift video
  static constexpr std::int32_t prGiftVideo_KC = 5;       // gems, the gift video
};

// Messages of the menu's pop-up (and the fight's hero-unlocked message).
struct GlobalData::InforTextShop {
  static constexpr const char* inforOK_BuyHero =
      "<size=50>Congratulations!</size>\n Unlocked this hero successfully.\n Now you can choose him!";
  static constexpr const char* inforOK_Upgrade = "Your upgrade was successful!";
  static constexpr const char* inforOK_BuyTranform = "Congratulations!\n Unlocked this transform successfully.";
  static constexpr const char* inforOK_notEnoughGold = "Not Enough Gold !!!";
  static constexpr const char* inforOK_notEnoughKC = "Not Enough Diamond !!!";
  static constexpr const char* inforOK_GotoBuyHero = "This hero isn't unlocked.\n Go shop now!";
  static constexpr const char* infor_NotUnlockFightMode = "WIN LEVEL 3 BOSS\n TO UNLOCK THIS MODE!";
  static constexpr const char* infor_NotUnlockMultiPlayerMode = "WIN LEVEL 4 BOSS\n TO UNLOCK THIS MODE!";
  static constexpr const char* infor_notConnectInternet = "CONNECTTION ERROR!\n PLEASE CHECK YOUR INTERNET CONECTTION!";
  static constexpr const char* infor_ReceivedGift = "Congratulations!\n You're rewarded 3000 Golds and 5 Gems";
  static constexpr const char* infor_TryHeroes = "Try New Hero";
};

// Tutorial hints in declaration order: the menu tutorial's, then the fight's steps.
struct GlobalData::InforTut {
  // menu tutorial
  static constexpr const char* tut_btnNext = "CLICK TO CONTINUE";
  static constexpr const char* tut_ClickPlay = "Click Here to Play Game!";
  static constexpr const char* tut_UpgradeHealth = "Click Here to Upgrade Health!";
  static constexpr const char* tut_CostGoldUpgradeH = "Upgrade Health for 3000 Gold";
  static constexpr const char* tut_CostManaUpgradeM = "Upgrade Mana for 3000 Gold";
  static constexpr const char* tut_OK = "WELL DONE!";
  static constexpr const char* tut_UpgradeMana = "Click Here to Upgrade Mana";
  static constexpr const char* tut_ShowEquip = "Click Here to show all Emblems";
  static constexpr const char* tut_EquipDefault = "Now you own this Emblem.";
  static constexpr const char* tut_UpgradeItem = "Click Here to upgrade this Emblem";
  static constexpr const char* tut_yesItem = "The first upgrade for free !";
  static constexpr const char* tut_DoneTut = "Congratulations!\n All tutorials are completed. FIGHTING NOW!!!";
  // fight tutorial
  static constexpr const char* tut_Move = "Drag joystick to move";
  static constexpr const char* tut_Skill1 = "Tap here to perform skill 1";
  static constexpr const char* tut_HoldSkill1 = "Hold skill 1 to perform a greater and stronger skill";
  static constexpr const char* tut_Skill2 = "Tap or hold here to perform skill 2";
  static constexpr const char* tut_Skill3 = "Tap or hold here to perform skill 3";
  static constexpr const char* tut_Skill4 = "Tap here to perform a quick move and melee attack";
  static constexpr const char* tut_Dame = "Tap here to perform melee attack ";
  static constexpr const char* tut_VanNC = "Hold here to charge mana";
  static constexpr const char* tut_Transform = "Tap here to Transform\n After Transform you can perform Ultimate Skill";
  // Composed from Price::prSkill, so the hint always names the price charged.
  static const std::string tut_OpenSkill2;
  static const std::string tut_OpenSkill3;
  static constexpr const char* tut_SkillTransform = "Tap or hold here to perform Ultimate skill after Transform";
};

// Made-up player handles; the multiplayer opponent's name comes from RandomName.
struct GlobalData::NameMultiPlayer {
  static constexpr const char* name1 = "ShadowFang_99";
  static constexpr const char* name2 = "NekoBlade";
  static constexpr const char* name3 = "xXRyuKageXx";
  static constexpr const char* name4 = "KitsuneStorm";
  static constexpr const char* name5 = "IronLotus7";
  static constexpr const char* name6 = "SakuraSlash";
  static constexpr const char* name7 = "ZeroHowl";
};

// A wallet snapshot; nothing builds one yet.
struct GlobalData::DataGame {
  std::int32_t gold = 0;
  std::int32_t KC = 0;  // gems
};

// Hero texts; fields in the order Jinsai, Brovak, Ilvane, Raskel, Kestrin,
// Morcant, Aldrake, Pellow, Gorrath, Threnn.
struct InforCharacter {
  // Display names on the hero screen and the fight-mode opponent panel.
  struct NameHeros {
    static constexpr const char* Jinsai = "Summoner";
    static constexpr const char* Brovak = "Brenik";
    static constexpr const char* Ilvane = "Salwe";
    static constexpr const char* Raskel = "Fennick";
    static constexpr const char* Kestrin = "Tavro";
    static constexpr const char* Morcant = "Corrin";
    static constexpr const char* Aldrake = "The Ember Warden";
    static constexpr const char* Pellow = "Quillon";
    static constexpr const char* Gorrath = "Stone Fist Titan";
    static constexpr const char* Threnn = "Blade of the Tide";
  };

  // One line in each hero's own voice, shown on the hero screen.
  struct InforHeros {
    static constexpr const char* Jinsai =
        "The spirits answer when I call. Stand against me and you stand against them all.";
    static constexpr const char* Brovak = "I do not bend, and I do not break.";
    static constexpr const char* Ilvane = "Swift as wind, silent as frost. You will never see me coming.";
    static constexpr const char* Raskel = "Every fight is a game, and I never lose at games.";
    static constexpr const char* Kestrin = "Lightning is my messenger. It never has to strike twice.";
    static constexpr const char* Morcant = "The shadows keep my secrets. Soon they will keep yours.";
    static constexpr const char* Aldrake = "My wings carry the embers of a dying sun. Burn with me!";
    static constexpr const char* Pellow = "A calm heart aims true. Breathe, and the arrow finds its mark.";
    static constexpr const char* Gorrath = "Mountains fall to patience. You will fall to my fists.";
    static constexpr const char* Threnn = "The tide always returns. So do I.";
  };

  // Descriptions on the menu's stat upgrade panel.
  struct InforIncreaseTT {
    static constexpr const char* Health = "Upgrade: Boost character's Health so he can withstand more damage?";
    static constexpr const char* Mana =
        "Upgrade: Boost character's Mana pool so he can use more skills before having to rest?";
    static constexpr const char* Armor =
        "Upgrade: Boost character's Armor so he can take less damage from Melee attacks?";
    static constexpr const char* Resist = "Upgrade: Boost character's Resistance to Spell damage and negative effects?";
    static constexpr const char* Melee = "Upgrade: Boost character's Melee attack damage?";
    static constexpr const char* Spell = "Upgrade: Boost character's Spell damage?";
    static constexpr const char* Dame =
        "Upgrade: Boost character's Health, Melee dame, Spell dame so he can get more damage?";
    static constexpr const char* ArmorAll =
        "Upgrade: Boost character's Mana, Armor, Resist so he withstand more damage?";
  };
};
