#include "game/core/util/random_by_weight.h"

#include <cstddef>
#include <utility>

#include "engine/random/random.h"

std::int32_t RandomByWeight::SpawnByWeight(const std::vector<float>& prob) { return Choose(prob); }

std::int32_t RandomByWeight::RandomTwoElement(float value1) { return ChooseStored({value1, 100.0f - value1}); }

std::int32_t RandomByWeight::RandomThreeElement(float value1, float value2, float value3) {
  return ChooseStored({value1, value2 - value1, value3 - value2, 100.0f - value3});
}

std::int32_t RandomByWeight::RandomFiveElement(float value1, float value2, float value3, float value4) {
  return ChooseStored({value1, value2 - value1, value3 - value2, value4 - value3, 100.0f - value4});
}

std::int32_t RandomByWeight::RandomHitState() { return ChooseStored({50.0f, 15.0f, 15.0f, 20.0f}); }

std::int32_t RandomByWeight::RandomWheel() {
  // Sums to 100.3, not 100: the chances are weight / 100.3.
  return ChooseStored({0.3f, 2.0f, 10.0f, 0.9f, 5.0f, 0.6f, 13.0f, 12.4f, 30.4f, 25.7f});
}

std::int32_t RandomByWeight::ChooseStored(std::vector<float> weights) {
  arrayOfRandom = std::move(weights);
  return Choose(arrayOfRandom);
}

std::int32_t RandomByWeight::Choose(const std::vector<float>& probs) {
  float total = 0.0f;
  for (float w : probs) total += w;

  // Drawn even for no weights, so the shared sequence advances the same way.
  float r = total * veld::random().value();
  for (std::size_t i = 0; i < probs.size(); ++i) {
    // Strictly less: a draw on a cut point belongs to the later outcome.
    if (r < probs[i]) return static_cast<std::int32_t>(i);
    r -= probs[i];
  }
  // A draw of exactly 1 (or rounding past the end) lands on the last index.
  return static_cast<std::int32_t>(probs.size()) - 1;
}
