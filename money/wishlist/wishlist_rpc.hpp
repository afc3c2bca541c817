#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// wishlist.*: the Wishlist page, the wish and bought dialogs, the card.
void registerWishlist(Router& router, AppContext& context);

}  // namespace quorbit
