// The section tabs of the whole Dreams & Goals area.
import { NavLink } from 'react-router';

export function AreaTabs({ tabs }: { tabs: { label: string; to: string }[] }) {
  return (
    <nav className="goal-tabs" aria-label="Dreams & Goals sections">
      {tabs.map((tab) => (
        <NavLink key={tab.to} to={tab.to} end className={({ isActive }) => `goal-tab${isActive ? ' goal-tab-on' : ''}`}>
          {tab.label}
        </NavLink>
      ))}
    </nav>
  );
}
