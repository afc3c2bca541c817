// Which deadline dialog is open (see dialogTarget): `deadlineId` when
// editing, `title` preset for a new one (typed in the command palette).
import { dialogTarget } from '@web/ui/dialogTarget';

export const deadlineDialog = dialogTarget<{ deadlineId?: string; title?: string }>();
