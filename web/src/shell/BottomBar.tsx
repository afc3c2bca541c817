// The bottom bar of narrow windows. Which entry is current comes with the
// frame data: "More" stands for every page that is not on the bar.
import { Link, useLocation } from 'react-router';
import type { BarEntry } from './shellApi';
import { NavIcon } from './navIcons';

function isCurrent(entry: BarEntry, path: string): boolean {
  if (entry.exact) return path === entry.route;
  return entry.currentOn.some((route) => path === route || path.startsWith(`${route}/`));
}

export function BottomBar({ entries }: { entries: BarEntry[] }) {
  const { pathname } = useLocation();
  return (
    <nav className="bottom-bar" aria-label="Main">
      {entries.map((entry) => (
        <Link
          key={entry.id}
          to={entry.route}
          className="bottom-entry"
          aria-current={isCurrent(entry, pathname) ? 'page' : undefined}
        >
          <span className="bottom-icon">
            <NavIcon id={entry.id} size={20} />
            {entry.badge != null && (
              <span className="bottom-badge" aria-label={`(${entry.badge})`}>
                {entry.badge}
              </span>
            )}
          </span>
          <span>{entry.label}</span>
        </Link>
      ))}
    </nav>
  );
}
