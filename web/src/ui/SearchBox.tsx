// A search field with its magnifier and, while it holds text, a "Clear
// search" button. The label is also the placeholder.
//   <SearchBox label="Search bills" value={text} onChange={typeSearch} />
import type { Ref } from 'react';
import { Search, X } from 'lucide-react';

interface SearchBoxProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  inputRef?: Ref<HTMLInputElement>;
}

export function SearchBox({ label, value, onChange, inputRef }: SearchBoxProps) {
  return (
    <div className="search-box">
      <Search size={16} aria-hidden="true" />
      <input
        ref={inputRef}
        type="search"
        className="input"
        aria-label={label}
        placeholder={label}
        value={value}
        onChange={(e) => onChange(e.target.value)}
      />
      {value && (
        <button type="button" className="icon-button" aria-label="Clear search" onClick={() => onChange('')}>
          <X size={16} aria-hidden="true" />
        </button>
      )}
    </div>
  );
}
