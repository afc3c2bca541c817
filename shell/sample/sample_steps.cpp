/*
 * Builds the ordered list of sample steps and runs it over a draft. The include list is expanded
 * twice with different meanings of SAMPLE_STEP, so a module listed there is both declared and
 * called.
 */
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {

// First expansion: declares each module's factory function, which its own source file must define
// or linking fails.
#define SAMPLE_STEP(module) SampleStep module##Sample();
#include "shell/sample/sample_step_list.inc"
#undef SAMPLE_STEP

// The vector is built on the first call and shared afterwards; its order is that of the include
// list, which generateSample follows.
const std::vector<SampleStep>& sampleSteps() {
#define SAMPLE_STEP(module) module##Sample(),
  static const std::vector<SampleStep> steps = {
#include "shell/sample/sample_step_list.inc"
  };
#undef SAMPLE_STEP
  return steps;
}

SampleDraft generateSample(SampleInputs inputs) {
  SampleDraft draft(std::move(inputs));
  for (const SampleStep& step : sampleSteps()) step.add(draft);
  return draft;
}

}  // namespace quorbit::sample
