#pragma once
// The shapes of the answers the app itself gives (app.info, session.*,
// settings.*, format.*); see core/views/shape.hpp.
#include "core/views/shape.hpp"

namespace quorbit {

const views::Answers& appViewShapes();

// {status, error?}: the state a session method leaves the session in.
views::Shape sessionStateShape();

}  // namespace quorbit
