/*
 * Turns home records into the JSON rows that the views show. Each row builder passes its record,
 * with today_ and dateText(), to the home rules for the wording and tone of its pill, then adds
 * titles, amounts and labels in the user's formats. The day and the decimal mark are read once at
 * construction, so the rows of one context agree with each other. The store and the formatter are
 * held by reference and must outlive it.
 */
#include "household/home/home_display.hpp"

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::home {

using nlohmann::json;

namespace {

json homeTextOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

}  // namespace

json homePill(const Pill& pill) { return {{"label", pill.text}, {"tone", pill.tone}}; }

HomeContext::HomeContext(const HomeStore& store, const Formatter& formatter, WarrantyLookup warranty)
    : store_(store),
      formatter_(formatter),
      warranty_(std::move(warranty)),
      today_(formatter.todayIso()),
      mark_(formatter.inputContext().value("decimalSeparator", ",")) {}

std::string HomeContext::number(double value, int decimals) const {
  return texts::groupedNumber(value, decimals, mark_);
}

// Drops whichever of point and comma isn't the decimal mark: with a comma as mark, "1.234,5"
// becomes "1234,5".
std::string HomeContext::editableNumber(double value, int decimals) const {
  std::string text = number(value, decimals);
  std::erase(text, mark_ == "," ? '.' : ',');
  return text;
}

std::optional<WarrantyItem> HomeContext::warrantyOf(const Appliance& appliance) const {
  // An empty std::function throws when called, so a context without a lookup treats each appliance
  // as unlinked.
  if (!appliance.vaultItemId || !warranty_) return std::nullopt;
  return warranty_(*appliance.vaultItemId);
}

std::optional<std::string> HomeContext::warrantyEndOf(const Appliance& appliance) const {
  // A linked item decides even when it has no expiry date: the answer is then none, not the
  // appliance's own date.
  if (const auto item = warrantyOf(appliance)) return item->expiryDate;
  return appliance.warrantyEnd;
}

std::vector<ComingUp> HomeContext::comingUp(std::int64_t window) const {
  // The qualifier is needed: inside the class, the plain name finds this method and not the rule
  // function.
  return home::comingUp(store_.jobs(), store_.contracts(), store_.appliances(), today_, window);
}

json HomeContext::jobRow(const Job& job) const {
  const std::int64_t spent = loggedCents(job);
  const std::string phone = phoneLink(job.supplierPhone);
  // A done job shows when it was done, or its due date if no completion date is stored.
  const json status = job.done ? json{{"label", "Done " + date(job.lastDone.value_or(job.nextDue))}, {"tone", "muted"}}
                               : homePill(jobDuePill(job, today_, dateText()));
  // lastDone is filled only for an open job, because the status of a done one already carries that
  // date. A supplier without a name is labelled by the phone number.
  return {{"id", job.id},
          {"title", job.area.empty() ? job.title : job.title + " · " + job.area},
          {"name", job.title},
          {"done", job.done},
          {"status", status},
          {"repeat", texts::lowerCase(repeatWording(job.every, job.unit))},
          {"lastDone", !job.done && job.lastDone ? json("Last done " + date(*job.lastDone)) : json(nullptr)},
          {"spent", spent > 0 ? json(money(spent) + " spent") : json(nullptr)},
          {"phone", phone.empty() ? json(nullptr)
                                  : json{{"href", phone},
                                         {"label", job.supplierName.empty() ? job.supplierPhone : job.supplierName}}},
          {"doneLabel", "Mark " + job.title + " as done"},
          {"menuLabel", "More for " + job.title}};
}

json HomeContext::applianceRow(const Appliance& a) const {
  std::string maker = a.brand;
  // The space goes in only after a brand, so a model alone doesn't start with one.
  if (!a.model.empty()) maker += (maker.empty() ? "" : " ") + a.model;
  // An item comes back only when vaultItemId is set, which is what allows the dereference in the
  // row below. A link to a vanished item is sent as null.
  const auto item = warrantyOf(a);
  const std::size_t files = a.attachmentIds.size();
  return {{"id", a.id},
          {"name", a.name},
          {"title", maker.empty() ? a.name : a.name + " · " + maker},
          {"pill", homePill(warrantyPill(warrantyEndOf(a), today_, dateText()))},
          {"room", homeTextOrNull(a.room)},
          {"price", a.priceCents ? json(money(*a.priceCents)) : json(nullptr)},
          {"files", files == 0 ? json(nullptr) : json(std::to_string(files) + (files == 1 ? " file" : " files"))},
          {"inVault", item.has_value()},
          {"vaultItemId", item ? json(*a.vaultItemId) : json(nullptr)},
          {"to", "/home/appliances/" + a.id},
          {"menuLabel", "More for " + a.name}};
}

json HomeContext::contractRow(const Contract& c) const {
  // The line has a text and tone in either case; isPill goes along so the view can tell the two
  // forms apart.
  const ContractLine line = contractLine(c, today_, dateText());
  return {
      {"id", c.id},
      {"title", c.provider + " · " + (c.description.empty() ? std::string(contractKindLabel(c.kind)) : c.description)},
      {"provider", c.provider},
      {"monthly", money(c.monthlyCents) + "/month"},
      {"line", {{"label", line.pill.text}, {"tone", line.pill.tone}, {"pill", line.isPill}}},
      {"contact", homeTextOrNull(c.contact)},
      {"menuLabel", "More for " + c.provider}};
}

// Tests job, then contract, and takes the appliance for granted after that, so an entry with
// neither of the first two must have its appliance set.
json HomeContext::comingUpRow(const ComingUp& item) const {
  if (item.job)
    return {{"kind", "job"},
            {"id", item.job->id},
            {"title", item.job->area.empty() ? item.job->title : item.job->title + " · " + item.job->area},
            {"pill", homePill(jobDuePill(*item.job, today_, dateText()))},
            {"to", "/home/maintenance"}};
  if (item.contract) {
    const ContractLine line = contractLine(*item.contract, today_, dateText());
    return {{"kind", "contract"},
            {"id", item.contract->id},
            {"title", item.contract->provider},
            {"pill", homePill(line.pill)},
            {"to", "/home/contracts"}};
  }
  return {{"kind", "appliance"},
          {"id", item.appliance->id},
          {"title", item.appliance->name},
          {"pill", homePill(warrantyPill(item.appliance->warrantyEnd, today_, dateText()))},
          {"to", "/home/appliances/" + item.appliance->id}};
}

}  // namespace quorbit::home
