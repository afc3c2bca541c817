// The head of a Dreams & Goals page: title, subtitle, an optional "New …"
// button and the area's section tabs.
import { Plus } from 'lucide-react';
import { AreaTabs } from '@planning/goals/ui/AreaTabs';

interface Props {
  titleId: string;
  title: string;
  subtitle: string;
  tabs: { label: string; to: string }[];
  add?: { label: string; onClick: () => void };
}

export function AreaPageHeader({ titleId, title, subtitle, tabs, add }: Props) {
  return (
    <>
      <header className="goals-header">
        <div>
          <h1 id={titleId} className="page-title">
            {title}
          </h1>
          <p className="page-subtitle">{subtitle}</p>
        </div>
        {add && (
          <button type="button" className="button button-primary" onClick={add.onClick}>
            <Plus size={16} aria-hidden="true" /> {add.label}
          </button>
        )}
      </header>
      <AreaTabs tabs={tabs} />
    </>
  );
}
