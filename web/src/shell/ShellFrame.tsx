// The unlocked frame: "Skip to content", the sidebar (768 px and wider) or
// the bottom bar, and the guarded page area. Module pages come in as
// <Route> elements; the frame adds Today, More, "Page not found" and the
// notices of switched-off modules.
//   <ShellFrame routes={<><Route path="/tasks/*" element={<TasksRoutes />} /></>} />
import type { ReactNode } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Route, Routes, useLocation } from 'react-router';
import { frameQuery, useShellFreshness, type FrameData } from './shellApi';
import { Sidebar } from './Sidebar';
import { BottomBar } from './BottomBar';
import { MorePage } from './MorePage';
import { PageGuard } from '../ui/Guard';
import { FailingPage, NotFoundPage, SwitchedOffPage } from './SimplePages';
import { TodayPage } from './TodayPage';
import { NavAddressProvider } from './navAddress';
import { useMediaQuery, WIDE } from './useMediaQuery';
import { CommandPaletteHost } from '@shell/ui/CommandPalette';
import './shell.css';

function skipToContent(event: React.MouseEvent) {
  event.preventDefault();
  document.getElementById('page')?.focus();
}

function switchedOffAt(frame: FrameData | undefined, path: string) {
  return frame?.switchedOff.find((page) => path === page.route || path.startsWith(`${page.route}/`));
}

export function ShellFrame({ routes }: { routes: ReactNode }) {
  useShellFreshness();
  const frame = useQuery(frameQuery());
  const wide = useMediaQuery(WIDE);
  const { pathname } = useLocation();
  const off = switchedOffAt(frame.data, pathname);

  return (
    <div className={wide ? 'shell wide' : 'shell narrow'}>
      <a href="#page" className="skip-link" onClick={skipToContent}>
        Skip to content
      </a>
      {wide && frame.data && (
        <NavAddressProvider>
          <Sidebar frame={frame.data} />
        </NavAddressProvider>
      )}
      <main id="page" className="shell-page" tabIndex={-1}>
        <PageGuard pathname={pathname}>
          {off ? (
            <SwitchedOffPage title={off.title} text={off.text} />
          ) : (
            <Routes>
              <Route path="/" element={<TodayPage />} />
              {frame.data && <Route path="/more" element={<MorePage frame={frame.data} />} />}
              {frame.data?.testPages && <Route path="/test/failing-page" element={<FailingPage />} />}
              {routes}
              <Route path="*" element={frame.data ? <NotFoundPage /> : null} />
            </Routes>
          )}
        </PageGuard>
      </main>
      {!wide && frame.data && <BottomBar entries={frame.data.bottomBar} />}
      <CommandPaletteHost />
    </div>
  );
}
