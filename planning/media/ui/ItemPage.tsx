// The item page (/media/:mediaId): the header with its menu, the status
// switch, the stars, the dates, tag buttons that filter the library, notes
// saved as typed, and highlights edited in place. Every text comes from the core.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useParams } from 'react-router';
import { ChevronLeft, MoreHorizontal, Pencil, Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import type { MediaDetail, MediaHighlight } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SaveStatusText } from '@web/ui/SaveStatusText';
import { useAutosave } from '@web/ui/useAutosave';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { KindBadge, StarPicker } from './Badges';
import { ItemDialogHost } from './ItemDialog';
import { itemQuery } from './mediaApi';
import { itemDialog } from './mediaDialogs';
import { showTag } from './mediaFilter';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function ItemPage() {
  const { mediaId = '' } = useParams();
  const page = useQuery(itemQuery(mediaId));
  return (
    <>
      <LoadedPage query={page} loading="Loading" errorTitle="Couldn't load your library">
        {({ notFound, item }) =>
          notFound || !item ? (
            <NotFoundState
              notFound={notFound ?? { title: 'Not found', text: '' }}
              to="/media"
              label={notFound?.action ?? 'Back to Reading & Media'}
            />
          ) : (
            <ItemView key={item.id} item={item} />
          )
        }
      </LoadedPage>
      <ItemDialogHost />
    </>
  );
}

function ItemView({ item }: { item: MediaDetail }) {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const deleteWithUndo = useUndoableDelete();
  const confirmation = useDeleteConfirmation();
  const [notes, setNotes] = useState(item.notes.value);
  const autosave = useAutosave({
    value: notes,
    saved: item.notes.value,
    valid: Array.from(notes).length <= item.notes.max,
    save: (value) => call('media.saveNotes', { id: item.id, notes: value }),
  });

  const setStatus = async (status: string) => {
    if (status === item.status.value) return;
    try {
      const changed = await call('media.setStatus', { id: item.id, status });
      notices.undoable(changed.notice, () => call('media.restoreStatus', { id: item.id, before: changed.before }));
    } catch (error) {
      notices.failure(error, 'Could not change the status.');
    }
  };
  const setRating = async (value: number) => {
    try {
      await call('media.setRating', { id: item.id, rating: item.rating.value === value ? null : value });
    } catch (error) {
      notices.failure(error, 'Could not save the rating.');
    }
  };
  const remove = () =>
    confirmation.ask(
      () => call('media.deleteConfirmation', { id: item.id }),
      async () => {
        await autosave.flush();
        await deleteWithUndo(
          () => call('media.delete', { id: item.id }),
          (removed) => call('media.restore', { item: removed.removed }),
        );
        navigate('/media');
      },
      'Could not delete.',
    );

  return (
    <section className="page media-item-page" aria-labelledby="media-item-title">
      <Link to="/media" className="back-link">
        <ChevronLeft size={16} aria-hidden="true" /> Reading &amp; Media
      </Link>
      <header className="media-item-head">
        <div>
          <KindBadge kind={item.kind} />
          <h1 id="media-item-title" className="page-title">
            {item.title}
          </h1>
          {item.creator && <p className="page-subtitle">{item.creator}</p>}
        </div>
        <PopupMenu
          label={item.menuLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[
            { label: 'Edit', run: () => itemDialog.open({ itemId: item.id }) },
            { label: 'Delete', danger: true, run: () => void remove() },
          ]}
        />
      </header>

      <SegmentedChoice
        label={item.status.label}
        name="media-status"
        choices={item.status.choices}
        value={item.status.value}
        onChange={(value) => void setStatus(value)}
        showLabel
        className="media-status-switch"
      />

      <div className="media-rating">
        <StarPicker label={item.rating.label} stars={item.rating.stars} onPick={(n) => void setRating(n)} />
        {item.rating.text && <span className="muted">{item.rating.text}</span>}
      </div>

      <p className="media-dates">
        {item.dateLine}{' '}
        <button type="button" className="button button-plain" onClick={() => itemDialog.open({ itemId: item.id })}>
          {item.editDates}
        </button>
      </p>

      {item.tags.length > 0 && (
        <div className="media-tag-buttons">
          {item.tags.map((tag) => (
            <button
              key={tag.tag}
              type="button"
              className="chip"
              aria-label={tag.name}
              onClick={() => {
                showTag(tag.tag);
                navigate('/media');
              }}
            >
              {tag.label}
            </button>
          ))}
        </div>
      )}

      <section className="media-section" aria-label={item.notes.label}>
        <header className="media-section-head">
          <h2 className="section-title">{item.notes.label}</h2>
          <SaveStatusText status={autosave.status} />
        </header>
        <textarea
          className="input media-notes"
          aria-label={item.notes.label}
          rows={6}
          maxLength={item.notes.max}
          placeholder={item.notes.placeholder}
          value={notes}
          onChange={(event) => setNotes(event.target.value)}
        />
      </section>

      <Highlights item={item} />
      {confirmation.dialog}
    </section>
  );
}

function Highlights({ item }: { item: MediaDetail }) {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const h = item.highlights;
  const [text, setText] = useState('');
  const [location, setLocation] = useState('');
  const [busy, setBusy] = useState(false);

  const add = async () => {
    setBusy(true);
    try {
      notices.success((await call('media.saveHighlight', { id: item.id, text, location })).notice);
      setText('');
      setLocation('');
    } catch (error) {
      notices.failure(error, 'Could not save the highlight.');
    } finally {
      setBusy(false);
    }
  };
  const remove = async (highlight: MediaHighlight) => {
    try {
      await deleteWithUndo(
        () => call('media.deleteHighlight', { id: item.id, highlightId: highlight.id }),
        (removed) => call('media.restoreHighlight', { id: item.id, highlight: removed.removed }),
        'Highlight restored',
      );
    } catch (error) {
      notices.failure(error, 'Could not delete the highlight.');
    }
  };

  return (
    <section className="media-section" aria-label={h.title}>
      <h2 className="section-title">{h.title}</h2>
      {h.rows.length === 0 ? (
        <p className="muted">{h.empty}</p>
      ) : (
        <ul className="media-highlights">
          {h.rows.map((row) => (
            <HighlightRow key={row.id} itemId={item.id} row={row} item={item} onDelete={() => void remove(row)} />
          ))}
        </ul>
      )}
      <form
        className="media-highlight-form"
        onSubmit={(event) => {
          event.preventDefault();
          void add();
        }}
      >
        <textarea
          className="input"
          aria-label={h.textLabel}
          placeholder={h.textLabel}
          maxLength={h.textMax}
          rows={2}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <input
          className="input"
          aria-label={h.locationLabel}
          placeholder={h.locationPlaceholder}
          maxLength={h.locationMax}
          value={location}
          onChange={(event) => setLocation(event.target.value)}
        />
        <button type="submit" className="button button-primary" disabled={busy || text.trim() === ''}>
          Add
        </button>
      </form>
    </section>
  );
}

function HighlightRow({
  itemId,
  row,
  item,
  onDelete,
}: {
  itemId: string;
  row: MediaHighlight;
  item: MediaDetail;
  onDelete: () => void;
}) {
  const notices = useNotices();
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(row.text);
  const [location, setLocation] = useState(row.location);
  const save = async () => {
    try {
      const saved = await call('media.saveHighlight', { id: itemId, highlightId: row.id, text, location });
      notices.success(saved.notice);
      setEditing(false);
    } catch (error) {
      notices.failure(error, 'Could not save the highlight.');
    }
  };
  if (editing)
    return (
      <li className="media-highlight">
        <textarea
          className="input"
          aria-label={item.highlights.textLabel}
          maxLength={item.highlights.textMax}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <input
          className="input"
          aria-label={item.highlights.locationLabel}
          maxLength={item.highlights.locationMax}
          value={location}
          onChange={(event) => setLocation(event.target.value)}
        />
        <div className="media-highlight-actions">
          <button type="button" className="button button-secondary" onClick={() => setEditing(false)}>
            Cancel
          </button>
          <button type="button" className="button button-primary" onClick={() => void save()}>
            Save
          </button>
        </div>
      </li>
    );
  return (
    <li className="media-highlight">
      <blockquote>{row.text}</blockquote>
      {row.location && <span className="muted">{row.location}</span>}
      <div className="media-highlight-actions">
        <button
          type="button"
          className="button button-plain"
          aria-label={`Edit highlight`}
          onClick={() => {
            setText(row.text);
            setLocation(row.location);
            setEditing(true);
          }}
        >
          <Pencil size={14} aria-hidden="true" />
        </button>
        <button type="button" className="button button-plain" aria-label="Delete highlight" onClick={onDelete}>
          <Trash2 size={14} aria-hidden="true" />
        </button>
      </div>
    </li>
  );
}
