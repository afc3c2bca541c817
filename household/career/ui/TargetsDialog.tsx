// The PE targets dialog: hours per year and per cycle, the cycle's length
// and first year, and the categories as removable chips.
import { useState, type KeyboardEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { X } from 'lucide-react';
import { call } from '@web/bridge';
import type { CareerFormCheck, CareerTargetsEditor, TargetsForm } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { CAREER_TABLES, targetsDialog } from './careerApi';

/** Shows the targets dialog while it is open (see targetsDialog). */
export function TargetsDialogHost() {
  const target = targetsDialog.use();
  const editor = useQuery({
    ...bridgeQuery('career.targetsEditor', {}, CAREER_TABLES),
    staleTime: 0,
    enabled: !!target,
  });
  if (!target || !editor.data) return null;
  return <TargetsFormDialog data={editor.data} />;
}

const TARGET_FIELDS = ['yearlyTargetHours', 'cycleTargetHours', 'cycleYears', 'cycleStartYear'] as const;

function TargetsFormDialog({ data }: { data: CareerTargetsEditor }) {
  const notices = useNotices();
  const [newCategory, setNewCategory] = useState('');
  const form = useCoreForm<TargetsForm, CareerFormCheck>(
    data.form,
    (typed) => call('career.checkTargetsForm', { form: typed }),
    async (typed) => {
      const saved = await call('career.saveTargetsForm', { form: typed });
      targetsDialog.close();
      notices.success(saved.notice);
    },
    'Could not save the targets.',
  );
  const f = form.form;
  const addCategory = () => {
    const name = newCategory.trim();
    if (!name) return;
    if (!f.categories.some((c) => c.toLowerCase() === name.toLowerCase()))
      form.set('categories', [...f.categories, name]);
    setNewCategory('');
  };
  const onKey = (event: KeyboardEvent) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    addCategory();
  };
  const errors = TARGET_FIELDS.map((field) => form.error(field)).filter((e): e is string => !!e);
  return (
    <FormDialog editor={data} form={form} onClose={targetsDialog.close} className="career-form">
      <TextField
        label="Hours per calendar year"
        inputMode="decimal"
        value={f.yearlyTargetHours}
        onChange={(v) => form.set('yearlyTargetHours', v)}
      />
      <TextField
        label="Hours per cycle"
        inputMode="decimal"
        value={f.cycleTargetHours}
        onChange={(v) => form.set('cycleTargetHours', v)}
      />
      <TextField
        label="Cycle length (years)"
        inputMode="numeric"
        value={f.cycleYears}
        onChange={(v) => form.set('cycleYears', v)}
      />
      <TextField
        label="First cycle started in"
        hint="Cycles repeat from this year on."
        inputMode="numeric"
        value={f.cycleStartYear}
        onChange={(v) => form.set('cycleStartYear', v)}
      />
      <fieldset className="career-categories">
        <legend>Categories</legend>
        <ul className="career-chips">
          {f.categories.map((name) => (
            <li key={name} className="chip">
              {name}
              <button
                type="button"
                className="icon-button"
                aria-label={`Remove category ${name}`}
                onClick={() =>
                  form.set(
                    'categories',
                    f.categories.filter((c) => c !== name),
                  )
                }
              >
                <X size={14} aria-hidden="true" />
              </button>
            </li>
          ))}
        </ul>
        <div className="career-add-category" onKeyDown={onKey}>
          <TextField label="New category" maxLength={80} value={newCategory} onChange={setNewCategory} />
          <button type="button" className="button button-secondary" onClick={addCategory}>
            Add
          </button>
        </div>
      </fieldset>
      {errors.length > 0 && (
        <div className="career-form-errors" role="alert">
          {errors.map((e) => (
            <p key={e} className="field-error">
              {e}
            </p>
          ))}
        </div>
      )}
    </FormDialog>
  );
}
