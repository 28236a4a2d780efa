/*
 * Gives the bus its shared vocabulary: the texts under which handlers and updaters are found, and
 * those under which a post's values are stored. UIController and ViewScript look commands up in
 * maps keyed by string, and ParamDict does the same for values, so matching is exact and
 * case-sensitive. Taking the text from these fields lets the compiler catch a slip, whereas a
 * mistyped literal compiles and fails only at run time.
 */
#pragma once
// Command names and parameter keys of the message bus.

struct GameConstant {
  // An unmatched command behaves differently at each end: UIController drops it silently, while
  // ViewScript logs an error. The text must equal the name carried by the registered callable, so
  // where that name comes from a method, renaming the method means changing the text here too.
  struct Function {
    static constexpr const char* OnHandlerPauseGame = "OnHandlerPauseGame";
    static constexpr const char* OnMoveUpdater = "OnMoveUpdater";
    static constexpr const char* OnSKillUpdater = "OnSKillUpdater";
    static constexpr const char* OnRestoreManaUpdater = "OnRestoreManaUpdater";
    static constexpr const char* OnArrowSkillUpdater = "OnArrowSkillUpdater";
    static constexpr const char* OnLocateSkillUpdater = "OnLocateSkillUpdater";
    static constexpr const char* OnSkillSelectUpdater = "OnSkillSelectUpdater";
    static constexpr const char* OnMetaHumanUpdater = "OnMetaHumanUpdater";
    static constexpr const char* OnMeleeUpdater = "OnMeleeUpdater";
    static constexpr const char* OnHitCharacterUpdater = "OnHitCharacterUpdater";
    static constexpr const char* OnLocateSKillHandler = "OnLocateSKillHandler";
    static constexpr const char* OnMetaHumanHandler = "OnMetaHumanHandler";
    static constexpr const char* OnArrowSkillHandler = "OnArrowSkillHandler";
    static constexpr const char* OnSelectSkillUpdaterHandler = "OnSelectSkillUpdaterHandler";
    static constexpr const char* OnMoveCharacterHandler = "OnMoveCharacterHandler";
    static constexpr const char* OnRestoreManaCharacterHandler = "OnRestoreManaCharacterHandler";
    static constexpr const char* OnSkill1CharacterHandler = "OnSkill1CharacterHandler";
    static constexpr const char* OnSkill2CharacterHandler = "OnSkill2CharacterHandler";
    static constexpr const char* OnSkill3CharacterHandler = "OnSkill3CharacterHandler";
    // The field's name is misspelt; its text is not, and posters read the field.
    static constexpr const char* OnSkill4CharacterHadnler = "OnSkill4CharacterHandler";
    static constexpr const char* OnHitCharacterUpdaterHandler = "OnHitCharacterUpdaterHandler";
  };

  // A key says nothing about the type of its value. ParamDict throws BusKeyNotFound for an absent
  // key and BusTypeError when, say, an int is read with getFloat, so poster and reader must agree
  // on both.
  struct Params {
    static constexpr const char* posX = "posX";
    static constexpr const char* posY = "posY";
    static constexpr const char* ISMOVE = "ismove";
    static constexpr const char* POS_END_SKILL_X = "posendskillx";
    static constexpr const char* POS_END_SKILL_Y = "posendskilly";
    static constexpr const char* HEALTH = "health";
    static constexpr const char* MANA = "mana";
    static constexpr const char* ARMOR = "armor";
    static constexpr const char* RESIST = "resist";
    static constexpr const char* MELEE = "melee";
    static constexpr const char* SPELL = "spell";
    static constexpr const char* COUNTWIN = "countwin";
    static constexpr const char* AVATAR = "avatar";
    static constexpr const char* TIMEWAR = "timewar";
    static constexpr const char* SKILL = "skill";
    static constexpr const char* COUNTDAME = "countdame";
    static constexpr const char* POS_LOCATE_X = "poslocatex";
    static constexpr const char* POS_LOCATE_Y = "poslocatey";
    static constexpr const char* ISPOWER = "ispower";
    static constexpr const char* END_ARROW_X = "endarrowx";
    static constexpr const char* END_ARROW_Y = "endarrowy";
    static constexpr const char* ISRESTOREMANA = "isrestoremana";
    // The text is upper case too, unlike ismove or ishit, so "ismetahuman" would not find it.
    static constexpr const char* ISMETAHUMAN = "ISMETAHUMAN";
    static constexpr const char* ISHIT = "ishit";
    static constexpr const char* ISMELEE = "ISMELEE";
    static constexpr const char* DASHDIRRIGHT = "DASHDIRRIGHT";
    static constexpr const char* angle = "angle";
    // A lookup needs the text angleSkill, which is not spelt like the field.
    static constexpr const char* angeSKill = "angleSkill";
  };
};
