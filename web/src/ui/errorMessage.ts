// The sentence a screen shows for a failure: the failure's own message, or
// the screen's fallback when it has none or only the generic one.
//   notices.error(errorMessage(error, 'Could not save the task.'))
const GENERIC = 'Something went wrong.';

export function errorMessage(error: unknown, fallback: string): string {
  const message = error instanceof Error ? error.message.trim() : '';
  return message && message !== GENERIC ? message : fallback;
}

/** The form field a core failure belongs to, if it names one. */
export function errorField(error: unknown): string | undefined {
  return typeof error === 'object' && error !== null && 'field' in error
    ? ((error as { field?: string }).field ?? undefined)
    : undefined;
}

export function errorName(error: unknown): string {
  return error instanceof Error ? error.name : '';
}
