// Which habit dialog is open (see dialogTarget): `habitId` when editing.
import { dialogTarget } from '@web/ui/dialogTarget';

export const habitDialog = dialogTarget<{ habitId?: string }>();
