// What the vault screens get from the core. Rows show how many files an
// item has, so the queries read the attachments too.
import { bridgeQuery } from '@web/queries';

export const VAULT_TABLES = ['vaultItems', 'attachments', 'settings'];

export type VaultShow = 'all' | 'expiring';

export const pageQuery = (show: VaultShow, q: string) => bridgeQuery('vault.page', { show, q }, VAULT_TABLES);
export const dashboardQuery = () => bridgeQuery('vault.dashboard', {}, VAULT_TABLES);
