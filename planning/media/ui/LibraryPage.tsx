// The library (/media): the header with this year's finished line, the
// reading goal card, the filters (type, status chips with counts, search,
// tag, sort) and the cards, with the empty and no-match states. The filter
// state lives in memory (mediaFilter); the core filters and sorts.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { BookOpen, X } from 'lucide-react';
import type { MediaCard, MediaLibrary } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { ShowMore } from '@web/ui/ShowMore';
import { LoadedPage } from '@web/ui/PageState';
import { KindBadge, StarsShown } from './Badges';
import { ItemDialogHost } from './ItemDialog';
import { LIBRARY_PAGE, libraryQuery } from './mediaApi';
import { itemDialog } from './mediaDialogs';
import { clearMediaFilter, setMediaFilter, useMediaFilter } from './mediaFilter';
import { ReadingGoalCard } from './ReadingGoalCard';
import { ReadingGoalDialogHost } from './ReadingGoalDialog';

export function LibraryPage() {
  const filter = useMediaFilter();
  const [limit, setLimit] = useState(LIBRARY_PAGE);
  const page = useQuery({ ...libraryQuery(filter, limit), placeholderData: keepPreviousData });
  return (
    <>
      <LoadedPage query={page} loading="Loading your library" errorTitle="Couldn't load your library">
        {(data) => (
          <PageFrame
            className="media-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{
              label: data.add.label,
              name: data.add.name,
              run: () => itemDialog.open(filter.kind === 'all' ? {} : { kind: filter.kind }),
            }}
          >
            <ReadingGoalCard card={data.goal} />
            {data.empty ? (
              <div className="media-empty">
                <EmptyState
                  icon={<BookOpen size={28} aria-hidden="true" />}
                  title={data.empty.title}
                  text={data.empty.text}
                  action={{ label: data.empty.action, onClick: () => itemDialog.open() }}
                  primary
                />
                <div className="media-empty-buttons">
                  {data.empty.buttons.map((button) => (
                    <button
                      key={button.kind}
                      type="button"
                      className="button button-secondary"
                      onClick={() => itemDialog.open({ kind: button.kind })}
                    >
                      {button.label}
                    </button>
                  ))}
                </div>
              </div>
            ) : (
              <Library data={data} onMore={() => setLimit(limit + LIBRARY_PAGE)} />
            )}
          </PageFrame>
        )}
      </LoadedPage>
      <ItemDialogHost />
      <ReadingGoalDialogHost />
    </>
  );
}

function Library({ data, onMore }: { data: MediaLibrary; onMore: () => void }) {
  const { filters, filter } = data;
  return (
    <>
      <div className="media-filters">
        <ChoiceField
          label={filters.kinds.label}
          choices={filters.kinds.choices}
          value={filter.kind}
          onChange={(kind) => setMediaFilter({ kind })}
        />
        <div className="media-chips" role="group" aria-label={filters.statuses.label}>
          {filters.statuses.chips.map((chip) => (
            <button
              key={chip.value}
              type="button"
              className={`chip${filter.status === chip.value ? ' chip-on' : ''}`}
              aria-pressed={filter.status === chip.value}
              onClick={() => setMediaFilter({ status: chip.value })}
            >
              {chip.label} <span className="chip-count">{chip.count}</span>
            </button>
          ))}
        </div>
        <input
          className="input media-search"
          type="search"
          aria-label={filters.search.label}
          placeholder={filters.search.placeholder}
          value={filter.query}
          onChange={(event) => setMediaFilter({ query: event.target.value })}
        />
        {filters.tags && (
          <ChoiceField
            label={filters.tags.label}
            choices={filters.tags.choices}
            value={filter.tag}
            onChange={(tag) => setMediaFilter({ tag })}
          />
        )}
        <ChoiceField
          label={filters.sorts.label}
          choices={filters.sorts.choices}
          value={filter.sort}
          onChange={(sort) => setMediaFilter({ sort })}
        />
        {filters.activeTag && (
          <button
            type="button"
            className="chip chip-on"
            aria-label={filters.activeTag.removeLabel}
            onClick={() => setMediaFilter({ tag: '' })}
          >
            {filters.activeTag.label} <X size={12} aria-hidden="true" />
          </button>
        )}
      </div>
      {data.noMatch ? (
        <EmptyState
          title={data.noMatch.title}
          text={data.noMatch.text}
          action={data.noMatch.clear ? { label: data.noMatch.clear, onClick: clearMediaFilter } : null}
        />
      ) : (
        <>
          <ul className="media-cards" aria-label="Library">
            {data.cards.map((card) => (
              <li key={card.id}>
                <ItemCard card={card} />
              </li>
            ))}
          </ul>
          {data.shownCards < data.total && <ShowMore key={data.shownCards} onMore={onMore} />}
        </>
      )}
    </>
  );
}

function ItemCard({ card }: { card: MediaCard }) {
  return (
    <Link to={card.to} className="card media-card" aria-label={card.name}>
      <KindBadge kind={card.kind} />
      <strong className="media-card-title">{card.title}</strong>
      {card.creator && <span className="muted">{card.creator}</span>}
      <span className={`media-status media-status-${card.status.value}`}>{card.status.label}</span>
      {card.stars && <StarsShown value={card.stars.value} label={card.stars.label} />}
      {card.dateLine && <span className="muted">{card.dateLine}</span>}
      {card.highlights && <span className="muted">{card.highlights}</span>}
      {card.tags.length > 0 && <span className="media-card-tags">{card.tags.join(' ')}</span>}
    </Link>
  );
}
