// The task actions every screen offers (toggle, subtasks, duplicate, delete
// with Undo) and the dialogs they open (task editor, list editor, delete
// confirmations). Wrap a screen in <TasksProvider> and call useTasks().
import { createContext, useContext, useMemo, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { useNotices } from '@web/ui/Notices';
import { TaskEditor } from './TaskEditor';
import { ListEditor } from './ListEditor';

export interface EditorTarget {
  taskId?: string;
  view?: string;
  listId?: string;
}

interface Confirmation {
  title: string;
  text: string;
  run: () => Promise<void>;
  failureText: string;
}

export interface TasksUi {
  toggle(id: string): Promise<void>;
  toggleSubtask(id: string, subtaskId: string): Promise<void>;
  duplicate(id: string): Promise<void>;
  requestDelete(ids: string[]): Promise<void>;
  openEditor(target: EditorTarget): void;
  openListEditor(listId?: string): void;
  requestDeleteList(listId: string, onDeleted?: () => void): Promise<void>;
}

const TasksContext = createContext<TasksUi | null>(null);

export function useTasks(): TasksUi {
  const ui = useContext(TasksContext);
  if (!ui) throw new Error('useTasks needs a TasksProvider');
  return ui;
}

interface Removed {
  removed: unknown[];
  notice: string;
}

export function TasksProvider({ children }: { children: ReactNode }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const [editor, setEditor] = useState<EditorTarget | null>(null);
  const [listEditor, setListEditor] = useState<{ listId?: string } | null>(null);
  const [confirmation, setConfirmation] = useState<Confirmation | null>(null);

  const ui = useMemo<TasksUi>(
    () => ({
      async toggle(id) {
        try {
          const result = await call<{ completed: boolean; notice: string }>('tasks.toggleComplete', { id });
          if (result.completed)
            notices.undoable(result.notice, () => call('tasks.toggleComplete', { id }), { restored: 'Marked as not done' });
          else notices.success(result.notice);
        } catch (error) {
          notices.failure(error, 'Could not update the task.');
        }
      },
      async toggleSubtask(id, subtaskId) {
        try {
          await call('tasks.toggleSubtask', { id, subtaskId });
        } catch (error) {
          notices.failure(error, 'Could not update the subtask.');
        }
      },
      async duplicate(id) {
        try {
          const result = await call<{ notice: string }>('tasks.duplicate', { id });
          notices.success(result.notice);
        } catch (error) {
          notices.failure(error, 'Could not duplicate the task.');
        }
      },
      async requestDelete(ids) {
        try {
          const text = await call('tasks.deleteConfirmation', { ids });
          setConfirmation({
            ...text,
            failureText: 'Could not delete the task.',
            run: async () => {
              const result = await call<Removed>('tasks.deleteTasks', { ids });
              notices.undoable(result.notice, () => call('tasks.restoreTasks', { tasks: result.removed }), {
                restored: 'Task restored',
              });
            },
          });
        } catch (error) {
          notices.failure(error, 'Could not delete the task.');
        }
      },
      openEditor: (target) => setEditor(target),
      openListEditor: (listId) => setListEditor({ listId }),
      async requestDeleteList(listId, onDeleted) {
        try {
          const text = await call('tasks.deleteListConfirmation', { listId });
          setConfirmation({
            ...text,
            failureText: 'Could not delete the list.',
            run: async () => {
              const result = await call<{ list: unknown; tasks: unknown[]; notice: string }>('tasks.deleteList', { listId });
              onDeleted?.();
              notices.undoable(result.notice, () => call('tasks.restoreList', { list: result.list, tasks: result.tasks }), {
                restored: 'List restored',
              });
            },
          });
        } catch (error) {
          notices.failure(error, 'Could not delete the list.');
        }
      },
    }),
    [notices],
  );

  return (
    <TasksContext.Provider value={ui}>
      {children}
      {editor && (
        <TaskEditor
          target={editor}
          onClose={() => setEditor(null)}
          onDelete={(id) => {
            setEditor(null);
            void ui.requestDelete([id]);
          }}
        />
      )}
      {listEditor && (
        <ListEditor
          listId={listEditor.listId}
          onClose={() => setListEditor(null)}
          onCreated={(id) => navigate(`/tasks/list/${id}`)}
        />
      )}
      <ConfirmDialog
        open={confirmation !== null}
        title={confirmation?.title ?? ''}
        text={confirmation?.text ?? ''}
        failureText={confirmation?.failureText}
        busyLabel="Deleting"
        onConfirm={() => confirmation?.run()}
        onClose={() => setConfirmation(null)}
      />
    </TasksContext.Provider>
  );
}
