// The unlocked app is a chunk of its own: the lock screens paint without it
// (or the drag and drop, icons and module screens it brings), and it starts
// loading while the password is typed.
export const loadApp = () => import('./App');
