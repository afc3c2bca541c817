// Budget bars: per category what was paid and what is still due in the
// month, against its budget (the danger colour when over).
import type { BudgetBar } from '@web/generated/views';

export function BudgetBars({ bars }: { bars: BudgetBar[] }) {
  return (
    <ul className="budget-bars">
      {bars.map((bar) => {
        const color = bar.over ? 'var(--danger)' : bar.color;
        return (
          <li key={bar.id ?? 'none'} className="budget-bar-row">
            <div className="budget-bar-head">
              <span>{bar.name}</span>
              <span className={bar.over ? 'figure-danger' : 'muted'}>{bar.figure}</span>
            </div>
            <div className="budget-bar" role="img" aria-label={bar.description}>
              <span style={{ width: `${bar.paidShare * 100}%`, background: color }} />
              <span style={{ width: `${bar.dueShare * 100}%`, background: color, opacity: 0.4 }} />
            </div>
          </li>
        );
      })}
    </ul>
  );
}
