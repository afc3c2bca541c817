// The task actions every screen offers (toggle, subtasks, duplicate, delete
// with Undo) and the dialogs they open (task editor, list editor, delete
// confirmations). Wrap a screen in <TasksProvider> and call useTasks().
import { createContext, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { matchPath, useLocation } from 'react-router';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { TaskEditor } from './TaskEditor';
import { ListEditor } from './ListEditor';
import { useStableNavigate } from '@web/ui/useStableNavigate';

export interface EditorTarget {
  taskId?: string;
  view?: string;
  listId?: string;
}

export interface TasksUi {
  toggle(id: string): Promise<void>;
  toggleSubtask(id: string, subtaskId: string): Promise<void>;
  duplicate(id: string): Promise<void>;
  requestDelete(ids: string[]): Promise<void>;
  /** "Clear all" of the completed view with its tag filter; the core finds the tasks. */
  requestClearCompleted(tag: string): Promise<void>;
  openEditor(target: EditorTarget): void;
  openListEditor(listId?: string): void;
  /** A user on that list's page goes to Today once it is deleted, whichever menu asked. */
  requestDeleteList(listId: string): Promise<void>;
}

const TasksContext = createContext<TasksUi | null>(null);

export function useTasks(): TasksUi {
  const ui = useContext(TasksContext);
  if (!ui) throw new Error('useTasks needs a TasksProvider');
  return ui;
}

export function TasksProvider({ children }: { children: ReactNode }) {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const navigate = useStableNavigate();
  const { pathname } = useLocation();
  const pathnameRef = useRef(pathname);
  useEffect(() => {
    pathnameRef.current = pathname;
  }, [pathname]);
  const [editor, setEditor] = useState<EditorTarget | null>(null);
  const [listEditor, setListEditor] = useState<{ listId?: string } | null>(null);
  const { ask, dialog: confirmationDialog } = useDeleteConfirmation();

  const ui = useMemo<TasksUi>(
    () => ({
      async toggle(id) {
        try {
          const result = await call('tasks.toggleComplete', { id });
          if (result.completed)
            notices.undoable(result.notice, () => call('tasks.setCompleted', { id, completed: false }));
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
          const result = await call('tasks.duplicate', { id });
          notices.success(result.notice);
        } catch (error) {
          notices.failure(error, 'Could not duplicate the task.');
        }
      },
      requestDelete: (ids) =>
        ask(
          () => call('tasks.deleteConfirmation', { ids }),
          () =>
            deleteWithUndo(
              () => call('tasks.deleteTasks', { ids }),
              (result) => call('tasks.restoreTasks', { tasks: result.removed }),
              'Task restored',
            ),
          'Could not delete the task.',
        ),
      requestClearCompleted: (tag) =>
        ask(
          () => call('tasks.clearConfirmation', { tag }),
          () =>
            deleteWithUndo(
              () => call('tasks.clearCompleted', { tag }),
              () => call('tasks.undoClear'),
            ),
          'Could not delete the task.',
        ),
      openEditor: (target) => setEditor(target),
      openListEditor: (listId) => setListEditor({ listId }),
      requestDeleteList: (listId) =>
        ask(
          () => call('tasks.deleteListConfirmation', { listId }),
          async () => {
            await deleteWithUndo(
              () => call('tasks.deleteList', { listId }),
              (result) => call('tasks.restoreList', { list: result.list, tasks: result.tasks }),
              'List restored',
            );
            if (matchPath('/tasks/list/:listId', pathnameRef.current)?.params.listId === listId)
              navigate('/tasks/today');
          },
          'Could not delete the list.',
        ),
    }),
    [notices, deleteWithUndo, ask, navigate],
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
      {confirmationDialog}
    </TasksContext.Provider>
  );
}
