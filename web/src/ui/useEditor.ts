// The core's editor answer for a dialog that is opening: nothing while it
// loads (it comes in a frame or two); when the core refuses (the record went
// away, say removed on another device), its sentence as a notice and the
// dialog closed, rather than a click that silently opens nothing.
//   const data = useEditor(tripEditorQuery(tripId), travelDialog.close);
//   return data ? <TripFormDialog data={data} /> : null;
import { useEffect } from 'react';
import { useQuery, type QueryKey, type UseQueryOptions } from '@tanstack/react-query';
import { useNotices } from './Notices';

export function useEditor<T, K extends QueryKey>(
  query: UseQueryOptions<T, Error, T, K>,
  close: () => void,
  failureText = "Couldn't open that.",
): T | undefined {
  const notices = useNotices();
  const editor = useQuery({ ...query, staleTime: 0 });
  const { isError, error } = editor;
  useEffect(() => {
    if (!isError) return;
    notices.failure(error, failureText);
    close();
  }, [isError, error, notices, failureText, close]);
  return editor.data;
}
