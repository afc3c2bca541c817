// An appliance's warranty in the Vault: "Add warranty to Vault" opens the
// vault dialog preset from the appliance and links the item it creates;
// "Open in Vault" opens the linked item; "Unlink" clears the link.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { vaultDialog } from '@household/vault/ui/vaultDialog';

export function useWarrantyActions() {
  const notices = useNotices();
  return useMemo(
    () => ({
      async add(applianceId: string) {
        try {
          const preset = await call('home.warrantyPreset', { id: applianceId });
          vaultDialog.open({
            preset,
            onCreated: (item) =>
              void call('home.linkWarranty', { id: applianceId, vaultItemId: item.id }).catch((error: unknown) =>
                notices.failure(error, 'Could not link the warranty.'),
              ),
          });
        } catch (error) {
          notices.failure(error, 'Could not open the Vault.');
        }
      },
      open: (vaultItemId: string) => vaultDialog.open({ itemId: vaultItemId }),
      async unlink(applianceId: string) {
        try {
          notices.success((await call('home.unlinkWarranty', { id: applianceId })).notice);
        } catch (error) {
          notices.failure(error, 'Could not unlink the warranty.');
        }
      },
    }),
    [notices],
  );
}
