// The dashboard's Vault card: the first expiring items as rows.
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { VaultDialogHost } from './VaultDialog';
import { VaultRows } from './VaultRow';
import { useVaultActions } from './useVaultActions';

export function VaultCard({ card, ...heading }: CardProps<BridgeAnswer<'vault.dashboard'>>) {
  const { actions, dialog } = useVaultActions();
  return (
    <>
      <CardFrame {...heading} query={card} subtitle={card.data?.subtitle} link={card.data?.link} className="vault-card">
        {(data) =>
          data.rows.length > 0 ? (
            <VaultRows label="Documents expiring soon" rows={data.rows} actions={actions} />
          ) : (
            <p className="muted">{data.emptyText}</p>
          )
        }
      </CardFrame>
      <VaultDialogHost />
      {dialog}
    </>
  );
}
