// Which bill editor the command palette asked for (see dialogTarget); the
// BillsProvider on screen opens it.
import { dialogTarget } from '@web/ui/dialogTarget';
import type { EditorTarget } from './BillEditor';

export const billDialog = dialogTarget<EditorTarget>();
