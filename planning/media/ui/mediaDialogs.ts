// Which Reading & Media dialog is open (see dialogTarget): the item dialog
// with `itemId` when editing, or a preset `kind` and `title` for a new item
// (the command palette types one); the reading goal dialog for this year.
import { dialogTarget } from '@web/ui/dialogTarget';

export const itemDialog = dialogTarget<{ itemId?: string; kind?: string; title?: string }>();
export const readingGoalDialog = dialogTarget<object>();
