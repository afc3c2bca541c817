// The Dreams page (/goals/dreams): the bucket list as a gallery or a list
// (remembered on the device), optionally grouped by life area or status.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Sparkles } from 'lucide-react';
import type { DreamCard } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { DreamDialog } from './DreamDialog';
import { DreamSheet } from './DreamSheet';
import { dreamsQuery, type DreamGrouping } from './visionApi';
import { AreaPageHeader } from './AreaPageHeader';

const VIEW_KEY = 'quorbit.dreamsView';
type Layout = 'gallery' | 'list';
const LAYOUTS: { value: Layout; label: string }[] = [
  { value: 'gallery', label: 'Gallery' },
  { value: 'list', label: 'List' },
];

export function DreamsPage() {
  const [grouping, setGrouping] = useState<DreamGrouping>('none');
  const [layout, setLayout] = useState<Layout>(() => (localStorage.getItem(VIEW_KEY) === 'list' ? 'list' : 'gallery'));
  const [adding, setAdding] = useState(false);
  const [open, setOpen] = useState<string | null>(null);
  const dreams = useQuery({ ...dreamsQuery(grouping), placeholderData: keepPreviousData });
  const chooseLayout = (value: Layout) => {
    localStorage.setItem(VIEW_KEY, value);
    setLayout(value);
  };
  return (
    <LoadedPage query={dreams} loading="Loading dreams" errorTitle="Couldn't load your dreams">
      {(data) => (
        <section className="page goals-page" aria-labelledby="dreams-title">
          <AreaPageHeader
            titleId="dreams-title"
            title={data.title}
            subtitle={data.subtitle}
            tabs={data.tabs}
            add={{ label: 'New dream', onClick: () => setAdding(true) }}
          />
          {data.empty ? (
            <EmptyState
              icon={<Sparkles size={28} aria-hidden="true" />}
              title={data.empty.title}
              text={data.empty.text}
              action={data.empty.action ? { label: data.empty.action, onClick: () => setAdding(true) } : null}
              primary
            />
          ) : (
            <>
              <div className="dream-controls">
                <ChoiceField label="View" choices={LAYOUTS} value={layout} onChange={chooseLayout} />
                <ChoiceField
                  label={data.grouping.label}
                  choices={data.grouping.choices}
                  value={data.grouping.value}
                  onChange={(value) => setGrouping(value as DreamGrouping)}
                />
              </div>
              {data.groups.map((group) => (
                <section key={group.title ?? 'all'} aria-label={group.title ?? 'Dreams'}>
                  {group.title && <h2 className="section-title">{group.title}</h2>}
                  <ul
                    className={layout === 'list' ? 'dream-list' : 'dream-gallery'}
                    aria-label={group.title ?? 'Dreams'}
                  >
                    {group.dreams.map((dream) => (
                      <li key={dream.id}>
                        <DreamTile dream={dream} layout={layout} onOpen={() => setOpen(dream.id)} />
                      </li>
                    ))}
                  </ul>
                </section>
              ))}
            </>
          )}
          {adding && <DreamDialog onClose={() => setAdding(false)} />}
          {open && <DreamSheet dreamId={open} onClose={() => setOpen(null)} />}
        </section>
      )}
    </LoadedPage>
  );
}

function DreamTile({ dream, layout, onOpen }: { dream: DreamCard; layout: Layout; onOpen: () => void }) {
  const status = (
    <span className="dream-status" style={{ color: dream.statusColor }}>
      {dream.status}
    </span>
  );
  if (layout === 'list')
    return (
      <button type="button" className={`dream-row${dream.dimmed ? ' dimmed' : ''}`} onClick={onOpen}>
        <span className="color-dot" style={{ background: dream.statusColor }} aria-hidden="true" />
        <span className="dream-title">{dream.title}</span>
        {status}
      </button>
    );
  return (
    <button type="button" className={`dream-card${dream.dimmed ? ' dimmed' : ''}`} onClick={onOpen}>
      {dream.cover ? (
        <img className="dream-card-cover" src={dream.cover} alt="" />
      ) : (
        <span
          className="dream-card-cover"
          style={{ background: `linear-gradient(135deg, ${dream.tint}, ${dream.tint}55)` }}
          aria-hidden="true"
        >
          {dream.icon}
        </span>
      )}
      <span className="dream-title">{dream.title}</span>
      <span className="dream-card-facts">
        {status}
        <span className="muted">{[dream.size, dream.year].filter(Boolean).join(' · ')}</span>
      </span>
    </button>
  );
}
