// Bills in the palette (each opens the bill editor) and "New bill or subscription".
#include "money/bills/finance_store.hpp"
#include "shell/palette/palette_module.hpp"
#include "shell/palette/palette_modules.hpp"

namespace quorbit::palette {

// Registers the kind before its quick-create entry; both lead to the same route and editor name,
// so a rename has to reach both calls.
void addBillsToPalette(Registry& registry, session::Session&) {
  using bills::Bill;
  using bills::FinanceStore;
  registry.kind<FinanceStore, Bill>({
      .name = "bill",
      .heading = "Bills",
      .table = "bills",
      .records = [](const FinanceStore& store) { return store.bills().pointers(); },
      .texts =
          [](const Bill& bill, const FinanceStore&, const Formatter&, RecordTexts& texts) {
            texts.title = bill.name;
            // Notes and payment method can be searched although the result line shows neither.
            texts.other(bill.notes);
            texts.other(bill.paymentMethod);
          },
      .entry =
          [](const Bill& bill, const FinanceStore&, const EntryContext& context) {
            // A paused bill shows no date, even though its nextDueDate may still hold one.
            const std::string state =
                bill.active ? "Next due " + context.formatter.formatDate(bill.nextDueDate) : "Paused";
            return ResultEntry{bill.name, state, openEditor("/finance/bills", "bill", bill.id)};
          },
  });
  // Without a bill id the action names just the editor, where the results above pass bill.id.
  registry.quickCreate(
      {.slot = "newBill", .label = "New bill or subscription", .action = openEditor("/finance/bills", "bill")});
}

}  // namespace quorbit::palette
