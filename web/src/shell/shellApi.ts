// What the frame gets from the core: the navigation with its badges, the
// Today page and the two order editors, all display-ready.
import { useEffect } from 'react';
import { call, on, type MethodAnswering } from '../bridge';
import { bridgeQuery, queryClient } from '../queries';
import type { DashboardSection, LayoutChange, NavOrderChange, ShellFrame, ShellToday } from '../generated/views';

// The answers' types are generated from the shapes the core declares in
// shell/shell_view_shapes.cpp; these names are what the screens import.
export type { BarEntry, NavEntry } from '../generated/views';
export type FrameData = ShellFrame;
export type SectionInfo = DashboardSection;
export type TodayData = ShellToday;

// Shell answers read the settings and every module's counts.
const SHELL = ['settings'];
export const frameQuery = () => bridgeQuery('shell.frame', {}, SHELL);
export const todayQuery = () => ({ ...bridgeQuery('shell.today', {}, SHELL), refetchInterval: 60_000 });
export const layoutQuery = () => bridgeQuery('shell.layout', {}, SHELL);
export const navOrderQuery = () => bridgeQuery('shell.navOrder', {}, SHELL);

/**
 * Shows the editor a change answered straight away, so a row moves or leaves
 * with the change's notice instead of at a refetch later, when a press on the
 * next row would meet a moving list.
 */
async function showAnswered(queryKey: readonly unknown[], editor: unknown): Promise<void> {
  // A refetch begun before this change would bring the old rows back.
  await queryClient.cancelQueries({ queryKey });
  queryClient.setQueryData(queryKey, editor);
}

/** A dashboard layout change; it answers what it replaced, for "Undo". */
export async function changeLayout(method: MethodAnswering<LayoutChange>, params: object = {}): Promise<LayoutChange> {
  const saved: LayoutChange = await call(method, params);
  await showAnswered(layoutQuery().queryKey, saved.editor);
  return saved;
}

/** A sidebar order change; it answers what it replaced, for "Undo". */
export async function changeNavOrder(
  method: MethodAnswering<NavOrderChange>,
  params: object = {},
): Promise<NavOrderChange> {
  const saved: NavOrderChange = await call(method, params);
  await showAnswered(navOrderQuery().queryKey, saved.editor);
  return saved;
}

// Badges and the day's summary count records of any module: refetch the
// frame's answers on every change. A page that regains focus asks the core
// whether the date has moved on (the core then tells every page).
export function useShellFreshness(): void {
  useEffect(() => {
    const off = on('changed', () => {
      void queryClient.invalidateQueries({ queryKey: ['bridge', 'shell.frame'] });
      void queryClient.invalidateQueries({ queryKey: ['bridge', 'shell.today'] });
    });
    const focused = () => void call('shell.checkToday').catch(() => undefined);
    window.addEventListener('focus', focused);
    return () => {
      off();
      window.removeEventListener('focus', focused);
    };
  }, []);
}
