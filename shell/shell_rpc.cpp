#include "shell/shell_rpc.hpp"

#include <map>
#include <set>

#include "app/params.hpp"
#include "app/session_runtime.hpp"
#include "core/errors.hpp"
#include "shell/dashboard_rules.hpp"
#include "shell/ordered_list.hpp"
#include "shell/shell_items.hpp"
#include "shell/shell_pages.hpp"
#include "shell/shell_view_shapes.hpp"

namespace quorbit {
namespace {

// Module facts read from the router, once per bridge call: each module's
// counts are asked at most once however many badges read them.
class RouterFacts final : public shell::ModuleFacts {
 public:
  explicit RouterFacts(const Router& router) : router_(router) {
    for (const auto& method : router.methods()) prefixes_.insert(method.substr(0, method.find('.')));
  }
  bool present(std::string_view module) const override { return prefixes_.contains(std::string(module)); }
  std::optional<int> figure(std::string_view module, std::string_view key) const override {
    const json& counts = countsOf(std::string(module));
    auto found = counts.find(key);
    if (found == counts.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
  }

 private:
  const json& countsOf(const std::string& module) const {
    auto cached = counts_.find(module);
    if (cached != counts_.end()) return cached->second;
    json counts = json::object();
    const std::string method = module + ".counts";
    if (router_.has(method)) {
      // A module whose store failed shows no badge; the rest of the frame stands.
      const json answer = router_.handle({{"id", 0}, {"method", method}, {"params", json::object()}});
      if (answer.contains("result") && answer["result"].is_object()) counts = answer["result"];
    }
    return counts_.emplace(module, std::move(counts)).first->second;
  }

  const Router& router_;
  std::set<std::string> prefixes_;
  mutable std::map<std::string, json, std::less<>> counts_;
};

SettingsStore& settingsStoreOf(const session::Session& session) {
  if (auto* store = session.settingsStore()) return *store;
  throw UserError("Quorbit could not open its local database.");
}

const shell::DashboardSection& sectionParam(const json& params) {
  const auto* section = shell::findSection(Params(params).optionalText("id"));
  if (!section) throw UserError("That widget does not exist.", "id");
  return *section;
}

void registerFrame(Router& router, AppContext& context) {
  auto& session = context.session;
  const Router& routes = router;
  router.add("shell.frame", [&session, &routes](const json&) {
    session.requireUnlocked();
    json frame = shell::framePage(session.settings(), RouterFacts(routes));
    // End-to-end runs get a page that fails on purpose, to show the guard.
    frame["testPages"] = routes.has("test.emit");
    return frame;
  });
  router.add("shell.today", [&session, &routes](const json&) {
    session.requireUnlocked();
    return shell::todayPage(session.formatter(), RouterFacts(routes));
  });
  // The page regained focus: a new day shows at once rather than at the next check.
  router.add("shell.checkToday", [&context](const json&) {
    context.runtime.checkToday();
    return json{{"today", context.session.formatter().todayIso()}};
  });
}

void registerLayout(Router& router, session::Session& session, const auto& saveLayout) {
  const Router& routes = router;
  // ---- dashboard layout ----
  router.add("shell.layout", [&session, &routes](const json&) {
    session.requireUnlocked();
    return shell::layoutEditor(session.settings(), RouterFacts(routes));
  });
  router.add("shell.hideSection", [&session, saveLayout](const json& params) {
    session.requireUnlocked();
    const auto& section = sectionParam(params);
    return saveLayout(shell::hideSection(session.settings().dashboard, section.id),
                      std::string(section.title) + " hidden");
  });
  router.add("shell.showSection", [&session, saveLayout](const json& params) {
    session.requireUnlocked();
    const auto& section = sectionParam(params);
    return saveLayout(shell::showSection(session.settings().dashboard, section.id),
                      std::string(section.title) + " shown");
  });
  // params: id and onto (the section whose place it takes).
  router.add("shell.moveSection", [&session, saveLayout](const json& params) {
    session.requireUnlocked();
    return saveLayout(shell::moveSection(session.settings().dashboard, Params(params).optionalText("id"),
                                         Params(params).optionalText("onto")),
                      "");
  });
  router.add("shell.resetLayout", [&session, saveLayout](const json&) {
    session.requireUnlocked();
    return saveLayout(defaultDashboardLayout(), "Dashboard layout reset");
  });
  // "Undo": writes back a layout an earlier answer returned.
  router.add("shell.setLayout", [&session, saveLayout](const json& params) {
    session.requireUnlocked();
    return saveLayout(normaliseDashboard(params.value("layout", json::object())), "");
  });
}

void registerNavOrder(Router& router, session::Session& session, const auto& saveNavOrder) {
  const Router& routes = router;
  // ---- sidebar order ----
  router.add("shell.navOrder", [&session, &routes](const json&) {
    session.requireUnlocked();
    return shell::navOrderEditor(session.settings(), RouterFacts(routes));
  });
  // params: id and either onto (a drag) or step (-1 up, +1 down, over the
  // entries this build shows).
  router.add("shell.moveNavItem", [&session, &routes, saveNavOrder](const json& params) {
    session.requireUnlocked();
    const Params p(params);
    const std::string id = p.optionalText("id");
    std::string onto = p.optionalText("onto");
    const auto& order = session.settings().navOrder;
    if (auto step = p.integer("step", -1000, 1000)) {
      RouterFacts facts(routes);
      std::vector<std::string> shown;
      for (const auto& item : order)
        if (shell::navItemInBuild(item, facts)) shown.push_back(item);
      // The neighbour among the shown entries is the one to trade places with.
      const auto moved = shell::moveByStep(shown, id, static_cast<int>(*step));
      if (moved == shown)
        return json{{"previous", order}, {"notice", ""}, {"editor", shell::navOrderEditor(session.settings(), facts)}};
      const auto at = std::find(moved.begin(), moved.end(), id) - moved.begin();
      onto = shown[static_cast<std::size_t>(at)];
    }
    return saveNavOrder(shell::moveOnto(order, id, onto), "");
  });
  router.add("shell.resetNavOrder", [&session, saveNavOrder](const json&) {
    session.requireUnlocked();
    return saveNavOrder(defaultNavOrder(), "Sidebar order reset");
  });
  router.add("shell.setNavOrder", [&session, saveNavOrder](const json& params) {
    session.requireUnlocked();
    return saveNavOrder(normaliseNavOrder(params.value("order", json::array())), "");
  });
}

}  // namespace

void registerShell(Router& router, AppContext& context) {
  auto& session = context.session;
  router.declare(shell::viewShapes());

  // Writes a new layout; answers the one it replaced, for "Undo", and the
  // editor as it now is, so the list changes with the notice rather than a
  // refetch later (a press on the next row would meet a moving list).
  const Router& routes = router;
  auto saveLayout = [&session, &routes](const DashboardLayout& layout, std::string notice) {
    const DashboardLayout previous = session.settings().dashboard;
    settingsStoreOf(session).update({{"dashboard", toJson(layout)}});
    return json{{"previous", toJson(previous)},
                {"notice", std::move(notice)},
                {"editor", shell::layoutEditor(session.settings(), RouterFacts(routes))}};
  };
  // The same for the sidebar order: the rows move with the answer.
  auto saveNavOrder = [&session, &routes](const std::vector<std::string>& order, std::string notice) {
    const std::vector<std::string> previous = session.settings().navOrder;
    settingsStoreOf(session).update({{"navOrder", order}});
    return json{{"previous", previous},
                {"notice", std::move(notice)},
                {"editor", shell::navOrderEditor(session.settings(), RouterFacts(routes))}};
  };
  registerFrame(router, context);
  registerLayout(router, session, saveLayout);
  registerNavOrder(router, session, saveNavOrder);
}

}  // namespace quorbit
