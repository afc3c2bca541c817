// Which travel dialog is open (see dialogTarget): the trip dialog (new or
// editing one), a booking of a trip, or a packing template. Pages, the
// dashboard card and the command palette ("New trip") open it.
import { dialogTarget } from '@web/ui/dialogTarget';

export type TravelDialogTarget =
  | { kind: 'trip'; tripId?: string }
  | { kind: 'booking'; tripId: string; bookingId?: string }
  | { kind: 'template'; templateId?: string };

export const travelDialog = dialogTarget<TravelDialogTarget>();
