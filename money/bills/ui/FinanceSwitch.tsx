// The segmented switch between the three finance routes, shown above the
// title on narrow screens.
import { NavLink } from 'react-router';

const SECTIONS = [
  { to: '/finance', label: 'Overview' },
  { to: '/finance/bills', label: 'Bills' },
  { to: '/finance/budgets', label: 'Budgets' },
];

export function FinanceSwitch() {
  return (
    <nav className="finance-switch segmented" aria-label="Finance sections">
      {SECTIONS.map((s) => (
        <NavLink key={s.to} to={s.to} end className={({ isActive }) => (isActive ? 'segmented-on' : undefined)}>
          {s.label}
        </NavLink>
      ))}
    </nav>
  );
}
