// The editor's "Repeat" section: the schedule in words and its buttons. Each
// action first saves what is still pending in the editor (`beforeEach`).
import { useState } from 'react';
import { call } from '@web/bridge';
import type { ChecklistEditor } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { RepeatDialog } from './RepeatDialog';

interface Props {
  templateId: string;
  repeat: ChecklistEditor['repeat'];
  beforeEach: () => Promise<void>;
}

const FAILED = 'Could not update the schedule.';

export function RepeatSection({ templateId, repeat, beforeEach }: Props) {
  const notices = useNotices();
  const [editing, setEditing] = useState(false);
  const run = async (action: () => Promise<void>) => {
    try {
      await beforeEach();
      await action();
    } catch (error) {
      notices.failure(error, FAILED);
    }
  };
  const setPaused = (paused: boolean) =>
    run(async () => notices.success((await call('checklists.setPaused', { id: templateId, paused })).notice));
  const turnOff = () =>
    run(async () => {
      const before = await call('checklists.turnOffRepeat', { id: templateId });
      notices.undoable(
        before.notice,
        () => call('checklists.restoreRepeat', { id: templateId, schedule: before.schedule }),
        {
          restored: 'Schedule restored',
        },
      );
    });
  return (
    <section className="checklist-editor-block" aria-labelledby="checklist-repeat-title">
      <h2 id="checklist-repeat-title" className="section-title">
        Repeat
      </h2>
      <p className="muted">{repeat.text}</p>
      <div className="checklist-editor-actions">
        <button
          type="button"
          className="button button-secondary"
          onClick={() => void run(async () => setEditing(true))}
        >
          {repeat.setUpLabel}
        </button>
        {repeat.pause && (
          <button
            type="button"
            className="button button-secondary"
            onClick={() => void setPaused(repeat.pause === 'Pause')}
          >
            {repeat.pause}
          </button>
        )}
        {repeat.canTurnOff && (
          <button type="button" className="button button-secondary" onClick={() => void turnOff()}>
            Turn off
          </button>
        )}
      </div>
      {editing && <RepeatDialog templateId={templateId} onClose={() => setEditing(false)} />}
    </section>
  );
}
