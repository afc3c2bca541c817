// A row of links to a module's pages, under its page header. `narrowOnly`:
// shown only below 768 px, where the main navigation hides the sub-pages.
//   <SectionBar label="Meals sections" links={[{ to: '/meals', label: 'Recipes', end: true }, …]} narrowOnly />
import { NavLink } from 'react-router';

export interface SectionLink {
  to: string;
  label: string;
  /** Active only on exactly this address. */
  end?: boolean;
}

interface SectionBarProps {
  label: string;
  links: SectionLink[];
  narrowOnly?: boolean;
}

export function SectionBar({ label, links, narrowOnly }: SectionBarProps) {
  return (
    <nav className={`section-bar${narrowOnly ? ' section-bar-narrow' : ''}`} aria-label={label}>
      {links.map((link) => (
        <NavLink
          key={link.to}
          to={link.to}
          end={link.end}
          className={({ isActive }) => `section-bar-link${isActive ? ' section-bar-link-active' : ''}`}
        >
          {link.label}
        </NavLink>
      ))}
    </nav>
  );
}
