// The goal page (/goals/:goalId): the goal's header and menu, how it's going,
// key results, milestones, plan, check-ins with their chart, smaller goals,
// and the linked tasks and habits. Every figure and text comes from the core.
import { useState, type ReactNode } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useNavigate, useParams } from 'react-router';
import { Check, ChevronLeft, Link2Off, MoreHorizontal, Plus, Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import type { GoalDetail } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { LoadedPage, PageState } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useQuickEntry } from '@web/ui/useQuickEntry';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { CheckinChart } from './CheckinChart';
import { CheckinDialog } from './CheckinDialog';
import { GoalDialog } from './GoalDialog';
import { pageQuery } from './goalsApi';
import { PartDialog, type PartDialogTarget } from './PartDialogs';
import { ProgressRing } from './ProgressRing';
import { useGoalActions } from './useGoalActions';

export function GoalPage() {
  const { goalId = '' } = useParams();
  const page = useQuery(pageQuery(goalId));
  return (
    <LoadedPage query={page} loading="Loading goal" errorTitle="Couldn't load your goals">
      {({ notFound, goal }) =>
        notFound || !goal ? (
          <PageState
            kind="notFound"
            title={notFound?.title ?? 'Goal not found'}
            text={notFound?.text ?? ''}
            action={{ label: notFound?.action ?? 'All goals', to: '/goals' }}
          />
        ) : (
          <GoalView key={goal.id} goal={goal} />
        )
      }
    </LoadedPage>
  );
}

function Section({ title, action, children }: { title: string; action?: ReactNode; children: ReactNode }) {
  return (
    <section className="goal-section" aria-label={title}>
      <header className="goal-section-head">
        <h2 className="section-title">{title}</h2>
        {action}
      </header>
      {children}
    </section>
  );
}

function AddButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" className="button button-plain" aria-label={label} onClick={onClick}>
      <Plus size={16} aria-hidden="true" /> Add
    </button>
  );
}

function GoalView({ goal }: { goal: GoalDetail }) {
  const actions = useGoalActions(goal.id);
  const navigate = useNavigate();
  const deleteWithUndo = useUndoableDelete();
  const confirmation = useDeleteConfirmation();
  const [editing, setEditing] = useState(false);
  const [checkingIn, setCheckingIn] = useState(false);
  const [part, setPart] = useState<PartDialogTarget | null>(null);

  const menu = goal.menu.map((item) => ({
    label: item.label,
    danger: item.action === 'delete',
    run: () => {
      if (item.action === 'edit') setEditing(true);
      else if (item.action === 'drop') void actions.setStatus('archived');
      else if (item.action === 'reactivate') void actions.setStatus('active');
      else
        void confirmation.ask(
          () => call('goals.deleteConfirmation', { id: goal.id }),
          async () => {
            await deleteWithUndo(
              () => call('goals.delete', { id: goal.id }),
              (removed) => call('goals.restore', { goal: removed.removed }),
              'Goal restored',
            );
            void navigate('/goals');
          },
          'Could not delete the goal.',
        );
    },
  }));
  const how = goal.howItsGoing;

  return (
    <section className="page goal-page" aria-labelledby="goal-title">
      <Link to="/goals" className="goal-back">
        <ChevronLeft size={16} aria-hidden="true" /> Goals
      </Link>
      <header className="goal-header">
        <ProgressRing
          percent={goal.percent}
          color={goal.color}
          achieved={goal.achieved}
          label={goal.ringLabel}
          size={72}
        />
        <div className="goal-header-text">
          <h1 id="goal-title" className="page-title">
            {goal.title}
          </h1>
          {goal.description && <p className="muted">{goal.description}</p>}
          <p className="goal-meta">
            <span style={goal.status.color ? { color: goal.status.color } : undefined}>{goal.status.text}</span>
            {goal.area && <span> · {goal.area}</span>}
            {goal.dream && (
              <>
                {' · '}
                <Link to={goal.dream.to}>{goal.dream.text}</Link>
              </>
            )}
            {goal.parent && (
              <>
                {' · '}
                <Link to={`/goals/${goal.parent.id}`}>{goal.parent.text}</Link>
              </>
            )}
            {goal.dates && <span> · {goal.dates}</span>}
            {goal.deadline && (
              <span className={goal.deadline.overdue ? 'danger' : undefined} title={goal.deadline.tooltip}>
                {' · '}
                {goal.deadline.text}
              </span>
            )}
          </p>
        </div>
        <PopupMenu label="Goal options" icon={<MoreHorizontal size={18} aria-hidden="true" />} items={menu} />
      </header>
      {goal.markAchieved && (
        <button
          type="button"
          className={`button ${goal.markAchieved.emphasised ? 'button-primary' : 'button-secondary'}`}
          onClick={() => void actions.setStatus('achieved')}
        >
          {goal.markAchieved.label}
        </button>
      )}

      {how && (
        <Section title="How it's going">
          <ChoiceField
            label="Status"
            choices={how.choices}
            value={how.health}
            onChange={(value) => void actions.setHealth(value)}
          />
          {how.figures && <p>{how.figures}</p>}
          {how.behind && (
            <div className="goal-warning" role="status">
              <p>{how.behind}</p>
              <button
                type="button"
                className="button button-secondary"
                onClick={() => void actions.setHealth('atRisk')}
              >
                Mark at risk
              </button>
            </div>
          )}
          <button
            type="button"
            className={`button ${how.checkinDue ? 'button-primary' : 'button-secondary'}`}
            onClick={() => setCheckingIn(true)}
          >
            {how.checkinLabel}
          </button>
          <p className="muted">{how.lastCheckin}</p>
        </Section>
      )}

      <Section
        title={goal.keyResults.heading}
        action={<AddButton label="Add key result" onClick={() => setPart({ kind: 'keyResult' })} />}
      >
        {goal.keyResults.reading && <Figure figure={goal.keyResults.reading} color={goal.color} to="/media" />}
        {goal.keyResults.items.length === 0 && !goal.keyResults.reading && (
          <p className="muted">{goal.keyResults.empty}</p>
        )}
        <ul className="goal-rows">
          {goal.keyResults.items.map((kr) => (
            <li key={kr.id} className="goal-row">
              <Figure figure={kr} color={goal.color} />
              <PopupMenu
                label={kr.menuLabel}
                icon={<MoreHorizontal size={16} aria-hidden="true" />}
                items={[
                  { label: 'Edit', run: () => setPart({ kind: 'keyResult', id: kr.id }) },
                  { label: 'Delete', danger: true, run: () => void actions.deleteKeyResult(kr.id) },
                ]}
              />
            </li>
          ))}
        </ul>
      </Section>

      <Section
        title={goal.milestones.heading}
        action={<AddButton label="Add milestone" onClick={() => setPart({ kind: 'milestone' })} />}
      >
        {goal.milestones.items.length === 0 && <p className="muted">{goal.milestones.empty}</p>}
        <ul className="goal-rows">
          {goal.milestones.items.map((m) => (
            <li key={m.id} className="goal-row">
              <CheckButton
                done={m.done}
                label={m.checkLabel}
                color={goal.color}
                onClick={() => void actions.toggleMilestone(m.id)}
              />
              <span className={m.done ? 'struck goal-row-title' : 'goal-row-title'}>{m.title}</span>
              {m.date && <span className={m.overdue ? 'danger' : 'muted'}>{m.date}</span>}
              <PopupMenu
                label={m.menuLabel}
                icon={<MoreHorizontal size={16} aria-hidden="true" />}
                items={[
                  { label: 'Edit', run: () => setPart({ kind: 'milestone', id: m.id }) },
                  { label: 'Delete', danger: true, run: () => void actions.deleteMilestone(m.id) },
                ]}
              />
            </li>
          ))}
        </ul>
      </Section>

      <Section
        title="Plan"
        action={
          <button
            type="button"
            className="button button-plain"
            aria-label="Edit plan"
            onClick={() => setPart({ kind: 'plan' })}
          >
            Edit
          </button>
        }
      >
        {goal.plan.lines.map((line) => (
          <p key={line}>{line}</p>
        ))}
        {goal.plan.hint && <p className="muted">{goal.plan.hint}</p>}
        {goal.plan.smart && <p className="muted">{goal.plan.smart}</p>}
      </Section>

      {goal.checkins && (
        <Section title={goal.checkins.heading}>
          {goal.checkins.chart && <CheckinChart chart={goal.checkins.chart} />}
          <ul className="goal-rows" aria-label="Check-ins">
            {goal.checkins.items.map((c) => (
              <li key={c.id} className="goal-row goal-checkin">
                <div className="goal-row-title">
                  <p>{c.line}</p>
                  {c.wentWell && <p>{c.wentWell}</p>}
                  {c.blocker && <p>{c.blocker}</p>}
                  {c.nextStep && <p>{c.nextStep}</p>}
                </div>
                <button
                  type="button"
                  className="icon-button"
                  aria-label={c.deleteLabel}
                  onClick={() => void actions.deleteCheckin(c.id)}
                >
                  <Trash2 size={16} aria-hidden="true" />
                </button>
              </li>
            ))}
          </ul>
        </Section>
      )}

      {goal.smaller.length > 0 && (
        <Section title="Smaller goals">
          <ul className="goal-rows">
            {goal.smaller.map((child) => (
              <li key={child.id} className="goal-row">
                <Link to={`/goals/${child.id}`} className="goal-row-title">
                  {child.title}
                </Link>
                <span className="muted">{child.status}</span>
              </li>
            ))}
          </ul>
        </Section>
      )}

      <p className="muted goal-explanation">{goal.explanation}</p>

      <Section
        title={goal.tasks.heading}
        action={
          <button type="button" className="button button-plain" onClick={() => setEditing(true)}>
            Link tasks
          </button>
        }
      >
        {goal.tasks.items.length === 0 && <p className="muted">{goal.tasks.empty}</p>}
        <ul className="goal-rows" aria-label="Linked tasks">
          {goal.tasks.items.map((task) => (
            <li key={task.id} className="goal-row">
              {/* A task is ticked as in every task list. */}
              <input
                type="checkbox"
                className="task-check"
                checked={task.completed}
                aria-label={task.checkLabel}
                onChange={() => void actions.toggleTask(task.id)}
              />
              <span className={task.completed ? 'struck goal-row-title' : 'goal-row-title'}>{task.title}</span>
              {task.due && <span className="muted">{task.due}</span>}
              <UnlinkButton label={task.unlinkLabel} onClick={() => void actions.unlink('task', task.id)} />
            </li>
          ))}
        </ul>
        <AddStep goalId={goal.id} />
      </Section>

      <Section
        title={goal.habits.heading}
        action={
          <button type="button" className="button button-plain" onClick={() => setEditing(true)}>
            Link habits
          </button>
        }
      >
        {goal.habits.items.length === 0 && <p className="muted">{goal.habits.empty}</p>}
        <ul className="goal-rows" aria-label="Linked habits">
          {goal.habits.items.map((habit) => (
            <li key={habit.id} className="goal-row">
              <CheckButton
                done={habit.done}
                label={habit.checkLabel}
                color={goal.color}
                onClick={() => void actions.toggleHabit(habit.id)}
              />
              <span aria-hidden="true">{habit.icon}</span>
              <span className="goal-row-title">
                {habit.name}
                <span className="muted"> {habit.line}</span>
              </span>
              <UnlinkButton label={habit.unlinkLabel} onClick={() => void actions.unlink('habit', habit.id)} />
            </li>
          ))}
        </ul>
      </Section>

      {editing && <GoalDialog goalId={goal.id} onClose={() => setEditing(false)} />}
      {checkingIn && <CheckinDialog goalId={goal.id} onClose={() => setCheckingIn(false)} />}
      {part && <PartDialog goalId={goal.id} target={part} onClose={() => setPart(null)} />}
      {confirmation.dialog}
    </section>
  );
}

function Figure({
  figure,
  color,
  to,
}: {
  figure: { title: string; value: string; percent: number; line: string };
  color: string;
  /** Where the figure comes from (the reading goal: the library). */
  to?: string;
}) {
  return (
    <div className="goal-figure">
      <div className="goal-figure-head">
        {to ? <Link to={to}>{figure.title}</Link> : <span>{figure.title}</span>}
        <span>{figure.value}</span>
      </div>
      <div
        className="goal-bar"
        role="progressbar"
        aria-label={figure.title}
        aria-valuenow={figure.percent}
        aria-valuemin={0}
        aria-valuemax={100}
      >
        <span style={{ width: `${figure.percent}%`, background: color }} />
      </div>
      <span className="muted">{figure.line}</span>
    </div>
  );
}

function CheckButton({
  done,
  label,
  color,
  onClick,
}: {
  done: boolean;
  label: string;
  color: string;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      className={`habit-check habit-check-small${done ? ' habit-check-done' : ''}`}
      style={{ borderColor: color, background: done ? color : undefined }}
      aria-label={label}
      aria-pressed={done}
      onClick={onClick}
    >
      {done && <Check size={14} aria-hidden="true" />}
    </button>
  );
}

function UnlinkButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" className="icon-button" aria-label={label} title={label} onClick={onClick}>
      <Link2Off size={16} aria-hidden="true" />
    </button>
  );
}

function AddStep({ goalId }: { goalId: string }) {
  const entry = useQuickEntry((title) => call('goals.addStep', { id: goalId, title }), 'Could not add the step.');
  return (
    <form className="goal-add-step" onSubmit={(event) => void entry.submit(event)}>
      <input
        className="input"
        aria-label="Add a step"
        placeholder="Add a step"
        maxLength={200}
        value={entry.text}
        disabled={entry.busy}
        onChange={(event) => entry.setText(event.target.value)}
      />
    </form>
  );
}
