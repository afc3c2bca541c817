// State that belongs to one key (a view, a search, the order the core sent):
// when the key changes it starts again from `initial`, and an old value never
// comes back with an old key.
//   const [limit, setLimit] = useKeyedState(`${view}\n${q}`, 200);
import { useState } from 'react';

export function useKeyedState<T>(key: string, initial: T): [T, (value: T) => void] {
  const [state, setState] = useState({ key, value: initial });
  if (state.key !== key) setState({ key, value: initial });
  return [state.key === key ? state.value : initial, (value) => setState({ key, value })];
}
