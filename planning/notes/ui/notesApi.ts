// What the notes screen gets from the core, and the list's filters, which
// live in memory while the application runs (query, folder, tag).
import { useState } from 'react';
import { call } from '@web/bridge';
import type { NoteValues } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import type { SaveOptions } from '@web/ui/useAutosave';

export const NOTES_TABLES = ['notes', 'noteFolders', 'settings'];

export interface NoteFilters {
  query: string;
  /** "all", "none" (no folder) or a folder id. */
  folder: string;
  tag: string;
}

export const NO_FILTERS: NoteFilters = { query: '', folder: 'all', tag: '' };

let remembered = NO_FILTERS;

/** The filters, kept across visits to the page until the application closes. */
export function useNoteFilters(): [NoteFilters, (change: Partial<NoteFilters>) => void] {
  const [filters, setFilters] = useState(remembered);
  const change = (next: Partial<NoteFilters>) =>
    setFilters((current) => {
      remembered = { ...current, ...next };
      return remembered;
    });
  return [filters, change];
}

export const pageQuery = (filters: NoteFilters, noteId: string | undefined, limit: number) =>
  bridgeQuery('notes.page', { ...filters, limit, ...(noteId ? { noteId } : {}) }, NOTES_TABLES);

export const editorQuery = (id: string) => bridgeQuery('notes.editor', { id }, NOTES_TABLES);

export const saveNote = (id: string, values: NoteValues, options: SaveOptions) =>
  call('notes.save', { id, values }, options);

/** A new note in the folder and with the tag the list shows; answers its route. */
export async function createNote(filters: NoteFilters): Promise<string> {
  const folderId = filters.folder !== 'all' && filters.folder !== 'none' ? filters.folder : undefined;
  const created = await call('notes.create', {
    ...(folderId ? { folderId } : {}),
    ...(filters.tag ? { tags: [filters.tag] } : {}),
  });
  return created.to;
}

/** Removes the note when it was left blank (after its pending save). */
export const leaveNote = (id: string) => call('notes.leave', { id });

/** Closing the page with the note blank: saves those values and removes it, in one request that outlives the page. */
export const leaveBlankNote = (id: string, values: NoteValues) =>
  call('notes.leave', { id, values }, { keepalive: true });
