/*
 * Drives the loaded page from native code by running scripts in it and collecting their answers
 * into one JSON report. The first finished load schedules run, which performs its checks in
 * sequence on the main thread. The waits spin the GLib main loop until a callback changes a flag
 * or counter, so the window, the bridge and the file requests keep working meanwhile. The exit
 * code is written just before the window is destroyed; if the checks hang, a timer ends the
 * process with 1 instead.
 */
#include "host/desktop/self_test.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/errors.hpp"

namespace quorbit {

namespace {

using json = nlohmann::json;

// Has to exceed the waits inside the checks: 15 s for each of two page probes, 5 s for events and
// 0.5 s after the resize make 35.5 s at worst, before loading and the other calls.
constexpr unsigned kGiveUpSeconds = 60;
constexpr int kBenchCalls = 200;

// Waits for the page to show the version it got over the bridge, then checks
// the bridge directly, local storage, the content policy and the event path.
constexpr const char* kProbePage = R"js(
const deadline = Date.now() + 15000;
let shown = null;
while (Date.now() < deadline) {
  shown = document.querySelector('.app-version')?.textContent ?? null;
  if (shown) break;
  await new Promise((r) => setTimeout(r, 50));
}
const handler = window.webkit.messageHandlers.quorbit;
const answer = JSON.parse(await handler.postMessage(JSON.stringify({ id: 1, method: 'app.info', params: {} })));
const failure = JSON.parse(await handler.postMessage(JSON.stringify({ id: 2, method: 'no.suchMethod', params: {} })));
let storage = false;
try {
  localStorage.setItem('quorbit.selfTest', '1');
  storage = localStorage.getItem('quorbit.selfTest') === '1';
  localStorage.removeItem('quorbit.selfTest');
} catch (e) {}
let evalBlocked = false;
try { (0, eval)('1'); } catch (e) { evalBlocked = true; }
return JSON.stringify({
  path: location.pathname,
  title: document.title,
  heading: document.querySelector('h1')?.textContent ?? null,
  shown, answer, failure, storage, evalBlocked,
  hasEventHook: typeof window.__quorbitEvent === 'function',
});
)js";

// Wraps the page's event hook to record what the core pushes.
constexpr const char* kRecordEvents = R"js(
window.__selfTestEvents = [];
const deliver = window.__quorbitEvent;
window.__quorbitEvent = (e) => { window.__selfTestEvents.push(e); deliver?.(e); };
return 'ok';
)js";

constexpr const char* kReadEvents = R"js(
const deadline = Date.now() + 5000;
while (window.__selfTestEvents.length === 0 && Date.now() < deadline) await new Promise((r) => setTimeout(r, 20));
return JSON.stringify(window.__selfTestEvents);
)js";

// Awaits each call before the next, so the quotient is the time of one round trip. The text is a
// printf format: a percent sign added to the script must be doubled.
constexpr const char* kTimeCalls = R"js(
const handler = window.webkit.messageHandlers.quorbit;
const n = %d;
const t0 = performance.now();
for (let i = 0; i < n; i++) await handler.postMessage(JSON.stringify({ id: i, method: 'app.info', params: {} }));
return String((performance.now() - t0) / n);
)js";

// Saves a text and a Blob, then opens a file, through the window's file requests.
constexpr const char* kFileRequests = R"js(
const files = window.webkit.messageHandlers.quorbitFiles;
const ask = async (request) => JSON.parse(await files.postMessage(JSON.stringify(request)));
const text = await ask({ op: 'save', name: 'backup.json', type: 'application/json', text: '{"title":"Café"}' });
const blob = await ask({ op: 'save', name: 'invoice.pdf', type: 'application/pdf', base64: btoa('%PDF-1.4') });
const opened = await ask({ op: 'open', accept: '.json,application/json' });
const refused = await ask({ op: 'save', name: 'backup.json', type: 'application/json', text: '{}' });
return JSON.stringify({ text, blob, opened, refused });
)js";

std::string contentOf(const std::filesystem::path& path) {
  gchar* text = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &text, &length, nullptr)) return {};
  std::string out(text, length);
  g_free(text);
  return out;
}

gboolean giveUp(gpointer) {
  std::cout << json{{"error", "the self-test did not finish in time"}}.dump() << std::endl;
  // Leaves without unwinding, as the timer may fire inside a nested loop of evaluate or
  // waitForLoad. std::_Exit need not flush streams, so the line above ends in std::endl.
  std::_Exit(1);
}

}  // namespace

SelfTest::SelfTest(GtkWindow* window, WebKitWebView* view, std::optional<std::filesystem::path> screenshot,
                   std::function<void()> publishProbeEvent, int* exitCode)
    : window_(window),
      view_(view),
      screenshot_(std::move(screenshot)),
      publishProbeEvent_(std::move(publishProbeEvent)),
      exitCode_(exitCode) {
  g_signal_connect(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
  // Armed at construction, so a page that never finishes its first load is covered too.
  g_timeout_add_seconds(kGiveUpSeconds, giveUp, nullptr);
}

void SelfTest::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto* self = static_cast<SelfTest*>(data);
  if (event != WEBKIT_LOAD_FINISHED) return;
  ++self->loads_;
  if (!self->started_) {
    self->started_ = true;
    // Deferred to the main loop because run spins nested loops, which would otherwise happen
    // inside WebKit's load signal.
    g_idle_add(start, self);
  }
}

// Has to be called before run starts, which skips the file checks while dialogs_ is null. Both
// references are kept as pointers, so the objects must outlive the test.
void SelfTest::checkFiles(FileDialogs& dialogs, FileInbox& inbox, std::filesystem::path scratch) {
  dialogs_ = &dialogs;
  inbox_ = &inbox;
  scratch_ = std::move(scratch);
}

json SelfTest::probeFiles() {
  // Each dialog in turn "chooses": the backup's name, the PDF's name, the
  // backup again to open, then a folder that does not exist.
  int asked = 0;
  dialogs_->answerWith([this, &asked](GtkFileChooserAction action, const std::string& name) {
    const std::string file = action == GTK_FILE_CHOOSER_ACTION_OPEN ? "backup.json" : name;
    return ++asked < 4 ? scratch_ / file : scratch_ / "no such folder" / file;
  });
  const std::string answer = evaluate(kFileRequests);
  json probe = json::parse(answer, nullptr, false);
  // The callback refers to the local asked, so it must be gone before this function returns.
  dialogs_->answerWith(nullptr);
  if (!probe.is_object() || !probe.contains("opened")) return {{"scriptError", "unreadable file probe: " + answer}};
  probe["written"] = {{"backup.json", contentOf(scratch_ / "backup.json")},
                      {"invoice.pdf", contentOf(scratch_ / "invoice.pdf")}};
  try {
    const std::optional<ChosenFile> taken = inbox_->take(probe["opened"].value("id", ""), 1000);
    probe["taken"] = taken ? json(taken->bytes) : json(nullptr);
  } catch (const UserError& e) {
    probe["taken"] = {{"error", e.what()}};
  }
  return probe;
}

gboolean SelfTest::start(gpointer data) {
  static_cast<SelfTest*>(data)->run();
  return G_SOURCE_REMOVE;
}

// Runs the script as the body of an async function, hence its await and return, and blocks until
// the promise settles. Outcome can live on the stack because the loop below does not end before
// the callback has written to it. A thrown error comes back as JSON text with scriptError, so a
// caller that parses the result sees the failure.
std::string SelfTest::evaluate(const char* body) {
  struct Outcome {
    bool done = false;
    std::string value;
  } outcome;
  webkit_web_view_call_async_javascript_function(
      view_, body, -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        auto* out = static_cast<Outcome*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
        if (value) {
          gchar* text = jsc_value_to_string(value);
          out->value = text;
          g_free(text);
          g_object_unref(value);
        } else {
          out->value = json{{"scriptError", error ? error->message : "unknown"}}.dump();
          g_clear_error(&error);
        }
        out->done = true;
      },
      &outcome);
  while (!outcome.done) g_main_context_iteration(nullptr, TRUE);
  return outcome.value;
}

void SelfTest::waitMs(unsigned ms) {
  bool done = false;
  g_timeout_add(
      ms,
      [](gpointer flag) {
        *static_cast<bool*>(flag) = true;
        // A second firing would write to done after this function has returned.
        return G_SOURCE_REMOVE;
      },
      &done);
  while (!done) g_main_context_iteration(nullptr, TRUE);
}

void SelfTest::waitForLoad() {
  // Finished loads are reported from the main loop, so one started just before this call cannot
  // have been counted yet.
  const int before = loads_;
  while (loads_ == before) g_main_context_iteration(nullptr, TRUE);
}

json SelfTest::windowSize() {
  int width = 0, height = 0;
  gtk_window_get_size(window_, &width, &height);
  return {{"width", width}, {"height", height}};
}

json SelfTest::probePage() {
  json probe = json::parse(evaluate(kProbePage), nullptr, false);
  return probe.is_discarded() ? json{{"scriptError", "unreadable probe result"}} : probe;
}

// Needs screenshot_ to hold a path, which run checks. A failed snapshot writes no file but still
// sets done, or the wait would not end.
void SelfTest::saveScreenshot() {
  struct Outcome {
    bool done = false;
  } outcome;
  struct Request {
    Outcome* outcome;
    std::string path;
  } request{&outcome, screenshot_->string()};
  webkit_web_view_get_snapshot(
      view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        auto* req = static_cast<Request*>(data);
        if (cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
          cairo_surface_write_to_png(surface, req->path.c_str());
          cairo_surface_destroy(surface);
        }
        req->outcome->done = true;
      },
      &request);
  while (!outcome.done) g_main_context_iteration(nullptr, TRUE);
}

void SelfTest::run() {
  json report;
  report["window"] = windowSize();
  report["title"] = gtk_window_get_title(window_);
  report["start"] = probePage();
  if (screenshot_) saveScreenshot();

  if (dialogs_) report["files"] = probeFiles();

  // The recorder must be in place before the event is published; evaluate returns once it is. It
  // lives in the page's window object, so the later load of the settings route discards it.
  evaluate(kRecordEvents);
  publishProbeEvent_();
  report["events"] = json::parse(evaluate(kReadEvents), nullptr, false);

  // Asks for less than the minimum size, so the size read half a second later shows where
  // shrinking stopped.
  gtk_window_resize(window_, 100, 100);
  waitMs(500);
  report["shrunk"] = windowSize();
  gtk_window_resize(window_, 1280, 840);

  webkit_web_view_load_uri(view_, "quorbit://app/settings");
  waitForLoad();
  report["reload"] = probePage();

  char timing[512];
  // With 200 filled in, the script stays well below the 511 characters that fit; a longer one
  // would be cut off.
  std::snprintf(timing, sizeof timing, kTimeCalls, kBenchCalls);
  report["rpcRoundtripMs"] = std::atof(evaluate(timing).c_str());

  std::cout << report.dump() << std::endl;
  *exitCode_ = 0;
  gtk_widget_destroy(GTK_WIDGET(window_));
}

}  // namespace quorbit
