#pragma once
// Bridge methods of the application frame ("shell.frame", "shell.today",
// the dashboard layout and sidebar order operations).
//
// A module joins the frame through its own bridge methods: being present at
// all (any method under its prefix shows its navigation entry), `<module>.counts`
// (an object of figures: the badges and data rules in shell_items.cpp name
// the keys they read) and `<module>.dashboard` (its Today card's data; the
// front end's card map draws it).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

void registerShell(Router& router, AppContext& context);

}  // namespace quorbit
