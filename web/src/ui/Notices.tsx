// Transient notices: top centre from 768 px wide (below the page's title row
// while it shows), bottom centre below, each with a close button. Wrap the app once in <NoticeProvider>, then:
//   const notices = useNotices();
//   notices.success('Password changed');
//   notices.error(errorMessage(error, 'Could not save the task.'));   // or notices.failure(error, fallback)
//   notices.undoable('Task deleted', () => call('tasks.restore', { ids }));
//     (stays 6 s with "Undo"; then the undo answer's own `notice` when it has
//      one, else the `restored` text you pass, else "Restored"; or "Could not
//      undo." when the undo action throws)
import {
  createContext,
  useCallback,
  useContext,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
  type ReactNode,
} from 'react';
import { X } from 'lucide-react';
import { errorMessage } from './errorMessage';

type Kind = 'success' | 'error' | 'info';

interface Notice {
  id: number;
  kind: Kind;
  text: string;
  undo?: () => Promise<unknown> | unknown;
  restored?: string;
}

export interface Notices {
  success(text: string): void;
  info(text: string): void;
  error(text: string): void;
  /** An error notice with the failure's message, or the fallback. */
  failure(error: unknown, fallback: string): void;
  undoable(text: string, undo: () => Promise<unknown> | unknown, options?: { restored?: string }): void;
}

export const UNDO_MS = 6000;
const MAX_SHOWN = 3;

// The core's own words for what an answer did ({notice}), if it has them.
function noticeOf(answer: unknown): string | undefined {
  if (answer && typeof answer === 'object' && 'notice' in answer && typeof answer.notice === 'string')
    return answer.notice;
  return undefined;
}
const SHOW_MS: Record<Kind, number> = { success: 4000, info: 5000, error: 7000 };

// Where a wide window's stack starts: under the page's header (title, its
// subtitle and button) when it is on screen, else near the top.
function stackTop(): number {
  const title = document.querySelector('main h1');
  const header = title?.closest('header') ?? title;
  const bottom = header?.getBoundingClientRect().bottom ?? 0;
  return Math.round(Math.min(Math.max(bottom + 8, 16), window.innerHeight / 3));
}

const NoticeContext = createContext<Notices | null>(null);

export function useNotices(): Notices {
  const notices = useContext(NoticeContext);
  if (!notices) throw new Error('useNotices needs a NoticeProvider');
  return notices;
}

export function NoticeProvider({ children }: { children: ReactNode }) {
  const [list, setList] = useState<Notice[]>([]);
  const [top, setTop] = useState(16);
  const nextId = useRef(1);
  const timers = useRef(new Map<number, ReturnType<typeof setTimeout>>());

  const dismiss = useCallback((id: number) => {
    clearTimeout(timers.current.get(id));
    timers.current.delete(id);
    setList((current) => current.filter((n) => n.id !== id));
  }, []);

  const push = useCallback(
    (notice: Omit<Notice, 'id'>) => {
      const id = nextId.current++;
      setTop(stackTop());
      // Three at most: older ones give way rather than pile up over the page.
      setList((current) => [...current.slice(-(MAX_SHOWN - 1)), { ...notice, id }]);
      const ms = notice.undo ? UNDO_MS : SHOW_MS[notice.kind];
      timers.current.set(
        id,
        setTimeout(() => dismiss(id), ms),
      );
    },
    [dismiss],
  );

  const notices = useMemo<Notices>(
    () => ({
      success: (text) => push({ kind: 'success', text }),
      info: (text) => push({ kind: 'info', text }),
      error: (text) => push({ kind: 'error', text }),
      failure: (error, fallback) => push({ kind: 'error', text: errorMessage(error, fallback) }),
      undoable: (text, undo, options) => push({ kind: 'info', text, undo, restored: options?.restored }),
    }),
    [push],
  );

  const runUndo = async (notice: Notice) => {
    dismiss(notice.id);
    try {
      const answer = await notice.undo?.();
      push({ kind: 'success', text: noticeOf(answer) ?? notice.restored ?? 'Restored' });
    } catch {
      push({ kind: 'error', text: 'Could not undo.' });
    }
  };

  return (
    <NoticeContext.Provider value={notices}>
      {children}
      <div className="notice-stack" aria-label="Notifications" style={{ '--notice-top': `${top}px` } as CSSProperties}>
        {list.map((notice) => (
          <div
            key={notice.id}
            className={`notice notice-${notice.kind}`}
            role={notice.kind === 'error' ? 'alert' : 'status'}
          >
            <span className="notice-text">{notice.text}</span>
            {notice.undo && (
              <button type="button" className="notice-undo" onClick={() => void runUndo(notice)}>
                Undo
              </button>
            )}
            <button
              type="button"
              className="icon-button notice-close"
              aria-label="Close notice"
              onClick={() => dismiss(notice.id)}
            >
              <X size={16} aria-hidden="true" />
            </button>
          </div>
        ))}
      </div>
    </NoticeContext.Provider>
  );
}
