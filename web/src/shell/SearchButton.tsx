// The buttons that open the command palette: the sidebar's ("Search" and the
// shortcut), the Today header's icon and the More page's row.
import { Search } from 'lucide-react';
import { palette, shortcutLabel } from '@shell/ui/paletteState';

export function SidebarSearchButton() {
  const shortcut = shortcutLabel();
  return (
    <button
      type="button"
      className="sidebar-search"
      aria-label={`Search everything (${shortcut})`}
      title={`Search (${shortcut})`}
      onClick={() => palette.open()}
    >
      <Search size={18} aria-hidden="true" />
      <span className="nav-label">Search</span>
      <kbd className="nav-label sidebar-search-key">{shortcut}</kbd>
    </button>
  );
}

export function TodaySearchButton() {
  const shortcut = shortcutLabel();
  return (
    <button
      type="button"
      className="icon-button"
      aria-label={`Search everything (${shortcut})`}
      title={`Search (${shortcut})`}
      onClick={() => palette.open()}
    >
      <Search size={18} aria-hidden="true" />
    </button>
  );
}

export function MoreSearchButton() {
  return (
    <button type="button" className="button button-secondary more-search" onClick={() => palette.open()}>
      <Search size={18} aria-hidden="true" />
      Search everything
    </button>
  );
}
