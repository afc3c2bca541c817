// The shared tag input (tasks, notes, media, recipes). Typing a comma or
// pressing Enter adds the typed tag, leaving the field adds it too, and
// Backspace in an empty field removes the last tag. Each tag is trimmed,
// loses one leading "#", is cut to 30 characters and is ignored when it
// equals a chosen tag ignoring case. Tags not yet chosen are offered as
// suggestions.
//   <TagInput id={id} value={tags} onChange={setTags} suggestions={allTags} />
import { useId, useState } from 'react';
import { X } from 'lucide-react';

export const MAX_TAG_LENGTH = 30;

interface TagInputProps {
  value: string[];
  onChange: (tags: string[]) => void;
  suggestions?: string[];
  id?: string;
  'aria-describedby'?: string;
  'aria-invalid'?: boolean;
}

/** The tag as it is kept, or '' when there is nothing to add. */
export function cleanTag(text: string): string {
  let tag = text.trim();
  if (tag.startsWith('#')) tag = tag.slice(1).trim();
  return Array.from(tag).slice(0, MAX_TAG_LENGTH).join('');
}

export function TagInput({ value, onChange, suggestions = [], id, ...aria }: TagInputProps) {
  const [text, setText] = useState('');
  const listId = useId();
  const chosen = new Set(value.map((t) => t.toLowerCase()));
  const offered = suggestions.filter((s) => !chosen.has(s.toLowerCase()));

  const add = (raw: string) => {
    const tag = cleanTag(raw);
    setText('');
    if (!tag || chosen.has(tag.toLowerCase())) return;
    onChange([...value, tag]);
  };

  return (
    <div className="tag-input">
      {value.map((tag) => (
        <span key={tag} className="tag-chip">
          #{tag}
          <button
            type="button"
            className="tag-chip-remove"
            aria-label={`Remove tag ${tag}`}
            onClick={() => onChange(value.filter((t) => t !== tag))}
          >
            <X size={12} aria-hidden="true" />
          </button>
        </span>
      ))}
      <input
        {...aria}
        id={id}
        className="tag-input-field"
        value={text}
        list={offered.length > 0 ? listId : undefined}
        placeholder={value.length === 0 ? 'Add tags (press Enter)' : 'Add tag'}
        onChange={(event) => {
          const next = event.target.value;
          if (next.includes(',')) {
            const parts = next.split(',');
            const rest = parts.pop() ?? '';
            let tags = value;
            for (const part of parts) {
              const tag = cleanTag(part);
              if (tag && !tags.some((t) => t.toLowerCase() === tag.toLowerCase())) tags = [...tags, tag];
            }
            if (tags !== value) onChange(tags);
            setText(rest);
          } else {
            setText(next);
          }
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            add(text);
          } else if (event.key === 'Backspace' && text === '' && value.length > 0) {
            onChange(value.slice(0, -1));
          }
        }}
        onBlur={() => add(text)}
      />
      {offered.length > 0 && (
        <datalist id={listId}>
          {offered.map((s) => (
            <option key={s} value={s} />
          ))}
        </datalist>
      )}
    </div>
  );
}
