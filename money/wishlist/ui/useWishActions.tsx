// What the wishlist screens do with a wish: edit, buy, drop with Undo, put
// back, hand its warranty to the Vault, and delete after asking, with Undo.
// The returned `dialog` (the delete question) must be rendered.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import type { WarrantyPreset } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { boughtDialog, wishDialog } from './wishlistDialogs';
import { useWarrantyHandOff } from './useWarrantyHandOff';

export interface WishActions {
  edit(id: string): void;
  buy(id: string): void;
  drop(id: string): void;
  putBack(id: string): void;
  addWarranty(id: string, preset: WarrantyPreset): void;
  remove(id: string): void;
}

export function useWishActions() {
  const notices = useNotices();
  const handOff = useWarrantyHandOff();
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();
  const actions = useMemo<WishActions>(
    () => ({
      edit: (id) => wishDialog.open({ wishId: id }),
      buy: (id) => boughtDialog.open({ wishId: id }),
      drop: async (id) => {
        try {
          const dropped = await call('wishlist.drop', { id });
          notices.undoable(dropped.notice, () => call('wishlist.undoDrop', { id, status: dropped.status }), {
            restored: 'Back on the list',
          });
        } catch (failure) {
          notices.failure(failure, 'Could not drop the wish.');
        }
      },
      putBack: async (id) => {
        try {
          notices.success((await call('wishlist.putBack', { id })).notice);
        } catch (failure) {
          notices.failure(failure, 'Could not put the wish back.');
        }
      },
      addWarranty: handOff,
      remove: (id) =>
        void ask(
          () => call('wishlist.deleteConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('wishlist.deleteWish', { id }),
              (result) => call('wishlist.restoreWish', { removed: result.removed }),
              'Wish restored',
            ),
          'Could not delete the wish.',
        ),
    }),
    [ask, deleteWithUndo, handOff, notices],
  );
  return { actions, dialog };
}
