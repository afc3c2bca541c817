// What the frame gets from the core: the navigation with its badges, the
// Today page and the two order editors, all display-ready.
import { useEffect } from 'react';
import { call, on } from '../bridge';
import { bridgeQuery, queryClient } from '../queries';

export interface NavEntry {
  id: string;
  route: string;
  label: string;
  title: string;
  hint: string;
  color: string;
  group: boolean;
  badge: { count: number; tooltip: string } | null;
}

export interface FrameLink {
  id: string;
  route: string;
  label: string;
  hint: string;
}

export interface BarEntry {
  id: string;
  label: string;
  route: string;
  badge: number | null;
  exact: boolean;
  currentOn: string[];
}

export interface SwitchedOffPage {
  id: string;
  route: string;
  title: string;
  text: string;
}

export interface FrameData {
  nav: NavEntry[];
  links: FrameLink[];
  more: { id: string; route: string; title: string; hint: string }[];
  bottomBar: BarEntry[];
  finance: { overdue: number; dueSoon: number };
  switchedOff: SwitchedOffPage[];
  testPages: boolean;
}

export interface SectionInfo {
  id: string;
  title: string;
  description: string;
  color: string;
}

export interface TodayData {
  title: string;
  date: string;
  greeting: string;
  links: { label: string; to: string; danger: boolean }[];
  sections: SectionInfo[];
  empty: { title: string; text: string; action: string } | null;
}

export interface LayoutEditorData {
  text: string;
  noneShown: string | null;
  shown: (SectionInfo & { handleLabel: string; hideLabel: string })[];
  hidden: (SectionInfo & { showLabel: string })[];
  canReset: boolean;
}

export interface NavOrderData {
  description: string;
  rows: {
    id: string;
    label: string;
    title: string;
    color: string;
    note: string;
    switchedOff: boolean;
    handleLabel: string;
  }[];
  canReset: boolean;
}

// Shell answers read the settings and every module's counts.
const SHELL = ['settings'];
export const frameQuery = () => bridgeQuery<FrameData>('shell.frame', {}, SHELL);
export const todayQuery = () => ({ ...bridgeQuery<TodayData>('shell.today', {}, SHELL), refetchInterval: 60_000 });
export const layoutQuery = () => bridgeQuery<LayoutEditorData>('shell.layout', {}, SHELL);
export const navOrderQuery = () => bridgeQuery<NavOrderData>('shell.navOrder', {}, SHELL);

/** An answer of a layout or order change: what it replaced, for "Undo". */
export interface SavedChange<T> {
  previous: T;
  notice: string;
}

export function shellCall<T>(method: string, params: object = {}): Promise<SavedChange<T>> {
  return call<SavedChange<T>>(method, params);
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
