// The Checklists page (/checklists): the header, the "Show" tabs (kept in the
// address as `tab`), the open runs, the template cards or the history with
// its filter (`template`), and the empty states.
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { ListChecks } from 'lucide-react';
import type { ChecklistMessage } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { ShowMore } from '@web/ui/ShowMore';
import { useAddressParams } from '@web/ui/useAddressParams';
import { useKeyedState } from '@web/ui/useKeyedState';
import { HISTORY_PAGE, pageQuery } from './checklistsApi';
import { NewTemplateDialog } from './NewTemplateDialog';
import { templateDialog } from './templateDialog';
import { RunCards } from './RunCard';
import { TemplateCard } from './TemplateCard';
import { useChecklistActions } from './useChecklistActions';

export function ChecklistsPage() {
  const [search, setParams] = useAddressParams();
  const tab = search.get('tab') ?? '';
  const template = search.get('template') ?? '';
  const [limit, setLimit] = useKeyedState(`${tab}\n${template}`, HISTORY_PAGE);
  const page = useQuery({ ...pageQuery(tab, template, limit), placeholderData: keepPreviousData });
  const { actions, dialog } = useChecklistActions();
  const creating = templateDialog.use();
  const setCreating = (open: boolean) => (open ? templateDialog.open() : templateDialog.close());

  // Switching tabs keeps the history's filter only for the history.
  const showTab = (tab: string) => setParams(tab === 'history' ? { tab } : { tab, template: '' });
  const emptyAction = (message: ChecklistMessage) => {
    const action = message.action;
    if (!action) return null;
    if (action.kind === 'templates') return { label: action.label, onClick: () => showTab('templates') };
    return { label: action.label, onClick: () => setCreating(true) };
  };

  return (
    <>
      <LoadedPage query={page} loading="Loading checklists" errorTitle="Couldn't load your checklists">
        {(data) => (
          <PageFrame
            className="checklists-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => setCreating(true) }}
          >
            {data.empty ? (
              <EmptyState
                icon={<ListChecks size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={emptyAction(data.empty)}
                primary
              />
            ) : (
              <>
                <div className="checklists-tabs" role="tablist" aria-label={data.showLabel}>
                  {data.tabs.map((tab) => (
                    <button
                      key={tab.value}
                      type="button"
                      role="tab"
                      aria-selected={tab.value === data.tab}
                      className={`checklists-tab${tab.value === data.tab ? ' checklists-tab-on' : ''}`}
                      onClick={() => showTab(tab.value)}
                    >
                      {tab.label}
                    </button>
                  ))}
                </div>
                <div role="tabpanel" aria-label={data.tabs.find((tab) => tab.value === data.tab)?.label}>
                  {data.filter && (
                    <ChoiceField
                      label={data.filter.label}
                      choices={data.filter.choices}
                      value={data.filter.value}
                      onChange={(template) => setParams({ template })}
                    />
                  )}
                  {data.tabEmpty && (
                    <EmptyState
                      title={data.tabEmpty.title}
                      text={data.tabEmpty.text}
                      action={emptyAction(data.tabEmpty)}
                    />
                  )}
                  <RunCards
                    runs={data.runs}
                    label={data.tab === 'history' ? 'Finished checklists' : 'Checklists in progress'}
                  />
                  {data.shown < data.total && (
                    <ShowMore key={data.shown} onMore={() => setLimit(limit + HISTORY_PAGE)} />
                  )}
                  {data.templates.length > 0 && (
                    <ul className="checklist-cards" aria-label="Templates">
                      {data.templates.map((card) => (
                        <li key={card.id}>
                          <TemplateCard card={card} actions={actions} />
                        </li>
                      ))}
                    </ul>
                  )}
                </div>
              </>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      {creating && (
        <NewTemplateDialog key={creating.name ?? ''} preset={creating.name} onClose={templateDialog.close} />
      )}
      {dialog}
    </>
  );
}
