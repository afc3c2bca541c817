// "Erase everything?": the way out for a forgotten password. Proceeds only
// when the box reads ERASE (any case, surrounding blanks ignored).
import { useState } from 'react';
import { ConfirmDialog } from '../ui/ConfirmDialog';
import { useNotices } from '../ui/Notices';
import { sessionCall } from './sessionState';

export function EraseDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const [word, setWord] = useState('');
  const notices = useNotices();

  const close = () => {
    setWord('');
    onClose();
  };

  const erase = async () => {
    if (word.trim().toUpperCase() !== 'ERASE') {
      notices.error('Type ERASE to confirm.');
      return false;
    }
    await sessionCall('session.eraseEverything');
    notices.success('All data erased');
    return true;
  };

  return (
    <ConfirmDialog
      open={open}
      title="Erase everything?"
      text="Without your password your data can't be decrypted. You can erase all data on this device and start over. This cannot be undone."
      confirmLabel="Erase"
      busyLabel="Erasing"
      onConfirm={erase}
      onClose={close}
      failureText="Could not erase your data."
    >
      <input
        className="input"
        aria-label="Type ERASE to confirm"
        placeholder="Type ERASE to confirm"
        value={word}
        onChange={(event) => setWord(event.target.value)}
        autoComplete="off"
        autoCapitalize="characters"
        spellCheck={false}
        data-autofocus
      />
    </ConfirmDialog>
  );
}
