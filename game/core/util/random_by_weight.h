#pragma once
// Weighted pick of an index, drawn from the runtime's shared random source.
// The opponent's decisions, critical hits and the prize wheel all draw here.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

class RandomByWeight : public veld::Component {
  VELD_TYPE("RandomByWeight")

 public:
  // Set in the scene only; the game never reads it.
  std::int32_t randomObjectIndex = 0;
  // Sample weights kept for the scene; the game never reads them.
  std::vector<float> Example;
  // The weights of the last fixed-shape draw (replaced on every call).
  std::vector<float> arrayOfRandom;

  // Index 0..prob.size()-1 with chance weight / total; -1 for no weights.
  std::int32_t SpawnByWeight(const std::vector<float>& prob);
  // 0 with value1 percent, else 1.
  std::int32_t RandomTwoElement(float value1);
  // Three ascending cut points in percent give four outcomes, 0..3.
  std::int32_t RandomThreeElement(float value1, float value2, float value3);
  // Four ascending cut points in percent give five outcomes, 0..4.
  std::int32_t RandomFiveElement(float value1, float value2, float value3, float value4);
  // Hit reaction: 50 : 15 : 15 : 20.
  std::int32_t RandomHitState();
  // Prize wheel segment 0..9 from the built-in wheel table.
  std::int32_t RandomWheel();

 private:
  std::int32_t Choose(const std::vector<float>& probs);
  std::int32_t ChooseStored(std::vector<float> weights);
};
