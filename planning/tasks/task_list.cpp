#include "planning/tasks/task_list.hpp"

namespace quorbit::tasks {
namespace {

bool isHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (char c : text.substr(1))
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

const stores::Schema<TaskList>& listSchema() {
  using namespace stores::fields;
  static const stores::Schema<TaskList> schema{"list", &TaskList::id, {
      text("name", &TaskList::name).trim().required("Give the list a name."),
      text("color", &TaskList::color).defaultValue("#0A84FF").format(isHexColor),
      number("order", &TaskList::order),
      timestamp("createdAt", &TaskList::createdAt),
      timestamp("updatedAt", &TaskList::updatedAt),
  }};
  return schema;
}

}  // namespace quorbit::tasks
