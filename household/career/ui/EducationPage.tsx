// The education page (/career/education): progress against the yearly and
// cycle targets, a period of the log with its totals, category chips and
// activities, and its spreadsheet and printable versions.
import { useState } from 'react';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { GraduationCap, MoreHorizontal, Paperclip } from 'lucide-react';
import { call, saveFile } from '@web/bridge';
import type { CareerEducation } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { PopupMenu } from '@web/ui/PopupMenu';
import { activityDialog, educationQuery, saveCareerFile, targetsDialog } from './careerApi';
import { CareerFrame } from './CareerFrame';
import { printLog } from './printLog';
import { useCareerDelete } from './useCareerDelete';

export function EducationPage() {
  const [period, setPeriod] = useState('');
  const page = useQuery({ ...educationQuery(period), placeholderData: keepPreviousData });
  const { deletes, dialog } = useCareerDelete();
  return (
    <>
      <LoadedPage query={page} loading="Loading education log" errorTitle="Couldn't load your education log">
        {(data) => (
          <CareerFrame
            className="career-education-page"
            title={data.title}
            subtitle={data.subtitle}
            action={{ label: data.logLabel, run: () => activityDialog.open() }}
          >
            <div className="career-page-actions">
              <button type="button" className="button button-secondary" onClick={() => targetsDialog.open()}>
                {data.targetsLabel}
              </button>
            </div>
            <ProgressCards data={data} />
            {data.empty ? (
              <EmptyState
                icon={<GraduationCap size={28} aria-hidden="true" />}
                title={data.empty.title}
                text={data.empty.text}
                action={{ label: data.empty.action, onClick: () => activityDialog.open() }}
                primary
              />
            ) : (
              <LogPeriod data={data} onPeriod={setPeriod} onDelete={deletes.activity} />
            )}
          </CareerFrame>
        )}
      </LoadedPage>
      {dialog}
    </>
  );
}

function ProgressCards({ data }: { data: CareerEducation }) {
  return (
    <div className="career-progress">
      {data.progress.map((p) => (
        <section key={p.key} className="career-progress-card" aria-label={p.title}>
          <h2>
            {p.title} <span className="muted">{p.period}</span>
          </h2>
          <strong>{p.figure}</strong>
          <div className={`career-bar career-bar-${p.state}`} role="presentation">
            <span style={{ width: `${p.ratio * 100}%` }} />
            {p.pace !== null && (
              <i style={{ left: `${p.pace * 100}%` }} title="Where you'd be at an even pace" aria-hidden="true" />
            )}
          </div>
          <p>{p.line}</p>
        </section>
      ))}
    </div>
  );
}

interface LogPeriodProps {
  data: CareerEducation;
  onPeriod: (period: string) => void;
  onDelete: (id: string) => void;
}

function LogPeriod({ data, onPeriod, onDelete }: LogPeriodProps) {
  const notices = useNotices();
  const csv = async () => {
    try {
      const file = await call('career.logCsv', { period: data.period });
      if (await saveFile(file)) notices.success('Spreadsheet saved to your downloads');
    } catch (error) {
      notices.failure(error, 'Could not make the spreadsheet.');
    }
  };
  const pdf = async () => {
    try {
      const printed = await printLog(await call('career.logDocument', { period: data.period }));
      if (printed === 'printing') notices.success('Choose “Save as PDF” in the print window');
    } catch (error) {
      notices.failure(error, 'Could not make the log.');
    }
  };
  const download = async (fileId: string) => {
    try {
      await saveCareerFile(fileId);
    } catch (error) {
      notices.failure(error, 'Could not save the file.');
    }
  };
  return (
    <section className="career-log" aria-label="Education log">
      <div className="career-log-head">
        <ChoiceField label="Period" choices={data.periods} value={data.period} onChange={onPeriod} />
        <span className="muted">{data.summary}</span>
        <button type="button" className="button button-secondary" disabled={!data.canExport} onClick={() => void csv()}>
          CSV
        </button>
        <button type="button" className="button button-secondary" disabled={!data.canExport} onClick={() => void pdf()}>
          PDF
        </button>
      </div>
      {data.chips.length > 0 && (
        <ul className="career-chips" aria-label="Hours by category">
          {data.chips.map((chip) => (
            <li key={chip} className="chip">
              {chip}
            </li>
          ))}
        </ul>
      )}
      {data.emptyPeriod && <EmptyState text={data.emptyPeriod} />}
      <ul className="career-rows" aria-label="Activities">
        {data.rows.map((row) => (
          <li key={row.id} className="career-row">
            <button type="button" className="career-row-body" onClick={() => activityDialog.open({ id: row.id })}>
              <strong>{row.activity}</strong>
              <span className="muted">{row.line}</span>
            </button>
            {row.certificateId && <Paperclip size={14} aria-label="Has certificate" role="img" />}
            <span className="career-hours">{row.hours}</span>
            <PopupMenu
              label={row.menuLabel}
              icon={<MoreHorizontal size={18} aria-hidden="true" />}
              items={[
                { label: 'Edit', run: () => activityDialog.open({ id: row.id }) },
                ...(row.certificateId
                  ? [{ label: 'Download certificate', run: () => void download(row.certificateId!) }]
                  : []),
                { label: 'Delete', danger: true, run: () => onDelete(row.id) },
              ]}
            />
          </li>
        ))}
      </ul>
    </section>
  );
}
