// The page's address parameters (filters kept in the address) and a setter
// that changes several at once, an empty value removing the parameter; the
// history entry is replaced, so Back leaves the page.
//   const [search, setParams] = useAddressParams();
//   setParams({ kind: 'bill', category: '' });
import { useSearchParams } from 'react-router';

export function useAddressParams() {
  const [search, setSearch] = useSearchParams();
  const setParams = (change: Record<string, string>) =>
    setSearch(
      (current) => {
        const next = new URLSearchParams(current);
        for (const [name, value] of Object.entries(change)) {
          if (value) next.set(name, value);
          else next.delete(name);
        }
        return next;
      },
      { replace: true },
    );
  return [search, setParams] as const;
}
