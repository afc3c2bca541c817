// The template's sections and items, edited from the keyboard: Enter in an
// item adds the next one, Backspace in an empty item removes it and moves
// back, Enter in a section name moves to its first item. Each section and
// item has a menu to move or remove it; removing a section with items offers
// Undo.
import { useLayoutEffect, useRef, type KeyboardEvent } from 'react';
import { MoreHorizontal, Plus } from 'lucide-react';
import type { ChecklistSectionValues } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { PopupMenu, type MenuItem } from '@web/ui/PopupMenu';

type Sections = ChecklistSectionValues[];

interface Props {
  sections: Sections;
  /** Changes the sections as they are at that moment. */
  update: (change: (sections: Sections) => Sections) => void;
}

const newId = () => crypto.randomUUID();
const newItem = () => ({ id: newId(), text: '' });
const moved = <T,>(list: T[], from: number, to: number) => {
  const next = [...list];
  const [entry] = next.splice(from, 1);
  next.splice(to, 0, entry);
  return next;
};
const sectionName = (section: ChecklistSectionValues, index: number) => section.title.trim() || `section ${index + 1}`;

export function SectionsEditor({ sections, update }: Props) {
  const notices = useNotices();
  const fields = useRef(new Map<string, HTMLInputElement>());
  const focusNext = useRef<{ key: string; atEnd: boolean } | null>(null);

  useLayoutEffect(() => {
    const wanted = focusNext.current;
    if (!wanted) return;
    focusNext.current = null;
    const field = fields.current.get(wanted.key);
    field?.focus();
    if (field && wanted.atEnd) field.setSelectionRange(field.value.length, field.value.length);
  });

  const focus = (key: string, atEnd = false) => {
    focusNext.current = { key, atEnd };
  };
  const register = (key: string) => (element: HTMLInputElement | null) => {
    if (element) fields.current.set(key, element);
    else fields.current.delete(key);
  };
  const changeSection = (at: number, change: (section: ChecklistSectionValues) => ChecklistSectionValues) =>
    update((all) => all.map((section, i) => (i === at ? change(section) : section)));
  const setItems = (at: number, change: (items: ChecklistSectionValues['items']) => ChecklistSectionValues['items']) =>
    changeSection(at, (section) => ({ ...section, items: change(section.items) }));

  const insertItemAfter = (at: number, index: number) => {
    const item = newItem();
    setItems(at, (items) => [...items.slice(0, index + 1), item, ...items.slice(index + 1)]);
    focus(`item:${item.id}`);
  };
  const addSection = () => {
    const section = { id: newId(), title: '', items: [newItem()] };
    update((all) => [...all, section]);
    focus(`section:${section.id}`);
  };
  const removeSection = (at: number) => {
    const removed = sections[at];
    update((all) => all.filter((_, i) => i !== at));
    if (removed.items.some((item) => item.text.trim()))
      notices.undoable(
        removed.title.trim() ? `Section “${removed.title.trim()}” removed` : 'Section removed',
        () => update((all) => [...all.slice(0, at), removed, ...all.slice(at)]),
        { restored: 'Section restored' },
      );
  };

  const onItemKey = (event: KeyboardEvent<HTMLInputElement>, at: number, index: number) => {
    const section = sections[at];
    if (event.key === 'Enter') {
      event.preventDefault();
      insertItemAfter(at, index);
    } else if (event.key === 'Backspace' && section.items[index].text === '') {
      event.preventDefault();
      setItems(at, (items) => items.filter((_, i) => i !== index));
      focus(index > 0 ? `item:${section.items[index - 1].id}` : `section:${section.id}`, true);
    }
  };
  const onSectionKey = (event: KeyboardEvent<HTMLInputElement>, at: number) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    const first = sections[at].items[0];
    if (first) fields.current.get(`item:${first.id}`)?.focus();
    else insertItemAfter(at, -1);
  };

  const several = sections.length > 1;
  return (
    <div className="checklist-sections">
      {sections.map((section, at) => {
        const sectionItems: MenuItem[] = [
          { label: 'Move section up', disabled: at === 0, run: () => update((all) => moved(all, at, at - 1)) },
          {
            label: 'Move section down',
            disabled: at === sections.length - 1,
            run: () => update((all) => moved(all, at, at + 1)),
          },
          { label: 'Remove section', danger: true, run: () => removeSection(at) },
        ];
        const placeholder = several ? `Section ${at + 1} name` : 'Section name (optional)';
        return (
          <section
            key={section.id}
            className="checklist-section-editor"
            aria-label={section.title.trim() || `Section ${at + 1}`}
          >
            <div className="checklist-section-head">
              <input
                ref={register(`section:${section.id}`)}
                className="input checklist-section-name"
                aria-label={placeholder}
                placeholder={placeholder}
                value={section.title}
                onChange={(event) => changeSection(at, (s) => ({ ...s, title: event.target.value }))}
                onKeyDown={(event) => onSectionKey(event, at)}
              />
              <PopupMenu
                label={`Options for section ${section.title.trim() || at + 1}`}
                icon={<MoreHorizontal size={18} aria-hidden="true" />}
                items={sectionItems}
              />
            </div>
            <ul className="checklist-item-editors">
              {section.items.map((item, index) => {
                const itemMenu: MenuItem[] = [
                  {
                    label: 'Move up',
                    disabled: index === 0,
                    run: () => setItems(at, (items) => moved(items, index, index - 1)),
                  },
                  {
                    label: 'Move down',
                    disabled: index === section.items.length - 1,
                    run: () => setItems(at, (items) => moved(items, index, index + 1)),
                  },
                  ...sections.flatMap((other, to) =>
                    to === at
                      ? []
                      : [
                          {
                            label: `Move to ${sectionName(other, to)}`,
                            run: () =>
                              update((all) =>
                                all.map((s, i) => {
                                  if (i === at) return { ...s, items: s.items.filter((_, j) => j !== index) };
                                  if (i === to) return { ...s, items: [...s.items, item] };
                                  return s;
                                }),
                              ),
                          },
                        ],
                  ),
                  {
                    label: 'Remove item',
                    danger: true,
                    run: () => setItems(at, (items) => items.filter((_, j) => j !== index)),
                  },
                ];
                return (
                  <li key={item.id} className="checklist-item-editor">
                    <input
                      ref={register(`item:${item.id}`)}
                      className="input"
                      aria-label={`Item ${index + 1}`}
                      placeholder="New item"
                      maxLength={300}
                      value={item.text}
                      onChange={(event) =>
                        setItems(at, (items) =>
                          items.map((it, j) => (j === index ? { ...it, text: event.target.value } : it)),
                        )
                      }
                      onKeyDown={(event) => onItemKey(event, at, index)}
                    />
                    <PopupMenu
                      label={`Options for item ${item.text.trim() || index + 1}`}
                      icon={<MoreHorizontal size={16} aria-hidden="true" />}
                      items={itemMenu}
                    />
                  </li>
                );
              })}
            </ul>
            <button
              type="button"
              className="button button-plain"
              onClick={() => insertItemAfter(at, section.items.length - 1)}
            >
              <Plus size={14} aria-hidden="true" /> Add item
            </button>
          </section>
        );
      })}
      <button type="button" className="button button-secondary" onClick={addSection}>
        <Plus size={14} aria-hidden="true" /> Add section
      </button>
    </div>
  );
}
