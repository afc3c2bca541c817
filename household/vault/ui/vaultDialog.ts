// Which vault dialog is open (see dialogTarget): an item to edit, or a new
// one with fields preset by the opener (an appliance's warranty) and a
// callback that gets the created item.
import { dialogTarget } from '@web/ui/dialogTarget';

export interface VaultPreset {
  kind?: string;
  title?: string;
  number?: string;
  holder?: string;
  issuer?: string;
  issueDate?: string;
  expiryDate?: string;
  notes?: string;
}

export interface VaultCreated {
  id: string;
  title: string;
}

export const vaultDialog = dialogTarget<{
  itemId?: string;
  preset?: VaultPreset;
  onCreated?: (item: VaultCreated) => void;
}>();
