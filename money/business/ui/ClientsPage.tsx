// The Clients page: active or archived clients as cards; each opens its
// dialog, and its menu archives, restores or deletes (with Undo).
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { MoreHorizontal } from 'lucide-react';
import { call } from '@web/bridge';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useNotices } from '@web/ui/Notices';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import type { BusinessDeleteClientConfirmation } from '@web/generated/views';
import { clientsQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { ClientDialog } from './ClientDialog';

export function ClientsPage() {
  const [archived, setArchived] = useState(false);
  const [editing, setEditing] = useState<{ clientId?: string } | null>(null);
  const [deleting, setDeleting] = useState<{ id: string; confirm: BusinessDeleteClientConfirmation } | null>(null);
  const query = useQuery(clientsQuery(archived));
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();

  const setArchivedFlag = (id: string, flag: boolean) =>
    call('business.setClientArchived', { id, archived: flag })
      .then((answer) => notices.success(answer.notice))
      .catch((error: unknown) => notices.failure(error, 'Could not save the client.'));
  const askDelete = async (id: string) => {
    try {
      setDeleting({ id, confirm: await call('business.deleteClientConfirmation', { id }) });
    } catch (error) {
      notices.failure(error, 'Could not delete the client.');
    }
  };
  const confirmDelete = async () => {
    if (!deleting) return;
    if (deleting.confirm.archiveInstead) return setArchivedFlag(deleting.id, true);
    await deleteWithUndo(
      () => call('business.deleteClient', { id: deleting.id }),
      (removed) => call('business.restoreClient', { undo: removed.undo }),
      'Client restored',
    );
  };

  return (
    <LoadedPage query={query} loading="Loading clients" errorTitle="Could not load your clients">
      {(data) => (
        <BusinessFrame
          title="Clients"
          subtitle="Business admin"
          action={{ label: 'New client', run: () => setEditing({}) }}
        >
          {(data.hasArchived || archived) && (
            <div className="business-switch" role="radiogroup" aria-label="Show clients">
              {[false, true].map((value) => (
                <label key={String(value)}>
                  <input
                    type="radio"
                    name="client-view"
                    checked={archived === value}
                    onChange={() => setArchived(value)}
                  />
                  {value ? 'Archived' : 'Active'}
                </label>
              ))}
            </div>
          )}
          {data.empty ? (
            <EmptyState
              title={data.empty.title}
              text={data.empty.text}
              action={data.empty.action ? { label: 'Add a client', onClick: () => setEditing({}) } : null}
            />
          ) : (
            <ul className="business-cards">
              {data.rows.map((client) => (
                <li key={client.id} className="card business-client">
                  <span className="business-initial" aria-hidden="true">
                    {client.initial}
                  </span>
                  <button
                    type="button"
                    className="button-plain business-row-main"
                    onClick={() => setEditing({ clientId: client.id })}
                  >
                    <strong>{client.name}</strong>
                    <span className="muted">{client.contact}</span>
                    <span className="muted">{client.line}</span>
                  </button>
                  <PopupMenu
                    label={`More for ${client.name}`}
                    icon={<MoreHorizontal size={18} aria-hidden="true" />}
                    items={[
                      { label: 'Edit', run: () => setEditing({ clientId: client.id }) },
                      client.archived
                        ? { label: 'Restore', run: () => void setArchivedFlag(client.id, false) }
                        : { label: 'Archive', run: () => void setArchivedFlag(client.id, true) },
                      { label: 'Delete', danger: true, run: () => void askDelete(client.id) },
                    ]}
                  />
                </li>
              ))}
            </ul>
          )}
          {editing && <ClientDialog clientId={editing.clientId} onClose={() => setEditing(null)} />}
          {deleting && (
            <ConfirmDialog
              open
              title={deleting.confirm.title}
              text={deleting.confirm.text}
              confirmLabel={deleting.confirm.confirmLabel}
              onConfirm={confirmDelete}
              onClose={() => setDeleting(null)}
              failureText="Could not delete the client."
            />
          )}
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}
