// "Load sample data" in the Data section: the core fills every module with
// the example household and answers its summary and an undo handle; the
// summary's Undo takes exactly that load back out.
import { useState } from 'react';
import { call } from '../bridge';
import { BusyButton } from '../ui/BusyButton';
import { useNotices } from '../ui/Notices';

export function SampleDataButton() {
  const [loading, setLoading] = useState(false);
  const notices = useNotices();
  const load = async () => {
    setLoading(true);
    try {
      const { notice, undo } = await call('sample.load');
      notices.undoable(notice, () => call('sample.undo', { undo }));
    } catch (error) {
      notices.failure(error, 'Could not load sample data.');
    } finally {
      setLoading(false);
    }
  };
  return (
    <BusyButton variant="secondary" busy={loading} busyLabel="Loading sample data…" onClick={() => void load()}>
      Load sample data
    </BusyButton>
  );
}
