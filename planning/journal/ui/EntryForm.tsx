// The day's entry form: mood, gratitude, notes on the day and the weekly
// review with the week summary. It saves as the user types (useAutosave);
// mounted once per day, so leaving the day saves to the day left.
import { useMemo, useState } from 'react';
import { call } from '@web/bridge';
import type { BridgeAnswer, JournalReview, JournalValues } from '@web/generated/views';
import { SaveStatusText } from '@web/ui/SaveStatusText';
import { TextField } from '@web/ui/TextField';
import { useAutosave } from '@web/ui/useAutosave';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { saveEntry } from './journalApi';
import { WeekSummary } from './WeekSummary';

type Page = BridgeAnswer<'journal.page'>;
type Errors = Record<string, string>;

const GRATITUDE_HINTS = ['A person who helped me…', 'A small moment…', 'Something I have…'];
const EMPTY_REVIEW: JournalReview = { wins: '', challenges: '', lessons: '', focus: '' };

// Characters as the core counts them: code points.
const tooLong = (text: string, max: number) => [...text].length > max;

function check(values: JournalValues, limits: Page['limits']): Errors {
  const errors: Errors = {};
  values.gratitude.forEach((line, i) => {
    if (tooLong(line, limits.gratitude.max)) errors[`gratitude.${i}`] = limits.gratitude.message;
  });
  if (tooLong(values.text, limits.text.max)) errors.text = limits.text.message;
  if (values.review)
    for (const [key, text] of Object.entries(values.review))
      if (tooLong(text, limits.review.max)) errors[`review.${key}`] = limits.review.message;
  return errors;
}

interface EntryFormProps {
  /** The day's page as the store has it now. */
  page: Page;
  /** The values the form opened with. */
  initial: JournalValues;
  onRebuild: () => Promise<void>;
}

export function EntryForm({ page, initial, onRebuild }: EntryFormProps) {
  const date = page.date;
  const [values, setValues] = useState<JournalValues>(initial);
  const errors = useMemo(() => check(values, page.limits), [values, page.limits]);
  const autosave = useAutosave({
    value: values,
    saved: initial,
    valid: Object.keys(errors).length === 0,
    save: (v, options) => saveEntry(date, v, options),
  });
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const set = (changes: Partial<JournalValues>) => setValues((v) => ({ ...v, ...changes }));
  const setReview = (key: keyof JournalReview, text: string) =>
    setValues((v) => ({ ...v, review: { ...(v.review ?? EMPTY_REVIEW), [key]: text } }));

  const remove = async () => {
    await autosave.flush();
    await confirmation.ask(
      () => call('journal.deleteConfirmation', { date }),
      async () => {
        await deleteWithUndo(
          () => call('journal.delete', { date }),
          async (removed) => {
            await call('journal.restore', { entry: removed.removed });
            await onRebuild();
          },
          'Journal entry restored',
        );
        await onRebuild();
      },
      'Could not delete the entry.',
    );
  };

  return (
    <form className="journal-form" aria-label={page.formLabel} onSubmit={(e) => e.preventDefault()}>
      <div className="journal-form-row">
        <h3 id="journal-mood-title">How did you feel?</h3>
        <SaveStatusText status={autosave.status} />
      </div>
      <div role="group" aria-label="Mood" className="journal-moods">
        {page.moods.map((mood) => {
          const selected = values.mood === mood.value;
          return (
            <button
              key={mood.value}
              type="button"
              className={`journal-mood${selected ? ' journal-mood-selected' : ''}`}
              style={selected ? { borderColor: mood.color } : undefined}
              aria-label={mood.name}
              aria-pressed={selected}
              onClick={() => set({ mood: selected ? null : mood.value })}
            >
              <span aria-hidden="true">{mood.emoji}</span>
              <span>{mood.label}</span>
            </button>
          );
        })}
      </div>

      <h3>Three things I&apos;m grateful for</h3>
      <ol className="journal-gratitude">
        {values.gratitude.map((line, i) => (
          <li key={i}>
            <TextField
              label={`Grateful for, line ${i + 1}`}
              value={line}
              placeholder={GRATITUDE_HINTS[i]}
              error={errors[`gratitude.${i}`]}
              onChange={(text) => set({ gratitude: values.gratitude.map((l, j) => (j === i ? text : l)) })}
            />
          </li>
        ))}
      </ol>

      <TextField
        label="Notes on the day"
        rows={7}
        value={values.text}
        placeholder="What happened today? What's on your mind?"
        error={errors.text}
        onChange={(text) => set({ text })}
      />

      {values.review ? (
        <section className="journal-review" aria-labelledby="journal-review-title">
          <div className="journal-form-row">
            <h3 id="journal-review-title">Weekly review</h3>
            <button
              type="button"
              className="button button-plain"
              aria-label="Remove the weekly review from this entry"
              onClick={() => set({ review: null })}
            >
              Remove
            </button>
          </div>
          <WeekSummary summary={page.summary} />
          {page.reviewFields.map((field) => (
            <TextField
              key={field.key}
              label={field.label}
              rows={3}
              placeholder={field.hint}
              value={values.review?.[field.key] ?? ''}
              error={errors[`review.${field.key}`]}
              onChange={(text) => setReview(field.key, text)}
            />
          ))}
        </section>
      ) : (
        <div className="journal-review-prompt">
          <p>{page.reviewPrompt.text}</p>
          <button
            type="button"
            className={`button${page.reviewPrompt.emphasised ? ' button-primary' : ''}`}
            onClick={() => set({ review: EMPTY_REVIEW })}
          >
            Start weekly review
          </button>
        </div>
      )}

      {page.exists && (
        <button type="button" className="button button-danger journal-delete" onClick={() => void remove()}>
          Delete this entry
        </button>
      )}
      {confirmation.dialog}
    </form>
  );
}
