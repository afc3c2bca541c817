// Which goal dialog is open (see dialogTarget): `goalId` when editing,
// `title` preset for a new one (typed in the command palette).
import { dialogTarget } from '@web/ui/dialogTarget';

export const goalDialog = dialogTarget<{ goalId?: string; title?: string }>();
