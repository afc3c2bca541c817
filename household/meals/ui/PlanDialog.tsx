// The plan dialog ("Plan “Soup”" for a recipe, else "Plan a meal"): a day, a
// meal, a recipe picked from the core's search or a typed meal, servings.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Minus, Plus } from 'lucide-react';
import { call } from '@web/bridge';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Dialog } from '@web/ui/Dialog';
import { Field } from '@web/ui/Field';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { bridgeQuery } from '@web/queries';
import { MEALS_TABLES } from './mealsApi';

interface PlanDialogProps {
  recipeId?: string;
  date?: string;
  slot?: string;
  onClose: () => void;
}

export function PlanDialog({ recipeId, date: startDate, slot: startSlot, onClose }: PlanDialogProps) {
  const notices = useNotices();
  const [date, setDate] = useState(startDate ?? '');
  const [slot, setSlot] = useState(startSlot ?? '');
  const [search, setSearch] = useState('');
  const [picked, setPicked] = useState<string | null>(null);
  const [servings, setServings] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);
  const params = { recipeId, date, slot, search, pickedId: picked ?? '', ...(servings === null ? {} : { servings }) };
  const editor = useQuery({
    ...bridgeQuery('meals.planEditor', params, MEALS_TABLES),
    placeholderData: keepPreviousData,
  });
  const data = editor.data;
  if (!data) return null;
  const canPlan = Boolean(data.recipeId || picked || search.trim());
  const plan = async () => {
    setBusy(true);
    try {
      const planned = await call('meals.planMeal', {
        date: data.date,
        slot: data.slot,
        recipeId: data.recipeId ?? picked ?? undefined,
        title: search,
        servings: data.servings,
      });
      notices.success(planned.notice);
      onClose();
    } catch (error) {
      notices.failure(error, 'Could not plan that meal.');
    } finally {
      setBusy(false);
    }
  };
  return (
    <Dialog open title={data.title} description={data.text} onClose={onClose} dismissible={!busy}>
      <Field label="Day">
        {(props) => <DateField id={props.id} value={data.date} clearable={false} onChange={setDate} />}
      </Field>
      <ChoiceField label="Meal" choices={data.slots} value={data.slot} onChange={setSlot} />
      {!data.recipeId && (
        <>
          <TextField
            label="Search recipes or type a meal"
            value={search}
            onChange={(value) => {
              setSearch(value.slice(0, 160));
              setPicked(null);
            }}
          />
          {data.emptyText ? (
            <p className="muted">{data.emptyText}</p>
          ) : (
            <ul className="plan-results" aria-label="Recipes">
              {data.results.map((result) => (
                <li key={result.id}>
                  <button
                    type="button"
                    className={`plan-result${picked === result.id ? ' plan-result-on' : ''}`}
                    aria-pressed={picked === result.id}
                    onClick={() => {
                      setPicked(result.id);
                      setServings(result.servings);
                    }}
                  >
                    {result.title}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
      <ServingsStepper value={data.servings} text={data.servingsText} onChange={setServings} />
      <div className="dialog-actions">
        <button type="button" className="button button-secondary" disabled={busy} onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="button button-primary" disabled={!canPlan || busy} onClick={() => void plan()}>
          Plan meal
        </button>
      </div>
    </Dialog>
  );
}

export function ServingsStepper({
  value,
  text,
  onChange,
}: {
  value: number;
  text: string;
  onChange: (n: number) => void;
}) {
  return (
    <div className="stepper" role="group" aria-label="Servings">
      <button
        type="button"
        className="icon-button"
        aria-label="Fewer servings"
        disabled={value <= 1}
        onClick={() => onChange(value - 1)}
      >
        <Minus size={16} aria-hidden="true" />
      </button>
      <span aria-live="polite">{text}</span>
      <button
        type="button"
        className="icon-button"
        aria-label="More servings"
        disabled={value >= 100}
        onClick={() => onChange(value + 1)}
      >
        <Plus size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
