// Whether "New checklist template" is open (see dialogTarget), with the name
// typed in the command palette.
import { dialogTarget } from '@web/ui/dialogTarget';

export const templateDialog = dialogTarget<{ name?: string }>();
