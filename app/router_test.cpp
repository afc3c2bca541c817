/*
 * Checks how a router turns requests into JSON answers, through handle() for parsed requests and
 * through handleText() and handleTextAsync() for raw text. Several tests start from one shared set
 * of handlers that echo their params or throw a chosen exception, then compare the answer: the
 * caller's id with either a result or an error object. Handlers that capture locals by reference
 * record whether they ran, which shows that a refused request stopped before its handler.
 */
#include "app/router.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/errors.hpp"

namespace quorbit {
namespace {

Router routerWithFailures() {
  Router router;
  router.add("echo.params", [](const json& params) { return params; });
  router.add("fail.user", [](const json&) -> json { throw UserError("That task no longer exists."); });
  // The second argument comes back as `field`; without it, as in fail.user, the expected error has
  // no such key at all.
  router.add("fail.field", [](const json&) -> json { throw UserError("Give the task a title.", "title"); });
  router.add("fail.kind", [](const json&) -> json {
    // The third argument replaces the name "UserError" in the answer and the fourth becomes
    // `kind`. The empty field in between leaves no `field` key.
    throw UserError("The sync server could not be reached.", {}, "SyncError", "network");
  });
  router.add("fail.password", [](const json&) -> json { throw WrongPasswordError(); });
  router.add("fail.internal", [](const json&) -> json {
    // The text carries a path and a database detail on purpose: the expected answer is only
    // "Something went wrong.", so what() must not reach the caller.
    throw std::runtime_error("sqlite3_step: disk I/O error at /home/me/secret.sqlite");
  });
  // An int does not derive from std::exception, so only a catch-all handler turns this into an
  // answer.
  router.add("fail.nonstd", [](const json&) -> json { throw 42; });
  return router;
}

struct ErrorCase {
  const char* method;
  // The error object alone; the loop wraps it with the id before comparing.
  json expected;
};

TEST(Router, MapsFailuresToTheirErrorObjects) {
  const Router router = routerWithFailures();
  const ErrorCase cases[] = {
      {"fail.user", {{"name", "UserError"}, {"message", "That task no longer exists."}}},
      {"fail.field", {{"name", "UserError"}, {"message", "Give the task a title."}, {"field", "title"}}},
      {"fail.kind", {{"name", "SyncError"}, {"message", "The sync server could not be reached."}, {"kind", "network"}}},
      {"fail.password", {{"name", "WrongPasswordError"}, {"message", "That password is not correct."}}},
      {"fail.internal", {{"name", "Error"}, {"message", "Something went wrong."}}},
      {"fail.nonstd", {{"name", "Error"}, {"message", "Something went wrong."}}},
  };
  for (const auto& c : cases) {
    json answer = router.handle({{"id", 3}, {"method", c.method}});
    // Whole objects are compared, so an unexpected extra key fails as well. The inner parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(answer, (json{{"id", 3}, {"error", c.expected}})) << c.method;
  }
}

TEST(Router, AnswersWithTheCallersIdAndResult) {
  const Router router = routerWithFailures();
  EXPECT_EQ(router.handle({{"id", 7}, {"method", "echo.params"}, {"params", {{"a", 1}}}}),
            (json{{"id", 7}, {"result", {{"a", 1}}}}));
  // The id keeps its type, here a string, and missing params reach the handler as an empty object.
  // An explicit null, below, is treated the same way.
  EXPECT_EQ(router.handle({{"id", "x"}, {"method", "echo.params"}}), (json{{"id", "x"}, {"result", json::object()}}));
  EXPECT_EQ(router.handle({{"id", 1}, {"method", "echo.params"}, {"params", nullptr}})["result"], json::object());
}

TEST(Router, RefusesMalformedRequestsWithoutThrowing) {
  const Router router = routerWithFailures();
  // Not an object, no method, and a method that is not a string.
  const json requests[] = {json::array(), json{{"id", 1}}, json{{"id", 1}, {"method", 5}}};
  for (const auto& request : requests) {
    json answer = router.handle(request);
    EXPECT_EQ(answer["error"]["name"], "BadRequest") << request;
  }
  // A well-formed call to an unregistered name gets its own error name, distinct from a malformed
  // request.
  EXPECT_EQ(router.handle({{"id", 2}, {"method", "nope.nothing"}})["error"]["name"], "UnknownMethod");

  // Text that cannot be parsed yields no id to give back, so the answer is expected to carry null.
  json fromText = json::parse(router.handleText("{not json"));
  EXPECT_EQ(fromText["id"], nullptr);
  EXPECT_EQ(fromText["error"]["name"], "BadRequest");
}

TEST(Router, AnswersCallsSentTogetherInTheirOrder) {
  Router router = routerWithFailures();
  std::vector<std::string> ran;
  router.add("note.first", [&](const json&) {
    ran.push_back("first");
    return json(1);
  });
  router.add("note.second", [&](const json&) {
    ran.push_back("second");
    return json(2);
  });
  // This handler answers at once, yet is still refused in a batch: what counts is being registered
  // with addAsync, not how long it takes.
  router.addAsync("later.answer", [](const json&, Router::Answer answer) { answer([] { return json(3); }); });
  const json answers = json::parse(router.handleText(
      R"([{"id":1,"method":"note.first"},{"id":2,"method":"fail.user"},{"id":3,"method":"later.answer"},)"
      R"({"id":4,"method":"note.second"}])"));
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  // Stops the test here on a wrong size, since indexing a const array past its end is undefined.
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], (json{{"id", 1}, {"result", 1}}));
  EXPECT_EQ(answers[1]["error"]["message"], "That task no longer exists.");
  EXPECT_EQ(answers[2]["error"]["name"], "BadRequest") << "an operation that answers later is sent on its own";
  EXPECT_EQ(answers[3], (json{{"id", 4}, {"result", 2}}));

  json tooMany = json::array();
  // `<=` builds one call more than the limit: ids 0 to kMaxCallsTogether. The refusal is a single
  // error object, not an array of answers.
  for (std::size_t i = 0; i <= kMaxCallsTogether; ++i) tooMany.push_back({{"id", i}, {"method", "note.first"}});
  EXPECT_EQ(json::parse(router.handleText(tooMany.dump()))["error"]["name"], "BadRequest");
  EXPECT_EQ(json::parse(router.handleText("[]"))["error"]["name"], "BadRequest");
  EXPECT_EQ(ran.size(), 2u) << "a refused request runs none of its calls";
}

TEST(Router, RefusesDeeplyNestedCallsWithASentence) {
  Router router = routerWithFailures();
  bool startedLater = false;
  router.addAsync("later.params", [&](const json& params, Router::Answer answer) {
    startedLater = true;
    answer([params] { return params; });
  });
  const std::string deep(200000, '[');
  const std::string closed = deep + std::string(200000, ']');
  // The first and last bodies are never closed, yet must be refused for depth and not as broken
  // JSON. The middle two are complete JSON, so depth is the only ground for refusing them, once
  // for each kind of handler.
  const std::string bodies[] = {
      R"({"id":1,"method":"echo.params","params":)" + deep,
      R"({"id":1,"method":"echo.params","params":{"a":)" + closed + "}}",
      R"({"id":1,"method":"later.params","params":{"a":)" + closed + "}}",
      deep,
  };
  const json refused = {{"name", "BadRequest"}, {"message", "The request is nested too deeply."}};
  for (const auto& body : bodies) {
    EXPECT_EQ(json::parse(router.handleText(body))["error"], refused);
    std::string replied;
    router.handleTextAsync(body, [&](std::string text) { replied = std::move(text); });
    // Read right after the call, so the refusal has to arrive before handleTextAsync returns.
    ASSERT_FALSE(replied.empty());
    EXPECT_EQ(json::parse(replied)["error"], refused);
  }
  EXPECT_FALSE(startedLater) << "a refused call never reaches its handler";
  const std::string shallow = std::string(10, '[') + std::string(10, ']');
  EXPECT_EQ(
      json::parse(router.handleText(R"({"id":1,"method":"echo.params","params":{"a":)" + shallow + "}}"))["result"]["a"]
          .dump(),
      shallow);
}

TEST(Router, KeepsTheAnswerValidJsonWhenAHandlerReturnsBrokenUtf8) {
  Router router;
  // 0xC3 opens a two-byte UTF-8 sequence that the string then cuts off. The answer carries U+FFFD
  // (EF BF BD) in its place, where a strict dump would throw.
  router.add("echo.bytes", [](const json&) { return json(std::string("caf\xC3", 4)); });
  json answer = json::parse(router.handleText(R"({"id":1,"method":"echo.bytes"})"));
  EXPECT_EQ(answer["result"], "caf\xEF\xBF\xBD");
}

TEST(Router, RefusesADuplicateMethod) {
  Router router;
  router.add("app.info", [](const json&) { return json(); });
  EXPECT_THROW(router.add("app.info", [](const json&) { return json(); }), std::logic_error);
}

TEST(Router, WithChecksOnAnAnswerThatStraysFromItsShapeIsAnError) {
  Router router;
  router.add("echo.params", [](const json& params) { return params; });
  // The echo handler lets each request choose its own answer, so one declared shape serves both
  // the stray and the matching case.
  router.declare({{"echo.params", views::object({{"title", views::text()}})}});
  const json stray = {{"id", 1}, {"method", "echo.params"}, {"params", {{"name", "x"}}}};
  // Until checkAnswers() is called, a declared shape does not affect the answer.
  EXPECT_EQ(router.handle(stray)["result"], (json{{"name", "x"}}));

  router.checkAnswers();
  EXPECT_EQ(router.handle(stray)["error"],
            (json{{"name", "ContractError"},
                  {"message",
                   "The answer of echo.params does not match its declared shape: answer: missing key \"title\""}}));
  EXPECT_EQ(router.handle({{"id", 1}, {"method", "echo.params"}, {"params", {{"title", "x"}}}})["result"]["title"],
            "x");
  EXPECT_THROW(router.declare({{"echo.params", views::text()}}), std::logic_error);
}

}  // namespace
}  // namespace quorbit
