/*
 * Runs the star prompt and the tap lock. Opening the prompt hides the rate button; a star press
 * records the choice, refills the row and swaps close for rate. The rate press then opens the
 * store page for a high choice, and for any choice shows the thanks panel and hides the prompt.
 */
#include "game/menu/form_rate.h"

#include "engine/core/links.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/platform/settings.h"
#include "engine/store/preference_store.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "game/platform/qv_interface.h"

namespace {

constexpr const char* kRated = "rated";  // int: 1 once the player opened the store page
constexpr int kLowestGoodStar = 3;       // the fourth star (index 3) and the fifth open the store page

void show(veld::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

const veld::LinkTable* FormRate::links() const {
  static const veld::Links<FormRate> table{
      VELD_LINK(objbtnRate, "./objbtnRate"),
      VELD_LINK(objbtnClose, "./objbtnClose"),
      VELD_LINK(pnThankRate),
      VELD_LINK(arrImgStars, "./Star0", "./Star1", "./Star2", "./Star3", "./Star4"),
  };
  return &table;
}

void FormRate::onEnable() {
  show(objbtnClose.get(), true);
  show(objbtnRate.get(), false);
}

// Stars 0 to `star` get the filled sprite and the rest the empty one: star 2 fills three and
// leaves two empty. A later press redraws the whole row, so the choice can go down as well as up.
void FormRate::_OnClickStar(int star) {
  idStar = star;
  for (std::size_t k = 0; k < arrImgStars.size(); ++k)
    if (veld::Image* image = arrImgStars[k].get(); image && arrSttSpr.size() > 1)
      image->sprite = arrSttSpr[static_cast<int>(k) <= idStar ? 1 : 0];
  show(objbtnClose.get(), false);
  show(objbtnRate.get(), true);
}

void FormRate::_OnClickRateApps() {
  if (idStar >= kLowestGoodStar) {
    const std::string& link = veld::settings().storeLink;
    if (QV_Interface::OpenLink && !link.empty()) QV_Interface::OpenLink(link);
    veld::prefs().setInt(kRated, 1);
    veld::prefs().save();
    veld::log::info("Rate Apps");
  }
  show(pnThankRate.get(), true);
  object().setActive(false);
}

veld::Handle<cheat> cheat::current;

void cheat::Cheat1() {
  ++count;
  veld::log::info(veld::text::formatInt(count));
}

// The count has to equal kTaps at this moment, so 9 or 11 taps do not set the flag; once set, it
// stays set.
void cheat::AcceptCheat() {
  if (count == kTaps) ischeat = true;
  veld::log::info(ischeat ? "True" : "False");
}
