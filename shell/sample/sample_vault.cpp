// Four vault documents; the washing-machine warranty is the one the sample
// appliance links to.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Places the dates relative to today so that the documents stand at different distances from
// expiry, some within their remindDays and one far outside.
void addVaultSample(SampleDraft& draft) {
  // Issued 115 months ago and expiring in 5, a term of 120 months or ten years. Expiry is roughly
  // 150 days away, less than the 180 remind days.
  draft.add("vaultItems", {{"kind", "id"},
                           {"title", "Passport"},
                           {"number", "NX0000000"},
                           {"issuer", "Municipality"},
                           {"issueDate", draft.month(-115)},
                           {"expiryDate", draft.month(5)},
                           {"remindDays", 180}});
  // The same ten-year term, 30 months used and 90 left, so its expiry is far beyond the 180 remind
  // days.
  draft.add("vaultItems", {{"kind", "id"},
                           {"title", "ID card"},
                           {"issuer", "Municipality"},
                           {"issueDate", draft.month(-30)},
                           {"expiryDate", draft.month(90)},
                           {"remindDays", 180}});
  // Expires in 20 days with 30 remind days, so it is already within that span when the sample is
  // loaded. It carries no issue date.
  draft.add("vaultItems", {{"kind", "insurance"},
                           {"title", "Home contents insurance"},
                           {"issuer", "Example Insurance Co."},
                           {"expiryDate", draft.day(20)},
                           {"remindDays", 30}});
  // A 24-month term with one month left, close to the edge of its 30 remind days.
  draft.add("vaultItems", {{"kind", "warranty"},
                           {"title", "Washing machine warranty"},
                           {"issuer", "Appliance store"},
                           {"issueDate", draft.month(-23)},
                           {"expiryDate", draft.month(1)},
                           {"remindDays", 30}});
}

}  // namespace

SampleStep vaultSample() { return {"vault", addVaultSample}; }

}  // namespace quorbit::sample
