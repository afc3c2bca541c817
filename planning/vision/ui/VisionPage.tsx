// The Vision page (/goals/vision): this year's theme, the Wheel of Life of a
// month with a score and note per area, and the life areas.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { VisionPage as Page, WheelRow } from '@web/generated/views';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { TextField } from '@web/ui/TextField';
import { AreaDialog } from './AreaDialog';
import { visionPageQuery } from './visionApi';
import { WheelChart } from './WheelChart';
import { AreaPageHeader } from './AreaPageHeader';

export function VisionPage() {
  const [month, setMonth] = useState('');
  const [editing, setEditing] = useState<{ id?: string } | null>(null);
  const page = useQuery({ ...visionPageQuery(month), placeholderData: keepPreviousData });
  return (
    <LoadedPage query={page} loading="Loading your vision" errorTitle="Couldn't load your life areas">
      {(data) => (
        <section className="page goals-page" aria-labelledby="vision-title">
          <AreaPageHeader titleId="vision-title" title={data.title} subtitle={data.subtitle} tabs={data.tabs} />
          <ThemeCard key={`${data.theme.year}:${data.theme.value}`} theme={data.theme} />
          <section className="card vision-card" aria-labelledby="wheel-title">
            <h2 id="wheel-title" className="section-title">
              {data.wheel.heading}
            </h2>
            <p className="muted">{data.wheel.text}</p>
            <div className="wheel-month">
              <button
                type="button"
                className="button button-secondary"
                onClick={() => setMonth(data.wheel.previousMonth)}
              >
                Previous month
              </button>
              <span aria-live="polite">{data.wheel.monthLabel}</span>
              <button
                type="button"
                className="button button-secondary"
                disabled={!data.wheel.nextMonth}
                onClick={() => data.wheel.nextMonth && setMonth(data.wheel.nextMonth)}
              >
                Next month
              </button>
            </div>
            {data.wheel.tooFew && <p className="muted">{data.wheel.tooFew}</p>}
            {data.wheel.chart && <WheelChart chart={data.wheel.chart} />}
            <ul className="wheel-rows" aria-label="Scores">
              {data.wheel.rows.map((row) => (
                <li key={`${data.wheel.month}:${row.areaId}`}>
                  <ScoreRow row={row} month={data.wheel.month} />
                </li>
              ))}
            </ul>
          </section>
          <section aria-labelledby="areas-title">
            <div className="goals-header">
              <h2 id="areas-title" className="section-title">
                Life areas
              </h2>
              <button type="button" className="button button-secondary" onClick={() => setEditing({})}>
                Add area
              </button>
            </div>
            <ul className="area-cards">
              {data.areas.map((area) => (
                <li key={area.id} className={`area-card${area.hidden ? ' dimmed' : ''}`}>
                  <span className="area-icon" style={{ background: `${area.color}33` }} aria-hidden="true">
                    {area.icon}
                  </span>
                  <span className="area-name">
                    {area.name}
                    {area.hidden && <span className="goal-badge">Hidden</span>}
                  </span>
                  <span className="muted area-vision">{area.vision}</span>
                  <button
                    type="button"
                    className="button button-secondary"
                    aria-label={area.editLabel}
                    onClick={() => setEditing({ id: area.id })}
                  >
                    Edit
                  </button>
                </li>
              ))}
            </ul>
          </section>
          {editing && <AreaDialog areaId={editing.id} onClose={() => setEditing(null)} />}
        </section>
      )}
    </LoadedPage>
  );
}

function ThemeCard({ theme }: { theme: Page['theme'] }) {
  const notices = useNotices();
  const [text, setText] = useState(theme.value);
  const save = async () => {
    try {
      const answer = await call('vision.setTheme', { year: theme.year, text });
      notices.success(answer.notice);
    } catch (error) {
      notices.failure(error, 'Could not save the theme.');
    }
  };
  return (
    <section className="card vision-card" aria-labelledby="theme-title">
      <h2 id="theme-title" className="section-title">
        {theme.heading}
      </h2>
      <p className="muted">{theme.text}</p>
      <form
        className="theme-form"
        onSubmit={(event) => {
          event.preventDefault();
          void save();
        }}
      >
        <TextField label={theme.heading} placeholder="e.g. Year of courage" value={text} onChange={setText} />
        <button type="submit" className="button button-primary" disabled={text.trim() === theme.value}>
          Save
        </button>
      </form>
    </section>
  );
}

// One area's score: the slider commits on pointer or key release and on
// blur, the note on blur, each only when something differs.
function ScoreRow({ row, month }: { row: WheelRow; month: string }) {
  const notices = useNotices();
  const [score, setScore] = useState(row.score);
  const [note, setNote] = useState(row.note);
  const commit = async (nextScore: number | null, nextNote: string) => {
    if (nextScore === null || nextScore < 1) return;
    if (nextScore === row.score && nextNote.trim() === row.note) return;
    try {
      await call('vision.rate', { month, areaId: row.areaId, score: nextScore, note: nextNote });
    } catch (error) {
      notices.failure(error, 'Could not save the score.');
    }
  };
  const commitScore = () => void commit(score, note);
  return (
    <div className="wheel-row">
      <span className="wheel-row-label">{row.label}</span>
      <span className="wheel-row-score">
        {score === row.score ? row.scoreText : `${score}/10`}
        {row.change && score === row.score && (
          <span className={row.change.up ? 'wheel-up' : 'wheel-down'}> {row.change.text}</span>
        )}
      </span>
      <input
        type="range"
        min={1}
        max={10}
        step={1}
        className={score === null ? 'wheel-unscored' : undefined}
        aria-label={row.sliderLabel}
        aria-valuetext={score === null ? 'Not scored' : `${score} out of 10`}
        value={score ?? 5}
        onChange={(event) => setScore(Number(event.target.value))}
        onPointerUp={commitScore}
        onKeyUp={commitScore}
        onBlur={commitScore}
      />
      {row.score !== null && (
        <TextField
          label={row.noteLabel}
          placeholder="Why this score? (optional)"
          value={note}
          onChange={setNote}
          onBlur={() => void commit(score, note)}
        />
      )}
    </div>
  );
}
