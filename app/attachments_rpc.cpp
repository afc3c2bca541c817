#include "app/attachments_rpc.hpp"

#include "app/params.hpp"
#include "core/files/attachments_views.hpp"
#include "core/files/stored_file.hpp"

namespace quorbit {
namespace {

using files::AttachmentsStore;

constexpr const char* kAttachmentsNotLoaded = "Couldn't load your files.";
constexpr const char* kNoAttachment = "That file no longer exists.";
constexpr const char* kNoAttachmentOwner = "That item no longer exists.";

files::OwnerRef attachmentOwnerOf(const Params& p) {
  return {p.id("table", kNoAttachmentOwner), p.id("id", kNoAttachmentOwner)};
}

// A picked file as the inbox holds it, with the name and type the page
// reported (both cleaned by the store; the bytes are read only when the
// reported size is within the limit).
files::NewFile pickedAttachment(FileInbox& inbox, const nlohmann::json& entry) {
  const Params f(entry);
  std::optional<ChosenFile> chosen = inbox.take(f.optionalText("upload"), files::kMaxFileBytes);
  if (!chosen) throw UserError(std::string(files::kUnreadable));
  return {f.optionalText("name"), f.optionalText("type"), chosen->size, std::move(chosen->bytes)};
}

}  // namespace

session::StoreRef<AttachmentsStore> registerAttachments(Router& router, AppContext& context) {
  auto& session = context.session;
  auto store = session.stores().add<AttachmentsStore>([](const session::StoreContext& c) {
    return std::make_unique<AttachmentsStore>(c.database, c.clock, &c.notifier);
  });
  context.collections.join("attachments", files::attachmentSchema(), store);
  const auto readable = [&session, store]() -> const AttachmentsStore& {
    return session.readable(store, kAttachmentsNotLoaded);
  };
  router.declare(files::attachmentsViewShapes());

  // params: table, id (the owning record).
  router.add("attachments.list", [=](const json& params) {
    const files::OwnerRef owner = attachmentOwnerOf(Params(params));
    return files::attachmentList(readable(), store->ownerIds(owner));
  });
  // params: fileId. One file's content per call.
  router.add("attachments.file", [=](const json& params) {
    return files::fileContent(readable().get(Params(params).id("fileId", kNoAttachment)));
  });
  // params: table, id, files [{upload, name, type}] in picking order.
  router.add("attachments.add", [=, &inbox = context.inbox](const json& params) {
    const Params p(params);
    const files::OwnerRef owner = attachmentOwnerOf(p);
    const json& picked = p.list("files");
    if (picked.empty() || picked.size() > FileInbox::kKept) throw UserError(std::string(files::kUnreadable));
    const auto added =
        store->attach(owner, picked.size(), [&](std::size_t i) { return pickedAttachment(inbox, picked[i]); });
    return json{{"notice", files::attachedNotice(added.size())}};
  });
  // params: table, id, fileId.
  // params: table, id, fileId. The removed file and the earlier list wait in
  // the core for the Undo; the answer carries only their token.
  router.add("attachments.remove", [=](const json& params) {
    const Params p(params);
    files::FileRemoval removal = store->removeFile(attachmentOwnerOf(p), p.id("fileId", kNoAttachment));
    const std::string notice = removal.file.name + " removed";
    return json{{"notice", notice}, {"removed", {{"shelf", store->shelve(std::move(removal))}}}};
  });
  // params: removed (what attachments.remove answered).
  router.add("attachments.restore", [=](const json& params) {
    const Params removed(Params(params).object("removed"));
    store->restoreFile(store->unshelveRemoval(removed.optionalText("shelf")));
    return json{{"notice", "File restored"}};
  });
  return store;
}

}  // namespace quorbit
