/*
 * Offers loading and undoing over the router and remembers in memory what each load did. A load
 * answers with a handle, and undo trades that handle for the record undoSample needs. Both
 * handlers and the status listener share one SampleLoads, which is emptied of records whenever the
 * session leaves the unlocked state.
 */
#include "shell/sample/sample_rpc.hpp"

#include <map>
#include <memory>

#include "app/params.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/views/answers.hpp"
#include "shell/sample/sample_loader.hpp"

namespace quorbit {
namespace {

constexpr const char* kSampleLoadFailed = "Could not load sample data.";
constexpr const char* kSampleUndoFailed = "Could not undo.";

// The loads that can still be undone, by their handle. Memory only: a lock
// drops them with the key.
struct SampleLoads {
  std::map<std::string, sample::SampleRecord> undoable;
  bool loading = false;
};

// A failure meant for the user keeps its sentence; any other gets `fallback`.
template <class Work>
auto withSampleSentence(const char* fallback, Work work) {
  try {
    return work();
  } catch (const UserError&) {
    throw;
  } catch (const std::exception&) {
    throw UserError(fallback);
  }
}

}  // namespace

void registerSample(Router& router, AppContext& context) {
  auto& session = context.session;
  const backup::Collections& collections = context.collections;
  // Shared ownership keeps the state alive for the three lambdas after this function returns.
  auto loads = std::make_shared<SampleLoads>();
  session.onStatusChange([loads](session::Status status) {
    if (status != session::Status::unlocked) loads->undoable.clear();
  });

  router.add("sample.load", [&session, &collections, loads](const json&) {
    session.requireUnlocked();
    if (loads->loading) throw UserError("Sample data is already loading.");
    loads->loading = true;
    // Clears the flag on every way out, so a failed load can be tried again. It is set up after
    // the check above, so a refused second call does not clear the flag of the running one.
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{loads->loading};
    // Read once up front, so the whole load works from the same day and time.
    const sample::LoadMoment moment{session.formatter().todayIso(), session.settings().weekStartsOn,
                                    session.clock().nowMs()};
    sample::SampleLoad load = withSampleSentence(
        kSampleLoadFailed, [&] { return sample::loadSample(collections, session.database(), moment); });
    const std::string handle = stores::newId();
    // Reached only when the load succeeded, so a handle always stands for committed data.
    loads->undoable.emplace(handle, std::move(load.record));
    return json{{"notice", load.summary}, {"undo", handle}};
  });

  router.add("sample.undo", [&session, &collections, loads](const json& params) {
    session.requireUnlocked();
    const std::string handle = Params(params).id("undo", kSampleUndoFailed);
    auto found = loads->undoable.find(handle);
    // A handle already used or dropped by a lock ends here too, with the same sentence.
    if (found == loads->undoable.end()) throw UserError(kSampleUndoFailed);
    withSampleSentence(kSampleUndoFailed, [&] {
      sample::undoSample(collections, session.database(), found->second);
      return 0;
    });
    // Erased only after the undo went through; if it throws, the handle stays usable for another
    // try.
    loads->undoable.erase(found);
    return json{{"notice", "Sample data removed"}};
  });

  using namespace views;
  router.declare(Answers{{"sample.load", object({{"notice", text()}, {"undo", text()}}).named("SampleLoaded")},
                         {"sample.undo", notice()}});
}

}  // namespace quorbit
