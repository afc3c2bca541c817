// The "Formatting" toolbar over the note's text area. The core does the
// formatting (text, selection, tool → text, selection); the buttons keep the
// text area's focus and selection, and the arrow keys move between them.
import type { KeyboardEvent } from 'react';
import { Bold, Code, Heading2, Italic, Link, List, ListChecks, Quote, type LucideIcon } from 'lucide-react';
import type { NoteTool } from '@web/generated/views';

interface Props {
  label: string;
  tools: NoteTool[];
  disabled: boolean;
  onTool: (tool: string) => void;
}

export function FormattingToolbar({ label, tools, disabled, onTool }: Props) {
  const move = (event: KeyboardEvent<HTMLDivElement>) => {
    const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
    if (!step) return;
    const buttons = Array.from(event.currentTarget.querySelectorAll('button'));
    const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
    buttons[(at + step + buttons.length) % buttons.length]?.focus();
    event.preventDefault();
  };
  return (
    <div role="toolbar" aria-label={label} className="note-toolbar" onKeyDown={move}>
      {tools.map((tool) => (
        <button
          key={tool.tool}
          type="button"
          className="button button-plain note-tool"
          aria-label={tool.label}
          title={tool.tooltip}
          disabled={disabled}
          onMouseDown={(event) => event.preventDefault()}
          onClick={() => onTool(tool.tool)}
        >
          {icon(tool.tool)}
        </button>
      ))}
    </div>
  );
}

const ICONS: Record<string, LucideIcon> = {
  bold: Bold,
  italic: Italic,
  heading: Heading2,
  bullet: List,
  checklist: ListChecks,
  quote: Quote,
  code: Code,
  link: Link,
};

function icon(tool: string) {
  const Icon = ICONS[tool];
  return Icon ? <Icon size={16} aria-hidden="true" /> : null;
}

/** The tool for a Command/Control shortcut (no Alt, no Shift), if any. */
export function shortcutTool(event: KeyboardEvent, tools: NoteTool[]): string | undefined {
  if (!(event.metaKey || event.ctrlKey) || event.altKey || event.shiftKey) return undefined;
  const key = event.key.toLowerCase();
  return tools.find((tool) => tool.key && tool.key === key)?.tool;
}
