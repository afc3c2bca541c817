// The files a dialog attached: saved with the dialog (the core removes the
// ones it left unused), removed again when the dialog is cancelled.
import { useCallback, useRef } from 'react';
import { call } from '@web/bridge';

export function useDialogFiles() {
  const attached = useRef<string[]>([]);
  const track = useCallback((id: string) => void attached.current.push(id), []);
  const list = useCallback(() => [...attached.current], []);
  const discard = useCallback(() => {
    const ids = attached.current;
    attached.current = [];
    if (ids.length > 0) void call('career.discardFiles', { ids }).catch(() => undefined);
  }, []);
  return { track, list, discard };
}
