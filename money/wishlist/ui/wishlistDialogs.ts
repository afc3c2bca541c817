// Which wishlist dialog is open (see dialogTarget): the wish dialog, new or
// editing one (the palette opens "New wish" here), and the bought dialog.
import { dialogTarget } from '@web/ui/dialogTarget';

export const wishDialog = dialogTarget<{ wishId?: string }>();
export const boughtDialog = dialogTarget<{ wishId: string }>();
