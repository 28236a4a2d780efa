/*
 * Composes both skill-unlock hints during static initialization, so static initializers in other
 * source files can't rely on them.
 */
#include "game/core/tables/texts.h"

#include "engine/text/number_text.h"

const std::string GlobalData::InforTut::tut_OpenSkill2 =
    "Unlock skill 2 for " + veld::text::formatInt(GlobalData::Price::prSkill) + " gold";
const std::string GlobalData::InforTut::tut_OpenSkill3 =
    "Unlock skill 3 for " + veld::text::formatInt(GlobalData::Price::prSkill) + " gold";
