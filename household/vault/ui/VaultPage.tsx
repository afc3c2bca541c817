// The Vault page (/vault): the header with its counts, All or Expiring, the
// search, and the items grouped by kind; the empty states.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Shield } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { SearchBox } from '@web/ui/SearchBox';
import { useAddressParams } from '@web/ui/useAddressParams';
import { useSearchText } from '@web/ui/useSearchText';
import { pageQuery, type VaultShow } from './vaultApi';
import { VaultDialogHost } from './VaultDialog';
import { vaultDialog } from './vaultDialog';
import { VaultRows } from './VaultRow';
import { useVaultActions } from './useVaultActions';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function VaultPage() {
  const [search, setParams] = useAddressParams();
  const [show, setShow] = useState<VaultShow>('all');
  const [text, typeSearch] = useSearchText('vault', search.get('q') ?? '', (value) => setParams({ q: value }));
  const page = useQuery({ ...pageQuery(show, text), placeholderData: keepPreviousData });
  const { actions, dialog } = useVaultActions();
  const newItem = () => vaultDialog.open();

  return (
    <>
      <LoadedPage query={page} loading="Loading the vault" errorTitle="Couldn't load the vault">
        {(data) => (
          <PageFrame
            className="vault-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, name: data.newName, run: newItem }}
          >
            {data.empty ? (
              <EmptyState
                icon={<Shield size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: newItem }}
                primary
              />
            ) : (
              <>
                <div className="vault-filters">
                  <SegmentedChoice
                    label="Show"
                    name="vault-show"
                    choices={data.shows}
                    value={show}
                    onChange={(value) => setShow(value)}
                  />
                  <SearchBox label={data.searchLabel} value={text} onChange={typeSearch} />
                </div>
                {data.nothing && <EmptyState text={data.nothing} />}
                {data.groups.map((group) => (
                  <section key={group.kind} className="vault-group" aria-label={group.label}>
                    <h2>{group.label}</h2>
                    <VaultRows label={group.label} rows={group.rows} actions={actions} />
                  </section>
                ))}
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <VaultDialogHost />
      {dialog}
    </>
  );
}
