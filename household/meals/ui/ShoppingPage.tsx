// The shopping list (/meals/shopping): typed items, "From meal plan", the
// items to get by shop section, the basket and the list's actions.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { ChevronDown, MoreHorizontal, Pencil, ShoppingBasket } from 'lucide-react';
import { call } from '@web/bridge';
import type { MealsShopping, ShoppingRow } from '@web/generated/views';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { ItemDialog } from './ItemDialog';
import { MealsFrame } from './MealsFrame';
import { addItemDialog, shoppingQuery } from './mealsApi';

export function ShoppingPage() {
  const page = useQuery(shoppingQuery());
  return (
    <LoadedPage query={page} loading="Loading shopping list" errorTitle="Could not load your shopping list.">
      {(data) => <ShoppingList data={data} />}
    </LoadedPage>
  );
}

function ShoppingList({ data }: { data: MealsShopping }) {
  const notices = useNotices();
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const preset = addItemDialog.use();
  const [text, setText] = useState(preset?.text ?? '');
  const [error, setError] = useState<string | null>(null);
  const [editing, setEditing] = useState<string | null>(null);

  const add = async () => {
    try {
      await call('meals.addItem', { text });
      setText('');
      setError(null);
      addItemDialog.close();
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : 'Type what you need, e.g. “2 kg potatoes”.');
    }
  };
  const fromPlan = async (weeks: string) => {
    try {
      notices.success((await call('meals.makeList', { weeks })).notice);
    } catch (failure) {
      notices.failure(failure, 'Could not make the shopping list.');
    }
  };
  const toggle = async (id: string) => {
    try {
      await call('meals.toggleItem', { id });
    } catch (failure) {
      notices.failure(failure, 'Could not save the item.');
    }
  };
  const clearTicked = async () => {
    try {
      await deleteWithUndo(
        () => call('meals.clearTicked'),
        (removed) => call('meals.restoreItems', { items: removed.removed, what: 'ticked' }),
      );
    } catch (failure) {
      notices.failure(failure, 'Could not clear the ticked items.');
    }
  };
  const clearAll = () =>
    confirmation.ask(
      () => call('meals.clearAllConfirmation'),
      () =>
        deleteWithUndo(
          () => call('meals.clearAll'),
          (removed) => call('meals.restoreItems', { items: removed.removed, what: 'list' }),
        ),
      'Could not clear the list.',
    );

  const row = (item: ShoppingRow) => (
    <li key={item.id} className={`shopping-item${item.checked ? ' shopping-item-ticked' : ''}`}>
      <label>
        <input
          type="checkbox"
          aria-label={item.tickLabel}
          checked={item.checked}
          onChange={() => void toggle(item.id)}
        />
        {item.quantity && <strong>{item.quantity}</strong>} {item.name}
      </label>
      {item.forText && <span className="muted shopping-for">{item.forText}</span>}
      <button type="button" className="icon-button" aria-label={item.editLabel} onClick={() => setEditing(item.id)}>
        <Pencil size={14} aria-hidden="true" />
      </button>
    </li>
  );

  return (
    <MealsFrame className="shopping-page" title={data.title} subtitle={data.subtitle}>
      <div className="shopping-toolbar">
        <PopupMenu
          label={data.fromPlanLabel}
          icon={
            <span className="shopping-from-plan">
              From meal plan <ChevronDown size={14} aria-hidden="true" />
            </span>
          }
          items={data.fromPlan.map((choice) => ({ label: choice.label, run: () => void fromPlan(choice.value) }))}
        />
        <PopupMenu
          label="More"
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[
            { label: 'Clear the whole list', danger: true, disabled: data.total === 0, run: () => void clearAll() },
          ]}
        />
      </div>
      <form
        className="shopping-add"
        onSubmit={(event) => {
          event.preventDefault();
          if (text.trim()) void add();
        }}
      >
        <input
          className="input"
          aria-label={data.addPlaceholder}
          placeholder={data.addPlaceholder}
          maxLength={160}
          value={text}
          aria-invalid={error ? true : undefined}
          aria-describedby={error ? 'shopping-add-error' : undefined}
          onChange={(event) => setText(event.target.value)}
        />
        <button type="submit" className="button button-primary" disabled={!text.trim()}>
          Add to the list
        </button>
      </form>
      {error && (
        <p id="shopping-add-error" className="field-error" role="alert">
          {error}
        </p>
      )}
      {data.empty && (
        <EmptyState
          icon={<ShoppingBasket size={28} aria-hidden="true" />}
          title={data.empty.title}
          text={data.empty.text}
        />
      )}
      {data.allDone && <p className="shopping-all-done">{data.allDone}</p>}
      {data.sections.map((section) => (
        <section key={section.name} className="shopping-section" aria-label={section.name}>
          <h2>{section.name}</h2>
          <ul>{section.items.map(row)}</ul>
        </section>
      ))}
      {data.basket.length > 0 && (
        <details className="shopping-basket" open>
          <summary>{data.basketTitle}</summary>
          <ul>{data.basket.map(row)}</ul>
          <button type="button" className="button button-secondary" onClick={() => void clearTicked()}>
            Clear ticked
          </button>
        </details>
      )}
      <p className="muted shopping-share">{data.shareLine}</p>
      {editing && <ItemDialog id={editing} onClose={() => setEditing(null)} />}
      {confirmation.dialog}
    </MealsFrame>
  );
}
