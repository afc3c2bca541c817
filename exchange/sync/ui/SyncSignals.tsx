// Mounted once in the unlocked app: takes the core's `sync` events into the
// query cache and shows their notices, and reports the page's network and
// visibility signals to the core, which decides when rounds run.
import { useEffect } from 'react';
import { call, on } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import type { SyncState } from '@web/generated/views';
import { storeSyncState } from './syncApi';

interface Notice {
  tone: 'success' | 'error' | 'info';
  message: string;
}

export function SyncSignals() {
  const notices = useNotices();
  useEffect(
    () =>
      on('sync', (event) => {
        const { notice, ...state } = event as unknown as SyncState & { notice?: Notice; event: string };
        storeSyncState(state);
        if (notice?.tone === 'error') notices.error(notice.message);
        else if (notice?.tone === 'success') notices.success(notice.message);
        else if (notice) notices.info(notice.message);
      }),
    [notices],
  );
  useEffect(() => {
    const report = (online: boolean) => () => void call('sync.network', { online }).catch(() => undefined);
    const online = report(true);
    const offline = report(false);
    const visible = () => {
      if (document.visibilityState === 'visible') void call('sync.visible').catch(() => undefined);
    };
    window.addEventListener('online', online);
    window.addEventListener('offline', offline);
    document.addEventListener('visibilitychange', visible);
    return () => {
      window.removeEventListener('online', online);
      window.removeEventListener('offline', offline);
      document.removeEventListener('visibilitychange', visible);
    };
  }, []);
  return null;
}
