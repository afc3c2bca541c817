// Opens the vault's item dialog with a wish's warranty preset; once the
// user adds the item, its id is linked to the wish. Cancelling links nothing.
import { useCallback } from 'react';
import { call } from '@web/bridge';
import type { WarrantyPreset } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { vaultDialog } from '@household/vault/ui/vaultDialog';

export function useWarrantyHandOff() {
  const notices = useNotices();
  return useCallback(
    (wishId: string, preset: WarrantyPreset) =>
      vaultDialog.open({
        preset,
        onCreated: (item) =>
          void call('wishlist.linkVaultItem', { id: wishId, vaultItemId: item.id }).catch((failure: unknown) =>
            notices.failure(failure, 'Could not link the warranty.'),
          ),
      }),
    [notices],
  );
}
