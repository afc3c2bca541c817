// "BTW & hours": the numbering warning, four quarter cards and the year's
// hours, for a year moved with "Previous year" and "Next year".
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { LoadedPage } from '@web/ui/PageState';
import { reportsQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { HoursSection } from './HoursSection';

export function ReportsPage() {
  const [year, setYear] = useState<number | undefined>(undefined);
  // A running timer's minutes count in the year's hours.
  const query = useQuery({
    ...reportsQuery(year),
    refetchInterval: (q) => (q.state.data?.timerRunning ? 60000 : false),
  });
  return (
    <LoadedPage query={query} loading="Loading BTW & hours" errorTitle="Could not load the report">
      {(data) => (
        <BusinessFrame title="BTW & hours" subtitle="Business admin">
          <div className="business-year">
            <button type="button" className="button button-secondary" onClick={() => setYear(data.year - 1)}>
              Previous year
            </button>
            <strong>{data.year}</strong>
            <button type="button" className="button button-secondary" onClick={() => setYear(data.year + 1)}>
              Next year
            </button>
          </div>
          <p className="muted">{data.disclaimer}</p>
          {data.warning && (
            <p className="business-warning" role="alert">
              {data.warning}
            </p>
          )}
          <div className="business-quarters">
            {data.quarters.map((quarter) => (
              <section
                key={quarter.title}
                className={`card business-quarter${quarter.current ? ' business-quarter-current' : ''}`}
                aria-label={quarter.title}
              >
                <h2>
                  {quarter.title} <span className={`business-${quarter.tone}`}>{quarter.balance}</span>
                </h2>
                <dl>
                  {quarter.rows.map((row) => (
                    <div key={row.label}>
                      <dt>{row.label}</dt>
                      <dd>{row.amount}</dd>
                    </div>
                  ))}
                </dl>
                <p className="muted">{quarter.counts}</p>
              </section>
            ))}
          </div>
          <HoursSection hours={data.hours} />
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}
