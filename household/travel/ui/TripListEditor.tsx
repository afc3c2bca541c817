// A trip's packing list or "Before you go" list: "{done} of {n} done", the
// items grouped by section with their tick boxes and remove buttons, the
// add form and "Untick all". Every change goes to the core as one change
// to the list as stored, so two quick ticks never undo each other.
import { useState, type FormEvent } from 'react';
import { X } from 'lucide-react';
import { call } from '@web/bridge';
import type { TripListEditor as Editor } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';

type Change =
  | { kind: 'tick'; itemId: string; checked: boolean }
  | { kind: 'remove'; itemId: string }
  | { kind: 'add'; text: string; section: string }
  | { kind: 'untickAll' };

export function TripListEditor({ tripId, editor }: { tripId: string; editor: Editor }) {
  const notices = useNotices();
  const [text, setText] = useState('');
  const [section, setSection] = useState('');
  const change = async (what: Change) => {
    try {
      await call('travel.changeList', { id: tripId, list: editor.list, change: what });
      return true;
    } catch (error) {
      notices.failure(error, 'Could not change the list.');
      return false;
    }
  };
  const add = async (event: FormEvent) => {
    event.preventDefault();
    if (await change({ kind: 'add', text, section })) setText('');
  };
  const suggestions = `travel-sections-${editor.list}`;
  return (
    <div className="trip-list">
      {editor.summary && <p className="muted">{editor.summary}</p>}
      {editor.groups.map((group) => (
        <div key={group.section ?? ''} className="trip-list-group">
          {group.section && <h3>{group.section}</h3>}
          <ul aria-label={group.section ?? editor.title}>
            {group.items.map((item) => (
              <li key={item.id} className={item.checked ? 'trip-list-item trip-list-item-done' : 'trip-list-item'}>
                <label>
                  <input
                    type="checkbox"
                    checked={item.checked}
                    onChange={(e) => void change({ kind: 'tick', itemId: item.id, checked: e.target.checked })}
                  />
                  <span>{item.text}</span>
                </label>
                <button
                  type="button"
                  className="icon-button"
                  aria-label={item.removeLabel}
                  onClick={() => void change({ kind: 'remove', itemId: item.id })}
                >
                  <X size={16} aria-hidden="true" />
                </button>
              </li>
            ))}
          </ul>
        </div>
      ))}
      <form className="trip-list-add" onSubmit={(e) => void add(e)}>
        <input
          className="input"
          aria-label={editor.addLabel}
          placeholder={editor.addLabel}
          maxLength={editor.itemMax}
          value={text}
          onChange={(e) => setText(e.target.value)}
        />
        {editor.sectionLabel && (
          <>
            <input
              className="input"
              aria-label={editor.sectionLabel}
              placeholder={editor.sectionLabel}
              maxLength={editor.sectionMax}
              list={suggestions}
              value={section}
              onChange={(e) => setSection(e.target.value)}
            />
            <datalist id={suggestions}>
              {editor.sections.map((name) => (
                <option key={name} value={name} />
              ))}
            </datalist>
          </>
        )}
        <button type="submit" className="button button-secondary">
          {editor.addButton}
        </button>
      </form>
      {editor.untickLabel && (
        <button type="button" className="button button-plain" onClick={() => void change({ kind: 'untickAll' })}>
          {editor.untickLabel}
        </button>
      )}
      {editor.note && <p className="travel-tone-warning">{editor.note}</p>}
    </div>
  );
}
