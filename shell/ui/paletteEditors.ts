// The editors a palette entry can open, by the name its action gives. Each
// module's dialog host on the entry's page shows it (see dialogTarget); the
// task editor is the palette's own.
import { goalDialog } from '@planning/goals/ui/goalDialog';
import { habitDialog } from '@planning/habits/ui/habitDialog';
import { deadlineDialog } from '@planning/deadlines/ui/deadlineDialog';
import { itemDialog } from '@planning/media/ui/mediaDialogs';
import { templateDialog } from '@planning/checklists/ui/templateDialog';
import { billDialog } from '@money/bills/ui/billDialog';
import { vehicleDialog } from '@household/vehicles/ui/vehicleDialog';
import { recipeDialog } from '@household/meals/ui/mealsApi';
import { vaultDialog } from '@household/vault/ui/vaultDialog';
import { homeDialog } from '@household/home/ui/homeDialog';
import { travelDialog } from '@household/travel/ui/travelDialog';
import { wishDialog } from '@money/wishlist/ui/wishlistDialogs';
import { activityDialog, applicationDialog, courseDialog } from '@household/career/ui/careerApi';

export interface EditorRequest {
  id?: string;
  title?: string;
}

export const PALETTE_EDITORS: Record<string, (request: EditorRequest) => void> = {
  habit: ({ id }) => habitDialog.open({ habitId: id }),
  goal: ({ id, title }) => goalDialog.open({ goalId: id, title }),
  deadline: ({ id, title }) => deadlineDialog.open({ deadlineId: id, title }),
  media: ({ id, title }) => itemDialog.open({ itemId: id, title }),
  checklist: ({ title }) => templateDialog.open({ name: title }),
  bill: ({ id }) => billDialog.open({ billId: id }),
  fuelLog: () => vehicleDialog.open({ kind: 'log' }),
  vehicle: ({ id }) => vehicleDialog.open({ kind: 'vehicle', vehicleId: id }),
  recipe: ({ id, title }) => recipeDialog.open({ recipeId: id, title }),
  vault: ({ id }) => vaultDialog.open({ itemId: id }),
  maintenance: () => homeDialog.open({ kind: 'job' }),
  meterReading: () => homeDialog.open({ kind: 'reading' }),
  trip: () => travelDialog.open({ kind: 'trip' }),
  wish: () => wishDialog.open({}),
  application: ({ id }) => applicationDialog.open({ id }),
  education: ({ id }) => activityDialog.open({ id }),
  course: ({ id }) => courseDialog.open({ id }),
};
