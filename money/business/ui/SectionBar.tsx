// The row of links every business page shows under its header.
import { NavLink } from 'react-router';

const SECTIONS = [
  { to: '/business', label: 'Overview', end: true },
  { to: '/business/time', label: 'Time' },
  { to: '/business/invoices', label: 'Invoices' },
  { to: '/business/clients', label: 'Clients' },
  { to: '/business/expenses', label: 'Expenses' },
  { to: '/business/reports', label: 'BTW & hours' },
  { to: '/business/profile', label: 'Profile' },
];

export function SectionBar() {
  return (
    <nav className="business-sections" aria-label="Business sections">
      {SECTIONS.map((section) => (
        <NavLink
          key={section.to}
          to={section.to}
          end={section.end}
          className={({ isActive }) => `business-section${isActive ? ' business-section-active' : ''}`}
        >
          {section.label}
        </NavLink>
      ))}
    </nav>
  );
}
