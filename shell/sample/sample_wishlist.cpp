// Four wishes: two being saved for (one added 60 days ago), one plain and one
// bought 20 days ago.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// Amounts are in cents and dates count back from today, so the wishes keep their ages whenever the
// sample is loaded.
void addWishlistSample(SampleDraft& draft) {
  // 45000 of 120000 cents saved is 37.5 percent, and after 60 days the wish has some history
  // behind it.
  draft.add("wishItems", {{"name", "Road bike"},
                          {"priceCents", 120000},
                          {"priority", "high"},
                          {"category", "Sport"},
                          {"saving", true},
                          {"savedCents", 45000},
                          {"addedOn", draft.day(-60)}});
  // A newer goal at an earlier stage: 10000 of 45000 cents, about 22 percent.
  draft.add("wishItems", {{"name", "Espresso machine"},
                          {"priceCents", 45000},
                          {"priority", "medium"},
                          {"category", "Kitchen"},
                          {"saving", true},
                          {"savedCents", 10000},
                          {"addedOn", draft.day(-12)}});
  // Leaves out the saving fields and the category, so the sample also has a wish with only the
  // basics.
  draft.add("wishItems", {{"name", "Noise-cancelling headphones"},
                          {"priceCents", 29900},
                          {"priority", "low"},
                          {"addedOn", draft.day(-3)}});
  // Added 75 days ago and bought 20 days ago, 55 days later. The price paid is stored beside the
  // listed one and is 2100 cents lower.
  draft.add("wishItems", {{"name", "Standing desk"},
                          {"priceCents", 55000},
                          {"priority", "high"},
                          {"category", "Home office"},
                          {"addedOn", draft.day(-75)},
                          {"status", "bought"},
                          {"boughtOn", draft.day(-20)},
                          {"paidCents", 52900},
                          {"store", "Furniture store"}});
}

}  // namespace

SampleStep wishlistSample() { return {"wishlist", addWishlistSample}; }

}  // namespace quorbit::sample
