// The editor of one note: save status, view choice, pin and options, then
// title, folder, tags and the Markdown text with its formatting toolbar and
// preview. It saves as the user types (useAutosave); mounted once per note,
// so leaving saves to the note left, and a note left blank is then removed.
import { Suspense, lazy, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { MoreHorizontal, Pin } from 'lucide-react';
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import type { NoteEditor, NoteValues } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { Field } from '@web/ui/Field';
import { useNotices } from '@web/ui/Notices';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SaveStatusText } from '@web/ui/SaveStatusText';
import { TagInput } from '@web/ui/TagInput';
import { TextField } from '@web/ui/TextField';
import { useAutosave } from '@web/ui/useAutosave';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { FormattingToolbar, shortcutTool } from './FormattingToolbar';
import { leaveBlankNote, leaveNote, saveNote } from './notesApi';
import { useNoteMode, type NoteMode } from './useNoteMode';

// The Markdown renderer is the app's largest library: it arrives when a
// preview first shows, not with the app at unlock.
const MarkdownPreview = lazy(() => import('./MarkdownPreview').then((chunk) => ({ default: chunk.MarkdownPreview })));

type Errors = Partial<Record<'title' | 'body', string>>;

// Characters as the core counts them: code points.
const tooLong = (text: string, max: number) => text.length > max && [...text].length > max;

function check(values: NoteValues, limits: NoteEditor['limits']): Errors {
  const errors: Errors = {};
  if (tooLong(values.title, limits.title.max)) errors.title = limits.title.message;
  if (tooLong(values.body, limits.body.max)) errors.body = limits.body.message;
  return errors;
}

interface Props {
  /** The note as the store has it now (pin, edited day, folders, tags). */
  editor: NoteEditor;
  /** The values the editor opened with. */
  initial: NoteValues;
  wide: boolean;
}

export function NoteForm({ editor, initial, wide }: Props) {
  const id = editor.id;
  const navigate = useNavigate();
  const notices = useNotices();
  const [values, setValues] = useState(initial);
  const errors = useMemo(() => check(values, editor.limits), [values, editor.limits]);
  const autosave = useAutosave({
    value: values,
    saved: initial,
    valid: Object.keys(errors).length === 0,
    save: (v, options) => saveNote(id, v, options),
  });
  const [mode, setMode] = useNoteMode(wide);
  const [pinning, setPinning] = useState(false);
  const [formatting, setFormatting] = useState(false);
  const body = useRef<HTMLTextAreaElement>(null);
  const selectAfter = useRef<{ start: number; end: number } | null>(null);
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const set = (changes: Partial<NoteValues>) => setValues((v) => ({ ...v, ...changes }));

  // Leaving the note: after its pending save, a blank note goes silently.
  const { flush } = autosave;
  useEffect(
    () => () => {
      void flush()
        .then(() => leaveNote(id))
        .catch(() => undefined);
    },
    [flush, id],
  );
  // Closing the window leaves the note too. The editor's values decide, as a
  // pending save may not reach the core before the page is gone.
  const blank = !values.title.trim() && !values.body.trim() && values.tags.length === 0;
  useEffect(() => {
    if (!blank) return undefined;
    const close = () => void leaveBlankNote(id, values).catch(() => undefined);
    window.addEventListener('pagehide', close);
    return () => window.removeEventListener('pagehide', close);
  }, [blank, id, values]);

  useLayoutEffect(() => {
    const area = body.current;
    if (!area || !selectAfter.current) return;
    area.focus();
    area.setSelectionRange(selectAfter.current.start, selectAfter.current.end);
    selectAfter.current = null;
  }, [values.body]);

  const format = async (tool: string) => {
    const area = body.current;
    if (!area || formatting) return;
    const sent = area.value;
    setFormatting(true);
    try {
      const out = await call('notes.format', { text: sent, start: area.selectionStart, end: area.selectionEnd, tool });
      // Typing went on meanwhile: the user's text wins.
      if (body.current?.value !== sent) return;
      selectAfter.current = { start: out.start, end: out.end };
      set({ body: out.text });
    } catch (error) {
      notices.failure(error, 'Could not format the text.');
    } finally {
      setFormatting(false);
    }
  };

  const onBodyKey = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    const tool = shortcutTool(event, editor.tools);
    if (!tool) return;
    event.preventDefault();
    void format(tool);
  };

  const pin = async () => {
    setPinning(true);
    try {
      const answer = await call('notes.pin', { id, pinned: !editor.pinned });
      notices.success(answer.notice);
    } catch (error) {
      notices.failure(error, 'Could not update the note.');
    } finally {
      setPinning(false);
    }
  };

  const remove = async () => {
    await flush();
    await confirmation.ask(
      () => call('notes.deleteConfirmation', { id }),
      async () => {
        await deleteWithUndo(
          () => call('notes.delete', { id }),
          (removed) => call('notes.restore', { note: removed.removed }),
          'Note restored',
        );
        navigate('/notes');
      },
      'Could not delete the note.',
    );
  };

  const modes = editor.modes.choices.filter((choice) => wide || choice.value !== 'split');
  const writing = mode !== 'preview';
  return (
    <form className="note-form" aria-label="Note" onSubmit={(e) => e.preventDefault()}>
      <div className="note-top">
        <SaveStatusText status={autosave.status} />
        <span className="muted note-edited">{editor.edited}</span>
        <div role="group" aria-label={editor.modes.label} className="note-modes">
          {modes.map((choice) => (
            <button
              key={choice.value}
              type="button"
              className="button button-plain"
              aria-pressed={mode === choice.value}
              onClick={() => setMode(choice.value as NoteMode)}
            >
              {choice.label}
            </button>
          ))}
        </div>
        <button
          type="button"
          className={`button button-plain note-pin${editor.pinned ? ' note-pinned' : ''}`}
          aria-label={editor.pinLabel}
          title={editor.pinLabel}
          disabled={pinning}
          onClick={() => void pin()}
        >
          <Pin size={16} aria-hidden="true" />
        </button>
        <PopupMenu
          label={editor.optionsLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[{ label: editor.deleteLabel, danger: true, run: () => void remove() }]}
        />
      </div>
      <TextField
        label="Title"
        placeholder="Title"
        value={values.title}
        error={errors.title}
        onChange={(title) => set({ title })}
      />
      <div className="note-meta">
        <ChoiceField
          label="Folder"
          choices={editor.folders}
          value={values.folderId}
          onChange={(folderId) => set({ folderId })}
        />
        <Field label="Tags">
          {(props) => (
            <TagInput
              {...props}
              value={values.tags}
              suggestions={editor.tagSuggestions}
              onChange={(tags) => set({ tags })}
            />
          )}
        </Field>
      </div>
      <div className={`note-body note-body-${mode}`}>
        {writing && (
          <div className="note-write">
            <FormattingToolbar
              label={editor.toolbarLabel}
              tools={editor.tools}
              disabled={formatting}
              onTool={(tool) => void format(tool)}
            />
            <Field label={editor.bodyLabel} error={errors.body}>
              {(props) => (
                <textarea
                  {...props}
                  ref={body}
                  className="input note-text"
                  value={values.body}
                  placeholder={editor.bodyPlaceholder}
                  onChange={(event) => set({ body: event.target.value })}
                  onKeyDown={onBodyKey}
                />
              )}
            </Field>
          </div>
        )}
        {mode !== 'write' && (
          <Suspense fallback={null}>
            <MarkdownPreview text={values.body} empty={editor.emptyPreview} label="Preview" />
          </Suspense>
        )}
      </div>
      {confirmation.dialog}
    </form>
  );
}
