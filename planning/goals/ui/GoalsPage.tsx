// The goals list (/goals): the area's tabs, the weekly check-ins due, the
// choice of active, achieved or dropped goals, and a card per goal.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { Target } from 'lucide-react';
import type { GoalCard as GoalCardData } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { EmptyState } from '@web/ui/EmptyState';
import { PageFrame } from '@web/ui/PageFrame';
import { LoadedPage } from '@web/ui/PageState';
import { AreaTabs } from './AreaTabs';
import { CheckinDialog } from './CheckinDialog';
import { GoalDialog } from './GoalDialog';
import { goalDialog } from './goalDialog';
import { listQuery, type GoalsShow } from './goalsApi';
import { ProgressRing } from './ProgressRing';

export function GoalsPage() {
  const [show, setShow] = useState<GoalsShow>('active');
  const [area, setArea] = useState('');
  const list = useQuery({ ...listQuery(show, area), placeholderData: keepPreviousData });
  const adding = goalDialog.use();
  const setAdding = (open: boolean) => (open ? goalDialog.open() : goalDialog.close());
  const [checkin, setCheckin] = useState<string | null>(null);

  return (
    <>
      <LoadedPage query={list} loading="Loading goals" errorTitle="Couldn't load your goals">
        {(data) => (
          <PageFrame
            className="goals-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.newLabel, run: () => setAdding(true) }}
          >
            <AreaTabs tabs={data.tabs} />
            {data.checkins && (
              <section className="goal-checkins-due" aria-labelledby="goals-due">
                <h2 id="goals-due" className="section-title">
                  {data.checkins.heading}
                </h2>
                <ul>
                  {data.checkins.goals.map((goal) => (
                    <li key={goal.id}>
                      <span className="color-dot" style={{ background: goal.color }} aria-hidden="true" />
                      <span>{goal.title}</span>
                      <button
                        type="button"
                        className="button button-secondary"
                        aria-label={goal.buttonLabel}
                        onClick={() => setCheckin(goal.id)}
                      >
                        Check in
                      </button>
                    </li>
                  ))}
                </ul>
              </section>
            )}
            {data.show && (
              <ChoiceField
                label={data.show.label}
                choices={data.show.choices}
                value={data.show.value}
                onChange={(value) => setShow(value as GoalsShow)}
              />
            )}
            {data.areas.length > 0 && (
              <div className="goal-area-chips" role="group" aria-label="Life area">
                {data.areas.map((chip) => (
                  <button
                    key={chip.value}
                    type="button"
                    className={`goal-tab${chip.on ? ' goal-tab-on' : ''}`}
                    aria-pressed={chip.on}
                    onClick={() => setArea(chip.value)}
                  >
                    {chip.label}
                  </button>
                ))}
              </div>
            )}
            {data.empty && (
              <EmptyState
                icon={<Target size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={data.empty.action ? { label: data.empty.action, onClick: () => setAdding(true) } : null}
                primary
              />
            )}
            {data.goals.length > 0 && (
              <ul className="goal-cards" aria-label="Goals">
                {data.goals.map((goal) => (
                  <li key={goal.id}>
                    <GoalCard goal={goal} />
                  </li>
                ))}
              </ul>
            )}
          </PageFrame>
        )}
      </LoadedPage>
      {adding && (
        <GoalDialog key={adding.goalId ?? `new-${adding.title ?? ''}`} {...adding} onClose={goalDialog.close} />
      )}
      {checkin && <CheckinDialog goalId={checkin} onClose={() => setCheckin(null)} />}
    </>
  );
}

function GoalCard({ goal }: { goal: GoalCardData }) {
  return (
    <Link to={`/goals/${goal.id}`} className="goal-card" aria-label={goal.label}>
      <ProgressRing percent={goal.percent} color={goal.color} achieved={goal.achieved} label={goal.label} />
      <div className="goal-card-text">
        <span className="goal-card-title">
          {goal.title}
          {goal.health && (
            <span className="goal-badge" style={{ color: goal.health.color, borderColor: goal.health.color }}>
              {goal.health.label}
            </span>
          )}
        </span>
        {goal.ifThen && <span className="muted">{goal.ifThen}</span>}
        {goal.description && <span className="muted goal-card-description">{goal.description}</span>}
        <span className="goal-card-facts muted">
          {goal.facts.join(' · ')}
          {goal.deadline && (
            <span className={goal.deadline.overdue ? 'danger' : undefined} title={goal.deadline.tooltip}>
              {' · '}
              {goal.deadline.text}
            </span>
          )}
        </span>
      </div>
    </Link>
  );
}
