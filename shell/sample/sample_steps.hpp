#pragma once
// The ordered list of sample steps, one per module, each in a file of its
// own (sample_tasks.cpp, sample_bills.cpp, ...). A step adds its records to
// the draft; its undo hook, when it has one, keeps or moves what plainly
// removing every added id would take from the user.
#include <string_view>
#include <vector>

#include "shell/sample/sample_draft.hpp"
#include "shell/sample/sample_record.hpp"

namespace quorbit::sample {

struct SampleStep {
  std::string_view name;
  void (*add)(SampleDraft& draft) = nullptr;
  void (*undo)(UndoDraft& undo) = nullptr;
};

// In loading order: later steps link to records of earlier ones.
const std::vector<SampleStep>& sampleSteps();

// Runs every step over the inputs.
SampleDraft generateSample(SampleInputs inputs);

}  // namespace quorbit::sample
