#pragma once
// Browser build only: SQLite's files live in the worker's platform storage
// (the Origin Private File System through synchronous access handles, or
// memory where the browser has none). Call before the first database opens.
namespace quorbit::db {

void useBrowserStorage();

}  // namespace quorbit::db
