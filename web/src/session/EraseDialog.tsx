// "Erase everything?": the way out for a forgotten password. Proceeds only
// when the box reads ERASE (any case, surrounding blanks ignored).
import { WordConfirmDialog } from '../ui/WordConfirmDialog';
import { useNotices } from '../ui/Notices';
import { sessionCall } from './sessionState';

export function EraseDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const notices = useNotices();

  const erase = async () => {
    await sessionCall('session.eraseEverything');
    notices.success('All data erased');
  };

  return (
    <WordConfirmDialog
      open={open}
      word="ERASE"
      title="Erase everything?"
      text="Without your password your data can't be decrypted. You can erase all data on this device and start over. This cannot be undone."
      confirmLabel="Erase"
      busyLabel="Erasing"
      onConfirm={erase}
      onClose={onClose}
      failureText="Could not erase your data."
    />
  );
}
