#pragma once
// Answer shapes many operations share, declared once so every screen reads
// them under one TypeScript name.
#include "core/views/shape.hpp"

namespace quorbit::views {

// {notice}: the sentence a screen shows once an operation is done.
inline Shape notice() { return object({{"notice", text()}}).named("Notice"); }

// {id, notice}: an operation that made or saved one thing.
inline Shape idNotice() { return object({{"id", text()}, {"notice", text()}}).named("IdNotice"); }

// {id, to}: an operation that made something, and the address that opens it.
inline Shape opened() { return object({{"id", text()}, {"to", text()}}).named("Opened"); }

// {notice, removed}: a deletion; `removed` goes back untouched to the
// operation that restores it.
inline Shape removedNotice(Shape payload) { return object({{"notice", text()}, {"removed", std::move(payload)}}); }

// {title, text, confirm}: the question a confirmation dialog asks, and its button.
inline Shape confirmation() {
  return object({{"title", text()}, {"text", text()}, {"confirm", text()}}).named("Confirmation");
}

// {ok: true}: an operation with nothing to tell.
inline Shape done() { return object({{"ok", literal(true)}}).named("Done"); }

}  // namespace quorbit::views
