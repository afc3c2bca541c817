// The dashboard layout editor: reorder by handle, hide and show with Undo,
// reset with Undo. Every change is saved at once.
import { useQuery } from '@tanstack/react-query';
import { EyeOff } from 'lucide-react';
import type { MethodAnswering } from '../bridge';
import type { LayoutChange } from '../generated/views';
import { useNotices } from '../ui/Notices';
import { BusyIndicator } from '../ui/Spinner';
import { changeLayout, layoutQuery, type SectionInfo } from './shellApi';
import { IconTile } from './navIcons';
import { SortableRows } from '../ui/SortableRows';

const SAVE_FAILED = 'Could not save the dashboard layout.';

export function LayoutEditor() {
  const layout = useQuery(layoutQuery());
  const notices = useNotices();

  const change = async (method: MethodAnswering<LayoutChange>, params: object = {}) => {
    try {
      const saved = await changeLayout(method, params);
      if (saved.notice)
        notices.undoable(saved.notice, () => changeLayout('shell.setLayout', { layout: saved.previous }));
      return true;
    } catch (error) {
      notices.failure(error, SAVE_FAILED);
      return false;
    }
  };

  if (layout.isPending) return <BusyIndicator label="Loading the layout" />;
  if (layout.isError)
    return (
      <p role="alert" className="notice-error">
        {layout.error.message}
      </p>
    );
  const data = layout.data;

  return (
    <div className="layout-editor">
      <p className="muted">{data.text}</p>
      {data.noneShown ? (
        <p className="card muted">{data.noneShown}</p>
      ) : (
        <SortableRows
          label="Shown widgets"
          onMove={({ id, onto }) => change('shell.moveSection', { id, onto })}
          rows={data.shown.map((section) => ({
            id: section.id,
            name: section.title,
            handleLabel: section.handleLabel,
            dimmed: section.switchedOff,
            content: (
              <>
                <SectionSummary section={section} />
                <button
                  type="button"
                  className="icon-button"
                  aria-label={section.hideLabel}
                  title={section.hideLabel}
                  onClick={() => void change('shell.hideSection', { id: section.id })}
                >
                  <EyeOff size={16} aria-hidden="true" />
                </button>
              </>
            ),
          }))}
        />
      )}
      {data.hidden.length > 0 && (
        <>
          <h2 className="section-heading">Hidden widgets</h2>
          <ul className="sortable-rows" aria-label="Hidden widgets">
            {data.hidden.map((section) => (
              <li key={section.id} className="sortable-row sortable-row-dimmed">
                <SectionSummary section={section} />
                <button
                  type="button"
                  className="button button-secondary"
                  aria-label={section.showLabel}
                  onClick={() => void change('shell.showSection', { id: section.id })}
                >
                  Show
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
      <button
        type="button"
        className="button button-secondary"
        disabled={!data.canReset}
        onClick={() => void change('shell.resetLayout')}
      >
        Reset layout
      </button>
    </div>
  );
}

type EditorSection = SectionInfo & { note: string };

// A dashboard section as the editor lists it: its tile, title (with " · switched off") and description.
function SectionSummary({ section }: { section: EditorSection }) {
  return (
    <>
      <IconTile id={section.id} color={section.color} />
      <span className="row-text">
        <span className="row-title">
          {section.title}
          {section.note && <span className="muted">{section.note}</span>}
        </span>
        <span className="muted">{section.description}</span>
      </span>
    </>
  );
}
