// Every export answer, called through the real router, has the shape
// exports_view_shapes.cpp declares: empty and with records.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

class ExportsContract : public testing::ViewContractTest {
 protected:
  ExportsContract() { call("session.setup", {{"password", "12345678"}}); }
};

TEST_F(ExportsContract, EveryViewAnswersItsDeclaredShape) {
  view("exports.page");
  call("tasks.create", {{"task", {{"title", "Pay rent"}, {"dueDate", "2030-01-15"}}}});
  view("exports.page");
  view("exports.sqlite");
  view("exports.csv", {{"key", "tasks"}});
  view("exports.calendarCount", {{"switches", {"tasks"}}});
  view("exports.calendar", {{"switches", {"tasks", "bills"}}});
  expectEveryViewCalled("exports.");
}

}  // namespace
}  // namespace quorbit
