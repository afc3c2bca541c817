/*
 * Describes how a list record's fields are checked and given defaults: a name is trimmed and must
 * not be empty, and a colour must be a hex colour.
 */
#include "planning/tasks/task_list.hpp"

#include "core/text/formats.hpp"

namespace quorbit::tasks {

const stores::Schema<TaskList>& listSchema() {
  using namespace stores::fields;
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const stores::Schema<TaskList> schema{
      "list",
      &TaskList::id,
      {
          text("name", &TaskList::name).trim().required("Give the list a name."),
          text("color", &TaskList::color).defaultValue("#0A84FF").format(texts::isHexColor),
          number("order", &TaskList::order),
          timestamp("createdAt", &TaskList::createdAt),
          timestamp("updatedAt", &TaskList::updatedAt),
      }};
  return schema;
}

}  // namespace quorbit::tasks
