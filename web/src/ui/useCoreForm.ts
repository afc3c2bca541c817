// A form whose rules live in the core. It keeps the form as typed, asks the
// core's `check` about every change (its messages show once the user has
// tried to save), and on submit calls `save`. A refusal that names one of the
// form's fields shows at that field; any other one (a field the form does not
// have, like a rule across fields the core names by its record field) shows
// as an error notice with the refusal's sentence or `failureText`, so a
// refusal is never hidden.
//   const form = useCoreForm(data.form, (f) => call('tasks.checkForm', { form: f }),
//                            async (f) => { await call('tasks.saveForm', { form: f }); onClose(); }, 'Could not save the task.');
//   <Field label="Title" error={form.error('title')}>…</Field>
// Fields the form shows that are not keys of it (one per key result: `kr:{id}`)
// are named in `moreFields`.
import { useEffect, useEffectEvent, useState, type FormEvent } from 'react';
import { useNotices } from './Notices';
import { errorField, errorMessage } from './errorMessage';

/** What a core check answers at least: a message per field in error. */
export interface CoreCheck {
  errors: Record<string, string>;
}

export interface CoreForm<F, C extends CoreCheck, M extends string = never> {
  form: F;
  set<K extends keyof F>(key: K, value: F[K]): void;
  /** Several fields at once. */
  update(change: (form: F) => F): void;
  /** The message at a field: the core's refusal of the last save there, or its check once the user tried to save. */
  error(field: (keyof F & string) | M): string | undefined;
  /** The core's latest answer about the form (null before the first). */
  checked: C | null;
  /** Shows the check's messages before a save was tried (a field the core could not read). */
  showErrors(): void;
  busy: boolean;
  /** Saves; true once `save` succeeded. */
  submit(event?: FormEvent): Promise<boolean>;
}

interface FieldError {
  field: string;
  message: string;
}

export function useCoreForm<F extends object, C extends CoreCheck = CoreCheck, M extends string = never>(
  editor: F,
  check: ((form: F) => Promise<C>) | null,
  save: (form: F) => Promise<unknown>,
  failureText: string,
  moreFields: readonly M[] = [],
): CoreForm<F, C, M> {
  const notices = useNotices();
  const [form, setForm] = useState(editor);
  const [checked, setChecked] = useState<C | null>(null);
  const [tried, setTried] = useState(false);
  const [refused, setRefused] = useState<FieldError | null>(null);
  const [busy, setBusy] = useState(false);

  const ask = useEffectEvent((typed: F) => check?.(typed));
  useEffect(() => {
    let current = true;
    ask(form)
      ?.then((answer) => {
        // An answer about older text is dropped.
        if (current) setChecked(answer);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [form]);

  const update = (change: (form: F) => F) => {
    setRefused(null);
    setForm(change);
  };
  const shows = (field: string) => field in editor || (moreFields as readonly string[]).includes(field);

  return {
    form,
    set: (key, value) => update((current) => ({ ...current, [key]: value })),
    update,
    error: (field) =>
      (refused?.field === field ? refused.message : undefined) ?? (tried ? checked?.errors[field] : undefined),
    checked,
    showErrors: () => setTried(true),
    busy,
    async submit(event) {
      event?.preventDefault();
      if (busy) return false;
      setTried(true);
      setBusy(true);
      try {
        await save(form);
        return true;
      } catch (failure) {
        const field = errorField(failure);
        if (field && shows(field)) setRefused({ field, message: errorMessage(failure, failureText) });
        else notices.failure(failure, failureText);
        return false;
      } finally {
        setBusy(false);
      }
    },
  };
}
