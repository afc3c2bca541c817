// The sidebar of wide windows: the mark, the navigation in the user's order
// (ordinary items in blocks, Tasks and Finance as sections) and the bottom
// links. Collapsed (76 px) it shows icons only; the choice is kept per device.
import { memo, useState } from 'react';
import { Lock, Orbit, PanelLeftClose, PanelLeftOpen } from 'lucide-react';
import type { FrameData, NavEntry } from './shellApi';
import { FinanceSection, ItemEntry, NavEntryLink, TasksSection } from './NavEntries';
import { NavIcon } from './navIcons';
import { useLock } from './useLock';
import { SidebarSearchButton } from './SearchButton';
import { SyncNavEntry } from '@exchange/sync/ui/SyncStatusBadge';

const COLLAPSED_KEY = 'quorapp.sidebarCollapsed';

function useCollapsed(): [boolean, () => void] {
  const [collapsed, setCollapsed] = useState(() => localStorage.getItem(COLLAPSED_KEY) === '1');
  const toggle = () =>
    setCollapsed((was) => {
      if (was) localStorage.removeItem(COLLAPSED_KEY);
      else localStorage.setItem(COLLAPSED_KEY, '1');
      return !was;
    });
  return [collapsed, toggle];
}

// Consecutive ordinary items form one block; each group is its own section.
type Block = { kind: 'items'; items: NavEntry[] } | { kind: 'group'; item: NavEntry };
function blocksOf(nav: NavEntry[]): Block[] {
  const blocks: Block[] = [];
  for (const item of nav) {
    const last = blocks[blocks.length - 1];
    if (item.group) blocks.push({ kind: 'group', item });
    else if (last?.kind === 'items') last.items.push(item);
    else blocks.push({ kind: 'items', items: [item] });
  }
  return blocks;
}

// Drawn again only when the frame changes: an address change (each page,
// each filter) redraws just the links, whose active mark follows it.
export const Sidebar = memo(SidebarView);

function SidebarView({ frame }: { frame: FrameData }) {
  const [collapsed, toggle] = useCollapsed();
  const { locking, lock } = useLock();
  return (
    <aside className={collapsed ? 'sidebar collapsed' : 'sidebar'}>
      <div className="sidebar-top">
        <span className="app-mark">
          <Orbit size={22} aria-hidden="true" />
          <span className="nav-label">Quorbit</span>
        </span>
        <button
          type="button"
          className="icon-button"
          aria-label={collapsed ? 'Expand sidebar' : 'Collapse sidebar'}
          title={collapsed ? 'Expand sidebar' : 'Collapse sidebar'}
          aria-pressed={collapsed}
          onClick={toggle}
        >
          {collapsed ? <PanelLeftOpen size={18} aria-hidden="true" /> : <PanelLeftClose size={18} aria-hidden="true" />}
        </button>
      </div>
      <SidebarSearchButton />
      <nav className="sidebar-nav" aria-label="Main">
        {blocksOf(frame.nav).map((block) =>
          block.kind === 'items' ? (
            <ul key={block.items[0].id} className="nav-list">
              {block.items.map((item) => (
                <li key={item.id}>
                  <ItemEntry item={item} />
                </li>
              ))}
            </ul>
          ) : block.item.id === 'tasks' ? (
            <TasksSection key="tasks" />
          ) : (
            <FinanceSection key={block.item.id} finance={frame.finance} />
          ),
        )}
      </nav>
      <div className="sidebar-bottom">
        <ul className="nav-list">
          {frame.links.map((link) => (
            <li key={link.id}>
              {link.id === 'sync' ? (
                <SyncNavEntry to={link.route} label={link.label} icon={<NavIcon id={link.id} />} />
              ) : (
                <NavEntryLink to={link.route} label={link.label} icon={<NavIcon id={link.id} />} />
              )}
            </li>
          ))}
        </ul>
        <button
          type="button"
          className="nav-entry nav-lock"
          aria-label="Lock Quorbit"
          title="Lock Quorbit"
          disabled={locking}
          onClick={lock}
        >
          <Lock size={18} aria-hidden="true" />
          <span className="nav-label">{locking ? 'Locking' : 'Lock'}</span>
        </button>
      </div>
    </aside>
  );
}
