// The page's address parameters (filters kept in the address) and a setter
// that changes several at once, an empty value removing the parameter; the
// history entry is replaced, so Back leaves the page.
//   const [search, setParams] = useAddressParams();
//   setParams({ kind: 'bill', category: '' });
import { useNavigate, useSearchParams } from 'react-router';

export function useAddressParams() {
  const [search] = useSearchParams();
  const navigate = useNavigate();
  const setParams = (change: Record<string, string>) => {
    // From the address as it is now, not as the page last drew it: a change
    // that lands later (a search box's, once typing pauses) must not undo one
    // made meanwhile (a tag clicked), as React Router's own setter would.
    const { pathname, search: now, hash } = window.location;
    const next = new URLSearchParams(now);
    for (const [name, value] of Object.entries(change)) {
      if (value) next.set(name, value);
      else next.delete(name);
    }
    const query = next.toString();
    void navigate({ pathname, search: query ? `?${query}` : '', hash }, { replace: true });
  };
  return [search, setParams] as const;
}
