// The editor side of the page: "Pick a note", "Note not found", or the open
// note's editor. The editor opens with the store's values for its note and
// then keeps what the user types.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import type { BridgeAnswer, NoteEditor } from '@web/generated/views';
import { EmptyState } from '@web/ui/EmptyState';
import { BusyIndicator } from '@web/ui/Spinner';
import { NoteForm } from './NoteForm';
import { editorQuery } from './notesApi';

type Page = BridgeAnswer<'notes.page'>;

interface Props {
  page: Page;
  /** The page answer is about an earlier note while the new one loads. */
  settled: boolean;
  noteId: string | undefined;
  wide: boolean;
  onNewNote: () => void;
}

export function NoteEditorSide({ page, settled, noteId, wide, onNewNote }: Props) {
  const side = page.editor;
  if (!noteId)
    return <EmptyState title={side.title} text={side.text} action={{ label: side.action, onClick: onNewNote }} />;
  if (settled && side.kind === 'notFound')
    return <EmptyState title={side.title} text={side.text} action={{ label: side.action, to: '/notes' }} />;
  return (
    <>
      {!wide && (
        <Link to="/notes" className="button button-plain note-back">
          Notes
        </Link>
      )}
      <OpenNote key={noteId} id={noteId} wide={wide} />
    </>
  );
}

function OpenNote({ id, wide }: { id: string; wide: boolean }) {
  const editor = useQuery(editorQuery(id));
  const [initial, setInitial] = useState<NoteEditor | null>(null);
  if (!initial && editor.data && !editor.isFetching) setInitial(editor.data);
  if (editor.isError && !initial) return <p className="muted">{editor.error.message}</p>;
  if (!initial || !editor.data) return <BusyIndicator label="Loading the note" />;
  return <NoteForm editor={editor.data} initial={initial.values} wide={wide} />;
}
