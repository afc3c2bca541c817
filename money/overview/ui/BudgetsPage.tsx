// The Budgets page (/finance/budgets): a month's budget, bills and what is
// left, the budget bars of every category, and the categories themselves.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { ChevronLeft, ChevronRight, MoreHorizontal } from 'lucide-react';
import { call } from '@web/bridge';
import { EmptyState } from '@web/ui/EmptyState';
import { useNotices } from '@web/ui/Notices';
import { PopupMenu } from '@web/ui/PopupMenu';
import { useBills } from '@money/bills/ui/BillsContext';
import { FinanceFrame } from '@money/bills/ui/FinanceFrame';
import { BudgetBars } from './BudgetBars';
import { FigureCards } from './FigureCards';
import { budgetsPageQuery } from './overviewApi';

export function BudgetsPage() {
  const [month, setMonth] = useState('');
  const page = useQuery({ ...budgetsPageQuery(month), placeholderData: (previous) => previous });
  const bills = useBills();
  const notices = useNotices();
  const addSuggested = async () => {
    try {
      notices.success((await call('bills.addSuggestedCategories')).notice);
    } catch (error) {
      notices.failure(error, 'Could not add categories.');
    }
  };

  return (
    <FinanceFrame
      query={page}
      loadingLabel="Loading budgets"
      errorTitle="Couldn't load your budgets"
      action={{ label: 'New category', run: () => bills.editCategory() }}
    >
      {(data) =>
        data.empty ? (
          <EmptyState
            card
            title={data.empty.title}
            text={data.empty.text}
            action={{ label: data.empty.actionLabel, onClick: () => void addSuggested() }}
          />
        ) : (
          <>
            <div className="month-switcher">
              <button
                type="button"
                className="icon-button"
                aria-label="Previous month"
                onClick={() => setMonth(data.month!.previous)}
              >
                <ChevronLeft size={18} aria-hidden="true" />
              </button>
              <h2 className="month-title">{data.month!.title}</h2>
              <button
                type="button"
                className="icon-button"
                aria-label="Next month"
                onClick={() => setMonth(data.month!.next)}
              >
                <ChevronRight size={18} aria-hidden="true" />
              </button>
              {data.month!.current && (
                <button type="button" className="button button-plain" onClick={() => setMonth('')}>
                  Back to this month
                </button>
              )}
            </div>
            <FigureCards cards={data.cards!} />
            <section className="card finance-card" aria-label="Budget bars">
              <BudgetBars bars={data.bars!} />
            </section>
            <h2 className="categories-heading">Categories</h2>
            <ul className="category-rows">
              {data.categories!.map((c) => (
                <li key={c.id} className="category-row">
                  <span className="category-dot" style={{ background: c.color }} aria-hidden="true" />
                  <button type="button" className="bill-name" onClick={() => bills.editCategory(c.id)}>
                    {c.name}
                  </button>
                  <span className="muted">{c.budget}</span>
                  <PopupMenu
                    label={c.optionsLabel}
                    icon={<MoreHorizontal size={18} aria-hidden="true" />}
                    items={[
                      { label: 'Edit name, colour or budget', run: () => bills.editCategory(c.id) },
                      { label: 'Delete', danger: true, run: () => void bills.requestDeleteCategory(c.id) },
                    ]}
                  />
                </li>
              ))}
            </ul>
          </>
        )
      }
    </FinanceFrame>
  );
}
