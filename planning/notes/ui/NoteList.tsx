// The list column: "New note", the search, the folder chips with their
// counts and the open folder's menu, the tag filter, and the notes found
// (or why there are none). The core searches, counts and words it all.
import { useState } from 'react';
import { MoreHorizontal, Pin, Plus, X } from 'lucide-react';
import { Link } from 'react-router';
import { call } from '@web/bridge';
import type { BridgeAnswer } from '@web/generated/views';
import { BusyButton } from '@web/ui/BusyButton';
import { EmptyState } from '@web/ui/EmptyState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SearchBox } from '@web/ui/SearchBox';
import { ShowMore } from '@web/ui/ShowMore';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { FolderDialog } from './FolderDialog';
import { NO_FILTERS, type NoteFilters } from './notesApi';

type Page = BridgeAnswer<'notes.page'>;

interface Props {
  page: Page;
  filters: NoteFilters;
  onFilters: (change: Partial<NoteFilters>) => void;
  creating: boolean;
  onNewNote: () => void;
  onMore: () => void;
}

export function NoteList({ page, filters, onFilters, creating, onNewNote, onMore }: Props) {
  // The folder dialog: closed, a new folder, or renaming one.
  const [dialog, setDialog] = useState<{ folderId?: string } | null>(null);
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const folder = page.selectedFolder;

  const deleteFolder = (id: string) =>
    confirmation.ask(
      () => call('notes.deleteFolderConfirmation', { id }),
      async () => {
        await deleteWithUndo(
          () => call('notes.deleteFolder', { id }),
          (removed) => call('notes.restoreFolder', removed.removed),
          'Folder restored',
        );
        onFilters({ folder: 'all' });
      },
      'Could not delete the folder.',
    );

  return (
    <section className="notes-list" aria-labelledby="notes-title">
      <header className="notes-list-head">
        <h1 id="notes-title" className="page-title">
          {page.title}
        </h1>
        <BusyButton busy={creating} busyLabel="Creating" onClick={onNewNote}>
          <Plus size={16} aria-hidden="true" /> {page.newNote}
        </BusyButton>
      </header>
      <SearchBox label={page.searchLabel} value={filters.query} onChange={(query) => onFilters({ query })} />
      <div className="notes-folders">
        <div role="group" aria-label={page.folders.label} className="notes-chips">
          {page.folders.chips.map((chip) => (
            <button
              key={chip.value}
              type="button"
              className="chip"
              aria-pressed={chip.selected}
              onClick={() => onFilters({ folder: chip.value })}
            >
              {chip.label} <span className="chip-count">{chip.count}</span>
            </button>
          ))}
          <button type="button" className="chip chip-add" onClick={() => setDialog({})}>
            <Plus size={14} aria-hidden="true" /> {page.folders.newFolder}
          </button>
        </div>
        {folder && (
          <PopupMenu
            label={folder.menuLabel}
            icon={<MoreHorizontal size={18} aria-hidden="true" />}
            items={[
              { label: folder.rename, run: () => setDialog({ folderId: folder.id }) },
              { label: folder.delete, danger: true, run: () => void deleteFolder(folder.id) },
            ]}
          />
        )}
      </div>
      {page.tagFilter && (
        <button
          type="button"
          className="chip chip-active"
          aria-label={page.tagFilter.name}
          onClick={() => onFilters({ tag: '' })}
        >
          {page.tagFilter.label} <X size={12} aria-hidden="true" />
        </button>
      )}
      {page.empty ? (
        <EmptyState
          title={page.empty.title}
          text={page.empty.text}
          action={
            page.empty.action &&
            (page.empty.action.kind === 'new'
              ? { label: page.empty.action.label, onClick: onNewNote }
              : { label: page.empty.action.label, onClick: () => onFilters(NO_FILTERS) })
          }
        />
      ) : (
        <ul className="notes-results" aria-label={page.results.label}>
          {page.results.notes.map((note) => (
            <li key={note.id} className={note.open ? 'note-row note-row-open' : 'note-row'}>
              <Link to={note.to} className="note-row-link" aria-current={note.open ? 'page' : undefined}>
                <span className="note-row-title">
                  {note.pinned && <Pin size={12} role="img" aria-label={page.results.pinnedLabel} />}
                  {note.title}
                </span>
                <span className="note-row-day muted">{note.day}</span>
                <span className={`note-row-snippet${note.hasSnippet ? '' : ' muted'}`}>{note.snippet}</span>
              </Link>
              {note.tags.length > 0 && (
                <span className="note-row-tags">
                  {note.tags.map((tag) => (
                    <button
                      key={tag.tag}
                      type="button"
                      className="button-plain note-tag"
                      aria-label={tag.name}
                      onClick={() => onFilters({ tag: tag.tag })}
                    >
                      {tag.label}
                    </button>
                  ))}
                </span>
              )}
            </li>
          ))}
        </ul>
      )}
      {!page.empty && page.results.shown < page.results.total && <ShowMore key={page.results.shown} onMore={onMore} />}
      {dialog && (
        <FolderDialog
          folderId={dialog.folderId}
          onClose={() => setDialog(null)}
          onCreated={(id) => onFilters({ folder: id })}
        />
      )}
      {confirmation.dialog}
    </section>
  );
}
