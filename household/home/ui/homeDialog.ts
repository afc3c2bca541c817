// Which home dialog is open (see dialogTarget): a job (new, for an
// appliance, or editing), its "done" dialog, an appliance, a meter, a
// reading, a contract, or the question before deleting one. Pages, the
// dashboard card and the command palette open it.
import { dialogTarget } from '@web/ui/dialogTarget';

export type HomeDeletable = 'job' | 'appliance' | 'meter' | 'contract';

export type HomeDialogTarget =
  | { kind: 'job'; jobId?: string; applianceId?: string }
  | { kind: 'done'; jobId: string }
  | { kind: 'appliance'; applianceId?: string }
  | { kind: 'meter'; meterId?: string }
  | { kind: 'reading'; readingId?: string; meterId?: string }
  | { kind: 'contract'; contractId?: string }
  | { kind: 'delete'; what: HomeDeletable; id: string };

export const homeDialog = dialogTarget<HomeDialogTarget>();
