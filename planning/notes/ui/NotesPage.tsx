// The Notes page (/notes, /notes/:noteId): the list column beside the editor
// on wide windows; on narrow ones either the list or the open note.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { useNavigate, useParams } from 'react-router';
import { useMediaQuery } from '@web/shell/useMediaQuery';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { useKeyedState } from '@web/ui/useKeyedState';
import { NoteEditorSide } from './NoteEditorSide';
import { NoteList } from './NoteList';
import { createNote, pageQuery, useNoteFilters } from './notesApi';

const SIDE_BY_SIDE = '(min-width: 1024px)';
// Rows drawn in one frame; more come as the list is scrolled.
const PAGE = 100;

export function NotesPage() {
  const { noteId } = useParams();
  const navigate = useNavigate();
  const notices = useNotices();
  const wide = useMediaQuery(SIDE_BY_SIDE);
  const [filters, setFilters] = useNoteFilters();
  // "Show more" counts for one search, folder and tag.
  const [limit, setLimit] = useKeyedState([filters.query, filters.folder, filters.tag].join('\n'), PAGE);
  const page = useQuery({ ...pageQuery(filters, noteId, limit), placeholderData: keepPreviousData });
  const [creating, setCreating] = useState(false);
  const data = page.data;
  const settled = Boolean(data) && !page.isPlaceholderData;
  // A folder that went away (deleted elsewhere) leaves the filter.
  if (data && settled && data.folder !== filters.folder) setFilters({ folder: data.folder });

  const newNote = async () => {
    setCreating(true);
    try {
      navigate(await createNote(filters));
    } catch (error) {
      notices.failure(error, 'Could not create a note.');
    } finally {
      setCreating(false);
    }
  };

  const showList = wide || !noteId;
  const showEditor = wide || Boolean(noteId);
  return (
    <LoadedPage query={page} loading="Loading notes" errorTitle="Couldn't load your notes">
      {(data) => (
        <div className={`page notes-page${wide ? ' notes-page-wide' : ''}`}>
          {showList && (
            <NoteList
              page={data}
              filters={filters}
              onFilters={setFilters}
              creating={creating}
              onNewNote={() => void newNote()}
              onMore={() => setLimit(limit + PAGE)}
            />
          )}
          {showEditor && (
            <section className="notes-editor card" aria-label="Editor">
              <NoteEditorSide
                page={data}
                settled={settled}
                noteId={noteId}
                wide={wide}
                onNewNote={() => void newNote()}
              />
            </section>
          )}
        </div>
      )}
    </LoadedPage>
  );
}
