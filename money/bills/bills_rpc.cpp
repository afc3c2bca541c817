/*
 * Binds the bills method names to the finance store: each handler reads its parameters, calls the
 * store or a page builder, and answers with JSON. Registration first adds the store to the
 * session, then hands it to four functions that add the handlers by subject. Views reach the store
 * through a callable that asks the session for a readable one, while changes go to the store
 * itself, which checks its own lock. Deleting and undoing answer with the former records, and the
 * matching restore methods take those records back.
 */
#include "money/bills/bills_rpc.hpp"

#include "core/text/counted.hpp"

#include "app/params.hpp"
#include "money/bills/bill_form.hpp"
#include "money/bills/bills_pages.hpp"
#include "money/bills/bills_view_shapes.hpp"

namespace quorbit {
namespace {

using bills::Bill;
using bills::Category;
using bills::FinanceStore;

constexpr const char* kNoBill = "That bill no longer exists.";
constexpr const char* kNoPayment = "That payment no longer exists.";
constexpr const char* kNoCategory = "That category no longer exists.";

// Uses the schema's form so that bills.restoreCategory can read the same list back with
// fromJsonList.
json billsJson(const std::vector<Bill>& list) {
  json out = json::array();
  for (const auto& bill : list) out.push_back(bills::billSchema().toJson(bill));
  return out;
}

constexpr const char* kBillsNotLoaded = "Couldn't load your bills.";

// Both readable and rows are callables, run anew at each request, so an answer reflects the store
// and formatter of that moment. Handlers copy them because they outlive this function; session is
// captured by reference and must outlive the router's handlers.
void registerBillsViews(Router& router, session::Session& session, const auto& readable, const auto& rows) {
  // ---- views ----
  // params: q, kind, category, showAll.
  router.add("bills.page", [=](const json& params) {
    const Params p(params);
    const bills::BillsQuery query{p.optionalText("q"), p.optionalText("kind"), p.optionalText("category"),
                                  p.flag("showAll")};
    return bills::billsPage(readable(), rows(), query);
  });
  router.add("bills.get",
             [=](const json& params) { return rows().row(readable().getBill(Params(params).id("id", kNoBill))); });
  router.add("bills.dashboard", [=](const json&) { return bills::billsCard(readable(), rows()); });
  router.add("bills.counts",
             [=, &session](const json&) { return bills::countsJson(readable(), session.formatter().todayIso()); });
  router.add("bills.history", [=, &session](const json& params) {
    // One reference serves both arguments, so the bill comes from the same store that its payments
    // are read from.
    const FinanceStore& current = readable();
    return bills::paymentHistory(current, session.formatter(), current.getBill(Params(params).id("id", kNoBill)));
  });
}

void registerBillEditor(Router& router, session::Session& session, session::StoreRef<FinanceStore> store,
                        const auto& readable) {
  // ---- the bill editor ----
  // params: billId (editing) or preset (form fields of a new bill).
  router.add("bills.editor", [=, &session](const json& params) {
    const Params p(params);
    const FinanceStore& current = readable();
    const std::string billId = p.optionalText("billId");
    // An empty billId means a new bill, passed on as null. Otherwise the pointer refers to the
    // store's own record, which holds because this handler changes nothing.
    const Bill* bill = billId.empty() ? nullptr : &current.getBill(billId);
    return bills::billEditor(current, session.formatter(), bill, p.object("preset"));
  });
  router.add("bills.checkForm", [=, &session](const json& params) {
    return bills::checkBillForm(Params(params).object("form"), readable(), session.formatter()).toJson();
  });
  router.add("bills.saveForm", [=, &session](const json& params) {
    const Params p(params);
    const std::string billId = p.optionalText("billId");
    // The form is checked again here, whatever bills.checkForm answered earlier, since the bills
    // may have changed in between. The store gets only the result of validInput, not the raw form.
    const auto check = bills::checkBillForm(p.object("form"), *store, session.formatter());
    const json& input = check.validInput();
    // A new bill is built as a whole record, while an edit passes the input as changes to merge
    // into the stored one. The empty or given billId decides both the call and the notice.
    const Bill bill =
        billId.empty() ? store->createBill(bills::billFromInput(input)) : store->updateBill(billId, input);
    return json{{"id", bill.id}, {"notice", bill.name + (billId.empty() ? " added" : " saved")}};
  });
  router.add("bills.setActive", [=](const json& params) {
    const Params p(params);
    const bool active = p.flag("active");
    // Sends a single key, so the merge leaves the rest alone; with the schedule unchanged, a paid
    // one-off bill stays paid.
    const Bill bill = store->updateBill(p.id("id", kNoBill), {{"active", active}});
    return json{{"notice", bill.name + (active ? " resumed" : " paused")}};
  });
  router.add("bills.deleteConfirmation", [=](const json& params) {
    return bills::deleteBillConfirmation(readable().getBill(Params(params).id("id", kNoBill)));
  });
  router.add("bills.delete", [=](const json& params) {
    // The answer carries the whole removed record, because bills.restore needs it and the store no
    // longer has it.
    const Bill removed = store->deleteBill(Params(params).id("id", kNoBill));
    return json{{"bill", bills::billSchema().toJson(removed)}, {"notice", removed.name + " deleted"}};
  });
  router.add("bills.restore", [=](const json& params) {
    store->restoreBill(bills::billSchema().fromJson(Params(params).object("bill")));
    return json{{"notice", "Bill restored"}};
  });
}

// These methods form a chain: markPaid answers with the paymentId that undoPayment takes, and
// undoPayment answers with the payment and bill that restorePayment takes.
void registerPayments(Router& router, session::Session& session, session::StoreRef<FinanceStore> store,
                      const auto& readable) {
  // ---- payments ----
  router.add("bills.payDialog", [=, &session](const json& params) {
    return bills::payDialog(readable().getBill(Params(params).id("id", kNoBill)), session.formatter());
  });
  // params: id, dueDate (the one the user saw), and from the pay dialog form {paidDate, amount}.
  router.add("bills.markPaid", [=, &session](const json& params) {
    const Params p(params);
    const std::string id = p.id("id", kNoBill);
    // Guards against paying twice. Two quick clicks on a monthly bill both send "2026-03-10"; the
    // first moves the bill to the next month, so the second no longer matches and is refused.
    const auto dueDate = p.maybeText("dueDate");
    // Without a form both stay empty, and the store falls back to the bill's own amount and to
    // today.
    std::optional<std::int64_t> amount;
    std::optional<std::string> paidDate;
    if (p.has("form")) {
      const auto input = bills::checkPayForm(p.object("form"), session.formatter()).validInput();
      amount = input.amountCents;
      paidDate = input.paidDate;
    }
    const auto& formatter = session.formatter();
    const auto paid = store->markPaid(id, formatter.todayIso(), amount, paidDate, dueDate);
    return json{{"paymentId", paid.payment.id}, {"notice", bills::paidNotice(paid.bill, formatter)}};
  });
  router.add("bills.undoPayment", [=](const json& params) {
    // The bill in this result is the record as it was before moving back, and it is null when only
    // the payment was removed.
    const auto undone = store->undoPayment(Params(params).id("paymentId", kNoPayment));
    return json{{"payment", bills::paymentSchema().toJson(undone.payment)},
                {"bill", undone.bill ? bills::billSchema().toJson(*undone.bill) : json(nullptr)},
                {"movedBack", undone.movedBack},
                {"notice", undone.movedBack ? "Marked as unpaid" : "Payment removed"}};
  });
  router.add("bills.restorePayment", [=](const json& params) {
    const Params p(params);
    std::optional<Bill> before;
    // undoPayment may have answered with a null bill, which is present but is no object. The has
    // test must come first: reading a missing key from a const json with [] is undefined
    // behaviour.
    if (p.has("bill") && !params["bill"].is_null()) before = bills::billSchema().fromJson(p.object("bill"));
    store->restorePayment(bills::paymentSchema().fromJson(p.object("payment")), before);
    return json{{"notice", "Payment restored"}};
  });
}

void registerCategories(Router& router, session::Session& session, session::StoreRef<FinanceStore> store,
                        const auto& readable) {
  // ---- categories ----
  router.add("bills.categoryEditor", [=, &session](const json& params) {
    const FinanceStore& current = readable();
    const std::string id = Params(params).optionalText("categoryId");
    return bills::categoryEditor(current, session.formatter(), id.empty() ? nullptr : &current.getCategory(id));
  });
  // params: categoryId ("" for a new one), form. Every field's refusal at once.
  router.add("bills.checkCategoryForm", [=, &session](const json& params) {
    const Params p(params);
    return bills::checkCategoryForm(p.object("form"), readable(), p.optionalText("categoryId"), session.formatter())
        .toJson();
  });
  router.add("bills.saveCategory", [=, &session](const json& params) {
    const Params p(params);
    const std::string id = p.optionalText("categoryId");
    // The result is dropped on purpose: the call makes an unknown id fail before any field of the
    // form is judged.
    if (!id.empty()) store->getCategory(id);
    const auto input = bills::checkCategoryForm(p.object("form"), *store, id, session.formatter()).validInput();
    if (id.empty()) {
      const Category category = store->createCategory(input.name, input.color, input.budgetCents);
      return json{{"id", category.id}, {"notice", "Category “" + category.name + "” added"}};
    }
    // The budget is always sent, as null when left empty, so clearing the field removes a stored
    // budget. The color is sent only when given: an empty one leaves the stored color as it is.
    json changes{{"name", input.name}, {"budgetCents", input.budgetCents ? json(*input.budgetCents) : json(nullptr)}};
    if (!input.color.empty()) changes["color"] = input.color;
    store->updateCategory(id, changes);
    return json{{"id", id}, {"notice", "Category saved"}};
  });
  router.add("bills.deleteCategoryConfirmation", [=](const json& params) {
    const FinanceStore& current = readable();
    return bills::deleteCategoryConfirmation(current, current.getCategory(Params(params).id("id", kNoCategory)));
  });
  router.add("bills.deleteCategory", [=](const json& params) {
    // The bills in this result are copies from before the deletion, still holding the category id
    // that restoreCategory puts back.
    const auto removed = store->deleteCategory(Params(params).id("id", kNoCategory));
    return json{{"category", bills::categorySchema().toJson(removed.category)},
                {"bills", billsJson(removed.bills)},
                {"notice", "Category “" + removed.category.name + "” deleted"}};
  });
  router.add("bills.restoreCategory", [=](const json& params) {
    const Params p(params);
    store->restoreCategory(bills::categorySchema().fromJson(p.object("category")),
                           bills::billSchema().fromJsonList(p.list("bills")));
    return json{{"notice", "Category restored"}};
  });
  router.add("bills.addSuggestedCategories", [=](const json&) {
    // Kept as a const local and copied into the import, because its size is still needed for the
    // notice. Names already in use are left out of the list, so repeating the call adds no second
    // set.
    const auto added = store->suggestedCategories();
    store->importData({}, {}, added);
    return json{
        {"notice", "Added " + texts::counted(static_cast<std::int64_t>(added.size()), "category", "categories")}};
  });
}

}  // namespace

session::StoreRef<FinanceStore> registerBills(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<FinanceStore>(
      [](const session::StoreContext& c) { return std::make_unique<FinanceStore>(c.database, c.clock, &c.notifier); });
  // Has to wait for loading: seeding gives up on a locked store and decides by whether the loaded
  // categories are empty.
  session.stores().afterLoad([store] { store->seedDefaultCategories(); });
  // The three names are the same ones the store's constructor gives its collections.
  context.collections.join("bills", bills::billSchema(), store);
  context.collections.join("payments", bills::paymentSchema(), store);
  context.collections.join("categories", bills::categorySchema(), store);
  // The return type is spelled out because a lambda would otherwise return a copy of the store,
  // and handlers keep references and pointers to records inside it.
  const auto readable = [&session, store]() -> const FinanceStore& { return session.readable(store, kBillsNotLoaded); };
  const auto rows = [&session, readable] { return bills::BillRows(readable(), session.formatter()); };
  router.declare(bills::viewShapes());
  registerBillsViews(router, session, readable, rows);
  registerBillEditor(router, session, store, readable);
  registerPayments(router, session, store, readable);
  registerCategories(router, session, store, readable);
  return store;
}

}  // namespace quorbit
