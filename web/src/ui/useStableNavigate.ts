// React Router's navigate function changes with every address, so a context
// value or memo that keeps it changes too, and everything reading that
// context draws again on each page or filter change (every task row, every
// list of the sidebar). This one keeps its identity and follows the latest.
import { useNavigate, type NavigateOptions } from 'react-router';
import { useStableCallback } from './useStableCallback';

export function useStableNavigate(): (to: string, options?: NavigateOptions) => void {
  const navigate = useNavigate();
  return useStableCallback((to: string, options?: NavigateOptions) => void navigate(to, options));
}
