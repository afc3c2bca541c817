// The new-password rules, the same as the core's: counted in characters.
export function newPasswordProblem(password: string): string | undefined {
  const length = Array.from(password).length;
  if (length < 8) return 'Use at least 8 characters.';
  if (length > 200) return 'That password is too long.';
  return undefined;
}
