// The three deletions of the travel screens, each asked first (the core
// words the question) and undoable for 6 seconds: a trip with its bookings
// and their files (leaving its page when it was open), a booking with its
// files, and a packing template.
import { useMemo } from 'react';
import { useLocation } from 'react-router';
import { call } from '@web/bridge';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useStableNavigate } from '@web/ui/useStableNavigate';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';

export interface TravelDeletes {
  trip(id: string): void;
  booking(id: string): void;
  template(id: string): void;
}

export function useTravelDeletes() {
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();
  const navigate = useStableNavigate();
  const { pathname } = useLocation();
  const { ask } = confirmation;
  const deletes = useMemo<TravelDeletes>(
    () => ({
      trip: (id) =>
        void ask(
          () => call('travel.deleteTripConfirmation', { id }),
          async () => {
            await deleteWithUndo(
              () => call('travel.deleteTrip', { id }),
              (removed) => call('travel.restoreTrip', { removed: removed.removed }),
              'Trip restored',
            );
            if (pathname === `/travel/${id}`) navigate('/travel');
          },
          'Could not delete the trip.',
        ),
      booking: (id) =>
        void ask(
          () => call('travel.deleteBookingConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('travel.deleteBooking', { id }),
              (removed) => call('travel.restoreBooking', { removed: removed.removed }),
              'Booking restored',
            ),
          'Could not delete the booking.',
        ),
      template: (id) =>
        void ask(
          () => call('travel.deleteTemplateConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('travel.deleteTemplate', { id }),
              (removed) => call('travel.restoreTemplate', { removed: removed.removed }),
              'Template restored',
            ),
          'Could not delete the template.',
        ),
    }),
    [ask, deleteWithUndo, navigate, pathname],
  );
  return { deletes, dialog: confirmation.dialog };
}
