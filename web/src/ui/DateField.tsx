// The shared control for picking a `yyyy-MM-dd` date. The button shows what
// the core says ("Tomorrow · 16-12-2026", or the placeholder when empty); its
// name is "Date: {text}. Change date" or "Choose a date". It opens a month
// calendar from the core (weeks from the user's first day, today marked) with
// "Today", "Tomorrow" and "Next week" above it; picking closes it. "Remove
// date" empties the field unless `clearable` is false. The calendar floats
// over the page (fixed, kept inside the window), so a dialog around the
// field never scrolls sideways to make room for it.
//   <DateField value={dueDate} onChange={setDueDate} placeholder="No due date" />
import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { useQuery } from '@tanstack/react-query';
import { CalendarDays, ChevronLeft, ChevronRight, X } from 'lucide-react';
import { calendarQuery, dateFieldTextQuery } from './formatting';

interface DateFieldProps {
  value: string;
  onChange: (date: string) => void;
  placeholder?: string;
  clearable?: boolean;
  disabled?: boolean;
  id?: string;
}

export function DateField({
  value,
  onChange,
  placeholder = 'No date',
  clearable = true,
  disabled,
  id,
}: DateFieldProps) {
  const [open, setOpen] = useState(false);
  const text = useQuery({ ...dateFieldTextQuery(value), enabled: value !== '' });
  const shown = value ? (text.data?.text ?? value) : '';
  const root = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (root.current && !root.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', onPointer);
    return () => document.removeEventListener('pointerdown', onPointer);
  }, [open]);

  const pick = (date: string) => {
    onChange(date);
    setOpen(false);
    button.current?.focus();
  };

  return (
    <div className="date-field" ref={root}>
      <button
        ref={button}
        id={id}
        type="button"
        className="button button-secondary date-field-button"
        aria-label={value ? `Date: ${shown}. Change date` : 'Choose a date'}
        aria-expanded={open}
        aria-haspopup="dialog"
        disabled={disabled}
        onClick={() => setOpen((o) => !o)}
      >
        <CalendarDays size={16} aria-hidden="true" />
        <span className={value ? undefined : 'date-field-placeholder'}>{value ? shown : placeholder}</span>
      </button>
      {clearable && value && (
        <button
          type="button"
          className="icon-button"
          aria-label="Remove date"
          disabled={disabled}
          onClick={() => onChange('')}
        >
          <X size={16} aria-hidden="true" />
        </button>
      )}
      {open && (
        <CalendarPopover
          anchor={root}
          initialMonth={value.slice(0, 7)}
          selected={value}
          onPick={pick}
          onClose={() => {
            setOpen(false);
            button.current?.focus();
          }}
        />
      )}
    </div>
  );
}

const WINDOW_MARGIN = 8;
const GAP = 6;

// Below the field when it fits, else above it; never past the window's edges.
function placeCalendar(field: DOMRect, node: HTMLElement) {
  const width = Math.min(300, window.innerWidth - 2 * WINDOW_MARGIN);
  node.style.width = `${width}px`;
  const height = node.offsetHeight;
  const below = field.bottom + GAP;
  const fitsBelow = below + height <= window.innerHeight - WINDOW_MARGIN;
  node.style.top = `${fitsBelow ? below : Math.max(WINDOW_MARGIN, field.top - GAP - height)}px`;
  node.style.left = `${Math.min(Math.max(WINDOW_MARGIN, field.left), window.innerWidth - WINDOW_MARGIN - width)}px`;
}

function CalendarPopover({
  anchor,
  initialMonth,
  selected,
  onPick,
  onClose,
}: {
  anchor: RefObject<HTMLElement | null>;
  initialMonth: string;
  selected: string;
  onPick: (date: string) => void;
  onClose: () => void;
}) {
  const [month, setMonth] = useState(initialMonth);
  const calendar = useQuery(calendarQuery(month));
  const panel = useRef<HTMLDivElement>(null);
  const data = calendar.data;

  // Again whenever the month drawn, the window or anything around it moves.
  useLayoutEffect(() => {
    const place = () => {
      const field = anchor.current?.getBoundingClientRect();
      if (field && panel.current) placeCalendar(field, panel.current);
    };
    place();
    window.addEventListener('resize', place);
    window.addEventListener('scroll', place, true);
    return () => {
      window.removeEventListener('resize', place);
      window.removeEventListener('scroll', place, true);
    };
  }, [anchor, data]);

  useEffect(() => {
    panel.current?.querySelector<HTMLElement>('[data-autofocus]')?.focus();
  }, [data?.month]);

  return (
    <div
      ref={panel}
      className="calendar-popover"
      role="dialog"
      aria-label="Choose a date"
      onKeyDown={(event) => {
        if (event.key === 'Escape') {
          event.stopPropagation();
          onClose();
        }
      }}
    >
      {!data ? (
        <p className="muted">Loading…</p>
      ) : (
        <>
          <div className="calendar-quick">
            <button type="button" className="button button-secondary" onClick={() => onPick(data.quick.today)}>
              Today
            </button>
            <button type="button" className="button button-secondary" onClick={() => onPick(data.quick.tomorrow)}>
              Tomorrow
            </button>
            <button type="button" className="button button-secondary" onClick={() => onPick(data.quick.nextWeek)}>
              Next week
            </button>
          </div>
          <div className="calendar-head">
            <button
              type="button"
              className="icon-button"
              aria-label="Previous month"
              onClick={() => setMonth(data.previous)}
            >
              <ChevronLeft size={18} aria-hidden="true" />
            </button>
            <span className="calendar-title" aria-live="polite">
              {data.title}
            </span>
            <button type="button" className="icon-button" aria-label="Next month" onClick={() => setMonth(data.next)}>
              <ChevronRight size={18} aria-hidden="true" />
            </button>
          </div>
          <table className="calendar-grid" role="grid" aria-label={data.title}>
            <thead>
              <tr>
                {data.weekdays.map((name) => (
                  <th key={name} scope="col" abbr={name}>
                    {name}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {data.weeks.map((week) => (
                <tr key={week[0].date}>
                  {week.map((day) => {
                    const isSelected = day.date === selected;
                    const focusHere = isSelected || (!selected && day.today);
                    return (
                      <td key={day.date}>
                        <button
                          type="button"
                          className={`calendar-day${day.inMonth ? '' : ' calendar-day-outside'}${
                            day.today ? ' calendar-day-today' : ''
                          }${isSelected ? ' calendar-day-selected' : ''}`}
                          aria-label={day.label}
                          aria-current={day.today ? 'date' : undefined}
                          aria-pressed={isSelected}
                          data-autofocus={focusHere ? '' : undefined}
                          onClick={() => onPick(day.date)}
                        >
                          {day.day}
                        </button>
                      </td>
                    );
                  })}
                </tr>
              ))}
            </tbody>
          </table>
        </>
      )}
    </div>
  );
}
