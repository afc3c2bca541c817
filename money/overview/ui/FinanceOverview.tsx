// The Finance page (/finance): the four cards, upcoming bills, this month's
// budgets and the monthly-totals chart, all figures from the core.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { EmptyState } from '@web/ui/EmptyState';
import { useBills } from '@money/bills/ui/BillsContext';
import { FinanceFrame } from '@money/bills/ui/FinanceFrame';
import { BudgetBars } from './BudgetBars';
import { FigureCards } from './FigureCards';
import { MonthlyChart } from './MonthlyChart';
import { UpcomingBills } from './UpcomingBills';
import { financePageQuery } from './overviewApi';

export function FinanceOverview() {
  const [days, setDays] = useState(7);
  const page = useQuery({ ...financePageQuery(days), placeholderData: (previous) => previous });
  const bills = useBills();
  const newBill = () => bills.edit({});
  return (
    <FinanceFrame
      query={page}
      loadingLabel="Loading finance"
      errorTitle="Couldn't load your finances"
      action={{ label: 'New bill', run: newBill }}
    >
      {(data) =>
        data.empty ? (
          <EmptyState
            card
            primary
            title={data.empty.title}
            text={data.empty.text}
            action={{ label: data.empty.actionLabel, onClick: newBill }}
          />
        ) : (
          <>
            <FigureCards cards={data.cards!} />
            <UpcomingBills data={data.upcoming!} onDays={setDays} />
            <section className="card finance-card" aria-labelledby="budgets-month-title">
              <header className="finance-card-header">
                <h2 id="budgets-month-title" className="card-title">
                  Budgets this month
                </h2>
                <Link to="/finance/budgets">Manage</Link>
              </header>
              {data.budgets!.rows.length === 0 ? (
                <p className="muted">{data.budgets!.emptyText}</p>
              ) : (
                <BudgetBars bars={data.budgets!.rows} />
              )}
            </section>
            <section className="card finance-card" aria-labelledby="totals-title">
              <h2 id="totals-title" className="card-title">
                {data.chart!.title}
              </h2>
              <p className="muted">{data.chart!.text}</p>
              <MonthlyChart chart={data.chart!} />
            </section>
          </>
        )
      }
    </FinanceFrame>
  );
}
