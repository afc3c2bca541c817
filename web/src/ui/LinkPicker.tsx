// A labelled group of options to link (tasks, habits, goals) with a
// "{n} linked" counter. Chosen options come first, then the ones not struck
// through, otherwise in the given order; pressing one toggles it. With more
// than six options a search field appears; the core folds the typed words as
// it folded each option's `search` text, and an option stays when that text
// holds every word.
//   <LinkPicker options={data.tasks} value={form.taskIds} onChange={(ids) => form.set('taskIds', ids)} />
import { useId, useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Check } from 'lucide-react';
import type { LinkOption, LinkPickerOptions } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { SearchBox } from './SearchBox';

const SEARCH_FROM = 7;

interface LinkPickerProps {
  options: LinkPickerOptions;
  value: string[];
  onChange: (ids: string[]) => void;
}

export function LinkPicker({ options, value, onChange }: LinkPickerProps) {
  const labelId = useId();
  const [query, setQuery] = useState('');
  const words = useQuery({
    ...bridgeQuery('format.searchWords', { text: query }),
    enabled: query.trim() !== '',
    placeholderData: keepPreviousData,
  });
  const terms = query.trim() === '' ? [] : (words.data?.words ?? []);
  const chosen = new Set(value);
  const rank = (option: LinkOption) => (chosen.has(option.id) ? 0 : option.struck ? 2 : 1);
  const shown = options.options
    .filter((option) => terms.every((term) => option.search.includes(term)))
    .map((option, index) => ({ option, index }))
    .sort((a, b) => rank(a.option) - rank(b.option) || a.index - b.index)
    .map(({ option }) => option);
  const toggle = (id: string) => onChange(chosen.has(id) ? value.filter((v) => v !== id) : [...value, id]);

  return (
    <div className="link-picker" role="group" aria-labelledby={labelId}>
      <div className="link-picker-head">
        <span id={labelId} className="field-label">
          {options.label}
        </span>
        <span className="muted">{value.length} linked</span>
      </div>
      {options.options.length === 0 ? (
        <p className="muted">{options.emptyText}</p>
      ) : (
        <>
          {options.options.length >= SEARCH_FROM && (
            <SearchBox label={options.searchLabel} value={query} onChange={setQuery} />
          )}
          {shown.length === 0 ? (
            <p className="muted">Nothing matches “{query}”.</p>
          ) : (
            <ul className="link-picker-options">
              {shown.map((option) => (
                <li key={option.id}>
                  <button
                    type="button"
                    className={`link-option${chosen.has(option.id) ? ' link-option-on' : ''}`}
                    aria-pressed={chosen.has(option.id)}
                    onClick={() => toggle(option.id)}
                  >
                    <span className="link-option-check" aria-hidden="true">
                      {chosen.has(option.id) && <Check size={14} />}
                    </span>
                    {option.icon && <span aria-hidden="true">{option.icon}</span>}
                    <span className={option.struck ? 'link-option-label struck' : 'link-option-label'}>
                      {option.label}
                    </span>
                    {option.hint && <span className="muted link-option-hint">{option.hint}</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </>
      )}
    </div>
  );
}
