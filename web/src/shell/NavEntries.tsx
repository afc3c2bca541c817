// Entries of the sidebar: ordinary items, the Tasks and Finance sections.
import { useDeferredValue } from 'react';
import { useQuery } from '@tanstack/react-query';
import { MoreHorizontal, Plus } from 'lucide-react';
import { overviewQuery } from '@planning/tasks/ui/tasksApi';
import { TasksProvider, useTasks } from '@planning/tasks/ui/TasksContext';
import type { FrameData, NavEntry } from './shellApi';
import type { BridgeAnswer } from '../generated/views';
import { IconTile, SmartViewIcon } from './navIcons';
import { PopupMenu } from '../ui/PopupMenu';
import { NavAnchor } from './navAddress';

interface EntryProps {
  to: string;
  label: string;
  title?: string;
  icon: React.ReactNode;
  count?: number | null;
  countTooltip?: string;
  danger?: boolean;
  end?: boolean;
  /** A small status mark after the label (sync), and its words for the entry's name. */
  status?: React.ReactNode;
  statusLabel?: string;
}

// One link; collapsed it shows only the icon with the title as tooltip.
export function NavEntryLink({
  to,
  label,
  title,
  icon,
  count,
  countTooltip,
  danger,
  end,
  status,
  statusLabel,
}: EntryProps) {
  return (
    <NavAnchor
      to={to}
      end={end}
      className="nav-entry"
      title={title ?? label}
      aria-label={statusLabel ? `${label}, ${statusLabel}` : undefined}
    >
      {icon}
      <span className="nav-label">{label}</span>
      {status}
      {count != null && count > 0 && (
        <span className={danger ? 'nav-count danger' : 'nav-count'} title={countTooltip}>
          {count}
        </span>
      )}
    </NavAnchor>
  );
}

export function ItemEntry({ item }: { item: NavEntry }) {
  return (
    <NavEntryLink
      to={item.route}
      end={item.route === '/'}
      label={item.label}
      title={item.title}
      icon={<IconTile id={item.id} color={item.color} size={26} />}
      count={item.badge?.count}
      countTooltip={item.badge?.tooltip}
    />
  );
}

export function TasksSection() {
  return (
    <TasksProvider>
      <TasksSectionBody />
    </TasksProvider>
  );
}

type ListRow = BridgeAnswer<'tasks.overview'>['lists'][number];

// The user's lists draw in the frame after the rest of the sidebar: with
// many lists they are most of its elements, mostly below the fold, and the
// page the user opened should not wait for them.
const NO_LISTS: ListRow[] = [];

function TasksSectionBody() {
  const overview = useQuery(overviewQuery());
  const tasks = useTasks();
  const data = overview.data;
  const lists = useDeferredValue(data?.lists ?? NO_LISTS, NO_LISTS);
  return (
    <section className="nav-section" aria-labelledby="nav-tasks-heading">
      <h2 id="nav-tasks-heading" className="nav-heading">
        Tasks
      </h2>
      <ul className="nav-list">
        {data?.tiles.map((tile) => (
          <li key={tile.id}>
            <NavEntryLink
              to={`/tasks/${tile.id}`}
              label={tile.title}
              icon={
                <span className="icon-tile" style={{ background: tile.color }} aria-hidden="true">
                  <SmartViewIcon id={tile.id} />
                </span>
              }
              count={tile.id === 'completed' ? null : tile.count}
              danger={tile.id === 'overdue'}
            />
          </li>
        ))}
      </ul>
      <div className="nav-subheading">
        <h3 className="nav-heading">My lists</h3>
        <button
          type="button"
          className="icon-button nav-add"
          aria-label="New list"
          title="New list"
          onClick={() => tasks.openListEditor()}
        >
          <Plus size={16} aria-hidden="true" />
        </button>
      </div>
      {data && data.lists.length === 0 && <p className="nav-empty muted">No lists yet. Use + to create one.</p>}
      <ul className="nav-list">
        {lists.map((list) => (
          <li key={list.id} className="nav-list-row">
            <NavEntryLink
              to={`/tasks/list/${list.id}`}
              label={list.name}
              icon={
                <span className="icon-tile letter" style={{ background: list.color }} aria-hidden="true">
                  {list.letter}
                </span>
              }
              count={list.count}
            />
            <PopupMenu
              label={`Options for ${list.name}`}
              icon={<MoreHorizontal size={16} aria-hidden="true" />}
              items={[
                { label: 'Edit list', run: () => tasks.openListEditor(list.id) },
                { label: 'Delete list', danger: true, run: () => void tasks.requestDeleteList(list.id) },
              ]}
            />
          </li>
        ))}
      </ul>
    </section>
  );
}

export function FinanceSection({ finance }: { finance: FrameData['finance'] }) {
  return (
    <section className="nav-section" aria-labelledby="nav-finance-heading">
      <h2 id="nav-finance-heading" className="nav-heading">
        Finance
      </h2>
      <ul className="nav-list">
        <li>
          <NavEntryLink
            to="/finance"
            end
            label="Overview"
            icon={<IconTile id="finance" color="#30D158" size={26} />}
            count={finance.overdue}
            countTooltip="Overdue bills"
            danger
          />
        </li>
        <li>
          <NavEntryLink
            to="/finance/bills"
            label="Bills"
            icon={<IconTile id="bills" color="#FF453A" size={26} />}
            count={finance.dueSoon}
            countTooltip="Bills due in the next 7 days"
          />
        </li>
        <li>
          <NavEntryLink
            to="/finance/budgets"
            label="Budgets"
            icon={<IconTile id="wallet" color="#FF9F0A" size={26} />}
          />
        </li>
      </ul>
    </section>
  );
}
