// The applications page (/career): the statistics on request and the board,
// one column per stage. A card is dragged (pointer, touch or keyboard) or
// moved by its menu; the screen reports the card, the stage and the card it
// now goes before, and the core works out the rest.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Briefcase, GripVertical, MoreHorizontal, Plus } from 'lucide-react';
import { call } from '@web/bridge';
import type { CareerBoardCard, CareerBoardColumn } from '@web/generated/views';
import { BarChart } from '@web/ui/BarChart';
import { DragBoard, DragItem, DropTarget, type DragDrop } from '@web/ui/DragBoard';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { applicationDialog, boardQuery } from './careerApi';
import { CareerFrame } from './CareerFrame';
import { useCareerDelete } from './useCareerDelete';

const CARD_TARGET = 'card:';
const END_TARGET = 'end:';

export function BoardPage() {
  const page = useQuery(boardQuery());
  const notices = useNotices();
  const { deletes, dialog } = useCareerDelete();
  const [showStats, setShowStats] = useState(false);

  const move = async (id: string, stage: string, beforeId?: string) => {
    try {
      notices.success((await call('career.moveApplication', { id, stage, beforeId })).notice);
    } catch (error) {
      notices.failure(error, 'Could not move the application.');
    }
  };
  const onDrop =
    (columns: CareerBoardColumn[]) =>
    ({ item, target }: DragDrop) => {
      if (target.startsWith(END_TARGET)) return void move(item, target.slice(END_TARGET.length));
      const beforeId = target.slice(CARD_TARGET.length);
      if (beforeId === item) return;
      const column = columns.find((c) => c.cards.some((card) => card.id === beforeId));
      if (column) void move(item, column.stage, beforeId);
    };

  return (
    <>
      <LoadedPage query={page} loading="Loading applications" errorTitle="Couldn't load your applications">
        {(data) => (
          <CareerFrame
            className="career-board-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => applicationDialog.open() }}
          >
            {data.empty ? (
              <EmptyState
                icon={<Briefcase size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => applicationDialog.open() }}
                primary
              />
            ) : (
              <>
                {data.stats && (
                  <div className="career-stats-toggle">
                    <button
                      type="button"
                      className="button button-secondary"
                      aria-expanded={showStats}
                      onClick={() => setShowStats((s) => !s)}
                    >
                      {showStats ? 'Hide stats' : 'Show stats'}
                    </button>
                  </div>
                )}
                {showStats && data.stats && (
                  <section className="career-stats" aria-label="Statistics">
                    <div className="career-figures">
                      {data.stats.figures.map((figure) => (
                        <div key={figure.label} className="career-figure">
                          <span className="muted">{figure.label}</span>
                          <strong>{figure.value}</strong>
                          <span className="muted">{figure.hint}</span>
                        </div>
                      ))}
                    </div>
                    <h2>{data.stats.perMonthTitle}</h2>
                    <BarChart chart={data.stats.chart} caption={data.stats.perMonthTitle} />
                  </section>
                )}
                <DragBoard onDrop={onDrop(data.columns)} pointerDistance={6} touchDelay={250} touchTolerance={8}>
                  <div className="career-board">
                    {data.columns.map((column) => (
                      <BoardColumn
                        key={column.stage}
                        column={column}
                        onMove={(id, stage) => void move(id, stage)}
                        onDelete={deletes.application}
                      />
                    ))}
                  </div>
                </DragBoard>
              </>
            )}
          </CareerFrame>
        )}
      </LoadedPage>
      {dialog}
    </>
  );
}

interface ColumnProps {
  column: CareerBoardColumn;
  onMove: (id: string, stage: string) => void;
  onDelete: (id: string) => void;
}

function BoardColumn({ column, onMove, onDelete }: ColumnProps) {
  return (
    <section className="career-column" aria-label={column.label}>
      <header className="career-column-head">
        <i style={{ background: column.color }} aria-hidden="true" />
        <h2>{column.label}</h2>
        <span className="muted">{column.count}</span>
        <button
          type="button"
          className="icon-button"
          aria-label={column.addLabel}
          onClick={() => applicationDialog.open({ stage: column.stage })}
        >
          <Plus size={16} aria-hidden="true" />
        </button>
      </header>
      <ul className="career-cards">
        {column.cards.map((card) => (
          <li key={card.id}>
            <DropTarget id={CARD_TARGET + card.id} name={`before ${card.company} in ${column.label}`}>
              <BoardCard card={card} moves={column.moves} onMove={onMove} onDelete={onDelete} />
            </DropTarget>
          </li>
        ))}
      </ul>
      <DropTarget id={END_TARGET + column.stage} name={`the end of ${column.label}`} className="career-column-end">
        {column.cards.length === 0 && <p className="muted">Drag a card here</p>}
      </DropTarget>
    </section>
  );
}

interface CardProps {
  card: CareerBoardCard;
  moves: CareerBoardColumn['moves'];
  onMove: (id: string, stage: string) => void;
  onDelete: (id: string) => void;
}

function BoardCard({ card, moves, onMove, onDelete }: CardProps) {
  return (
    <article className="career-card">
      <DragItem id={card.id} name={card.company} label={card.dragLabel} from={CARD_TARGET + card.id}>
        {(handle) => (
          <button type="button" className="icon-button career-grip" {...handle}>
            <GripVertical size={16} aria-hidden="true" />
          </button>
        )}
      </DragItem>
      <button
        type="button"
        className="career-card-body"
        aria-label={card.openLabel}
        onClick={() => applicationDialog.open({ id: card.id })}
      >
        <strong>{card.company}</strong>
        {card.role && <span>{card.role}</span>}
        {card.location && <span className="muted">{card.location}</span>}
        {card.next && (
          <span className={card.next.overdue ? 'career-next-line danger-text' : 'career-next-line'}>
            {card.next.text}
            {card.next.when && ` · ${card.next.when}`}
          </span>
        )}
        {(card.applied || card.interviews || card.files) && (
          <span className="muted career-card-meta">
            {[card.applied, card.interviews, card.files].filter(Boolean).join(' · ')}
          </span>
        )}
      </button>
      <PopupMenu
        label={card.menuLabel}
        icon={<MoreHorizontal size={18} aria-hidden="true" />}
        items={[
          ...moves.map((m) => ({ label: m.label, run: () => onMove(card.id, m.stage) })),
          { label: 'Delete', danger: true, run: () => onDelete(card.id) },
        ]}
      />
    </article>
  );
}
