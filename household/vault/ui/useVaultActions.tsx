// What the vault screens do with an item: edit it (with its files) and
// delete it after asking, with Undo bringing back the item and its files.
// The returned `dialog` (the delete question) must be rendered.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { vaultDialog } from './vaultDialog';

export interface VaultActions {
  edit(id: string): void;
  remove(id: string): void;
}

export function useVaultActions() {
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();
  const actions = useMemo<VaultActions>(
    () => ({
      edit: (id) => vaultDialog.open({ itemId: id }),
      remove: (id) =>
        void ask(
          () => call('vault.deleteConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('vault.deleteItem', { id }),
              (result) => call('vault.restoreItem', { removed: result.removed }),
            ),
          'Could not delete the item.',
        ),
    }),
    [ask, deleteWithUndo],
  );
  return { actions, dialog };
}
