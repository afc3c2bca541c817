// The business overview: setup hint, the timer bar, four figures, the
// year's hours, overdue invoices and links to invoices and expenses.
import { useState } from 'react';
import { Link } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { LoadedPage } from '@web/ui/PageState';
import { overviewQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { NewInvoiceDialog } from './NewInvoiceDialog';
import { TimerBar } from './TimerBar';

export function OverviewPage() {
  const query = useQuery({ ...overviewQuery(), refetchInterval: (q) => (q.state.data?.timer.running ? 60000 : false) });
  const [creating, setCreating] = useState(false);
  return (
    <LoadedPage query={query} loading="Loading business admin" errorTitle="Could not load business admin">
      {(data) => (
        <BusinessFrame
          title="Business"
          subtitle={data.subtitle}
          action={{ label: 'New invoice', run: () => setCreating(true) }}
        >
          {data.setupLink && (
            <p>
              <Link to="/business/profile">{data.setupLink}</Link>
            </p>
          )}
          <TimerBar timer={data.timer} fetchedAt={query.dataUpdatedAt} />
          <div className="business-figures">
            {data.figures.map((figure) => (
              <div key={figure.label} className={`card business-figure${figure.danger ? ' business-danger' : ''}`}>
                <span className="muted">{figure.label}</span>
                <strong>{figure.value}</strong>
                <span className="muted">{figure.hint}</span>
              </div>
            ))}
          </div>
          <section className="card business-hours" aria-label={data.hours.title}>
            <h2>
              {data.hours.title} <Link to="/business/reports">Details</Link>
            </h2>
            <p>{data.hours.line}</p>
            <progress max={100} value={data.hours.percent} aria-label="Hours towards your yearly target" />
          </section>
          {data.overdue.length > 0 && (
            <section aria-labelledby="business-overdue">
              <h2 id="business-overdue">Overdue: send a reminder</h2>
              <ul className="business-rows">
                {data.overdue.map((row) => (
                  <li key={row.id}>
                    <Link className="business-row" to={`/business/invoices/${row.id}`}>
                      <span>
                        <strong>{row.title}</strong>
                        <span className="muted">{row.due}</span>
                      </span>
                      <span>{row.amount}</span>
                      <span className="business-badge business-badge-overdue">Overdue</span>
                    </Link>
                  </li>
                ))}
              </ul>
            </section>
          )}
          <p className="business-links">
            <Link to="/business/invoices">{data.invoicesLink}</Link>
            <Link to="/business/expenses">{data.expensesLink}</Link>
          </p>
          {creating && <NewInvoiceDialog onClose={() => setCreating(false)} />}
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}
