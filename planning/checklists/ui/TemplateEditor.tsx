// The template editor (/checklists/template/:templateId): name, menu,
// description, colour, "Start checklist", the repeat section, the sections
// and items, the recent runs. It saves as the user types (useAutosave), never
// while the name is invalid; pending edits are saved before every action.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { ChevronLeft, MoreHorizontal, Play } from 'lucide-react';
import { Link, useParams } from 'react-router';
import type { ChecklistEditor, ChecklistTemplateValues } from '@web/generated/views';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { SaveStatusText } from '@web/ui/SaveStatusText';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { TextField } from '@web/ui/TextField';
import { useAutosave } from '@web/ui/useAutosave';
import { editorQuery, saveTemplate, TEMPLATES_TAB } from './checklistsApi';
import { RepeatSection } from './RepeatSection';
import { RunCards } from './RunCard';
import { SectionsEditor } from './SectionsEditor';
import { useChecklistActions } from './useChecklistActions';

// Characters as the core counts them: code points.
const length = (text: string) => [...text].length;

export function TemplateEditorPage() {
  const { templateId = '' } = useParams();
  const editor = useQuery(editorQuery(templateId));
  return (
    <LoadedPage query={editor} loading="Loading checklist" errorTitle="Couldn't load your checklists">
      {(data) =>
        data.notFound ? (
          <NotFoundState notFound={data.notFound} to={TEMPLATES_TAB} label={data.notFound.action?.label ?? ''} />
        ) : (
          <TemplateForm key={templateId} editor={data} />
        )
      }
    </LoadedPage>
  );
}

function TemplateForm({ editor }: { editor: ChecklistEditor }) {
  const id = editor.id;
  const [initial] = useState(editor.values);
  const [values, setValues] = useState<ChecklistTemplateValues>(editor.values);
  const { limits } = editor;
  const name = values.name.trim();
  const nameError = !name ? limits.nameBlank : length(name) > limits.name ? limits.nameTooLong : undefined;
  const autosave = useAutosave({
    value: values,
    saved: initial,
    valid: !nameError,
    save: (v, options) => saveTemplate(id, v, options),
  });
  const { actions, dialog } = useChecklistActions();
  const set = (change: Partial<ChecklistTemplateValues>) => setValues((v) => ({ ...v, ...change }));
  const saved = () => autosave.flush();
  const items = values.sections.reduce((n, section) => n + section.items.filter((item) => item.text.trim()).length, 0);

  return (
    <section className="page checklist-editor" aria-label={name || 'Checklist template'}>
      <div className="checklist-editor-top">
        <Link to={TEMPLATES_TAB} className="checklist-back">
          <ChevronLeft size={16} aria-hidden="true" /> Checklists
        </Link>
        <SaveStatusText status={autosave.status} />
        <PopupMenu
          label="Template options"
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={[
            { label: 'Duplicate', run: () => void saved().then(() => actions.duplicate(id, true)) },
            {
              label: 'Delete template',
              danger: true,
              run: () => void saved().then(() => actions.deleteTemplate(id, TEMPLATES_TAB)),
            },
          ]}
        />
      </div>
      <TextField
        label="Checklist name"
        value={values.name}
        onChange={(value) => set({ name: value })}
        error={nameError}
      />
      <TextField
        label="Description (optional)"
        rows={2}
        value={values.description}
        onChange={(value) => set({ description: value })}
        error={
          length(values.description) > limits.description ? 'Keep the description under 2,000 characters.' : undefined
        }
      />
      <SwatchChoice
        legend="Colour"
        name={`checklist-color-${id}`}
        choices={editor.colors}
        value={values.color}
        onChange={(color) => set({ color })}
      />
      <div className="checklist-editor-actions">
        <button
          type="button"
          className="button button-primary"
          disabled={items === 0 || nameError !== undefined}
          onClick={() => void saved().then(() => actions.start(id))}
        >
          <Play size={14} aria-hidden="true" /> Start checklist
        </button>
        <span className="muted">{`${items} item${items === 1 ? '' : 's'}`}</span>
      </div>
      <RepeatSection templateId={id} repeat={editor.repeat} beforeEach={saved} />
      <section className="checklist-editor-block" aria-labelledby="checklist-sections-title">
        <h2 id="checklist-sections-title" className="section-title">
          Sections and items
        </h2>
        <p className="muted">
          Press Enter to add the next item. Leave a section name empty if you don&apos;t need headings.
        </p>
        <SectionsEditor
          sections={values.sections}
          update={(change) => setValues((v) => ({ ...v, sections: change(v.sections) }))}
        />
      </section>
      {editor.recent.length > 0 && (
        <section className="checklist-editor-block" aria-labelledby="checklist-recent-title">
          <h2 id="checklist-recent-title" className="section-title">
            Recent runs
          </h2>
          <RunCards runs={editor.recent} label="Recent runs" compact />
          <Link to={editor.historyTo}>Full history</Link>
        </section>
      )}
      <p className="muted checklist-editor-footer">{editor.footer}</p>
      {dialog}
    </section>
  );
}
