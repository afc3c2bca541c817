// "Lock" in the sidebar and on the More page: locks at once.
import { useState } from 'react';
import { useNotices } from '../ui/Notices';
import { sessionCall } from '../session/sessionState';

export function useLock(): { locking: boolean; lock: () => void } {
  const [locking, setLocking] = useState(false);
  const notices = useNotices();
  const lock = () => {
    setLocking(true);
    sessionCall('session.lock').catch((error: unknown) => {
      setLocking(false);
      notices.failure(error, 'Could not lock.');
    });
  };
  return { locking, lock };
}
