// A confirmation that needs a word typed first (the erase dialogs): the
// action runs only when the box, trimmed and in capitals, reads `word`;
// otherwise the error notice "Type {word} to confirm." shows and the dialog
// stays open. Closing it empties the box.
//   <WordConfirmDialog open={open} word="ERASE" title="Erase everything?" text="…" confirmLabel="Erase"
//                      onConfirm={() => call('session.eraseEverything')} onClose={close} failureText="…" />
import { useState, type ComponentProps } from 'react';
import { ConfirmDialog } from './ConfirmDialog';
import { useNotices } from './Notices';

type Props = Omit<ComponentProps<typeof ConfirmDialog>, 'children'> & { word: string };

export function WordConfirmDialog({ word, onConfirm, onClose, ...rest }: Props) {
  const [typed, setTyped] = useState('');
  const notices = useNotices();
  const prompt = `Type ${word} to confirm`;

  const close = () => {
    setTyped('');
    onClose();
  };
  const confirm = async () => {
    if (typed.trim().toUpperCase() !== word) {
      notices.error(`${prompt}.`);
      return false;
    }
    const result = await onConfirm();
    setTyped('');
    return result;
  };

  return (
    <ConfirmDialog {...rest} onConfirm={confirm} onClose={close}>
      <input
        className="input"
        aria-label={prompt}
        placeholder={prompt}
        value={typed}
        onChange={(event) => setTyped(event.target.value)}
        autoComplete="off"
        autoCapitalize="characters"
        spellCheck={false}
        data-autofocus
      />
    </ConfirmDialog>
  );
}
