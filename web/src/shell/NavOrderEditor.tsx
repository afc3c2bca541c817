// "Sidebar order" on the settings page: drag handles, Move up / Move down,
// reset with Undo. Every change saves `navOrder` at once.
import { useQuery } from '@tanstack/react-query';
import { ChevronDown, ChevronUp } from 'lucide-react';
import type { MethodAnswering } from '../bridge';
import type { NavOrderChange } from '../generated/views';
import { useNotices } from '../ui/Notices';
import { BusyIndicator } from '../ui/Spinner';
import { changeNavOrder, navOrderQuery } from './shellApi';
import { IconTile } from './navIcons';
import { SortableRows } from '../ui/SortableRows';

const SAVE_FAILED = 'Could not save the sidebar order.';

export function NavOrderEditor() {
  const order = useQuery(navOrderQuery());
  const notices = useNotices();

  const change = async (method: MethodAnswering<NavOrderChange>, params: object = {}) => {
    try {
      const saved = await changeNavOrder(method, params);
      if (saved.notice)
        notices.undoable(saved.notice, () => changeNavOrder('shell.setNavOrder', { order: saved.previous }));
      return true;
    } catch (error) {
      notices.failure(error, SAVE_FAILED);
      return false;
    }
  };

  return (
    <section className="card settings-card" aria-labelledby="sidebar-order-title">
      <h2 id="sidebar-order-title" className="card-title">
        Sidebar order
      </h2>
      {order.isPending && <BusyIndicator label="Loading the sidebar order" />}
      {order.isError && (
        <p role="alert" className="notice-error">
          {order.error.message}
        </p>
      )}
      {order.data && (
        <>
          <p className="muted">{order.data.description}</p>
          <SortableRows
            label="Sidebar order"
            onMove={({ id, onto }) => change('shell.moveNavItem', { id, onto })}
            rows={order.data.rows.map((row, index, rows) => ({
              id: row.id,
              name: row.label,
              handleLabel: row.handleLabel,
              dimmed: row.switchedOff,
              content: (
                <>
                  <IconTile id={row.id} color={row.color} size={26} />
                  <span className="row-text">
                    <span className="row-title">
                      {row.label}
                      {row.note && <span className="muted">{row.note}</span>}
                    </span>
                  </span>
                  <button
                    type="button"
                    className="icon-button"
                    aria-label="Move up"
                    title="Move up"
                    disabled={index === 0}
                    onClick={() => void change('shell.moveNavItem', { id: row.id, step: -1 })}
                  >
                    <ChevronUp size={16} aria-hidden="true" />
                  </button>
                  <button
                    type="button"
                    className="icon-button"
                    aria-label="Move down"
                    title="Move down"
                    disabled={index === rows.length - 1}
                    onClick={() => void change('shell.moveNavItem', { id: row.id, step: 1 })}
                  >
                    <ChevronDown size={16} aria-hidden="true" />
                  </button>
                </>
              ),
            }))}
          />
          <button
            type="button"
            className="button button-secondary"
            disabled={!order.data.canReset}
            onClick={() => void change('shell.resetNavOrder')}
          >
            Reset to default order
          </button>
        </>
      )}
    </section>
  );
}
