// The invoice list: open total in the subtitle, a filter, and one row per
// invoice in numbering order that opens its page, a page of rows at a time.
import { useState } from 'react';
import { Link } from 'react-router';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { EmptyState } from '@web/ui/EmptyState';
import { ShowMore } from '@web/ui/ShowMore';
import { useKeyedState } from '@web/ui/useKeyedState';
import { LoadedPage } from '@web/ui/PageState';
import { BUSINESS_PAGE, invoicesQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { InvoiceBadge } from './InvoiceBadge';
import { NewInvoiceDialog } from './NewInvoiceDialog';

export function InvoicesPage() {
  const [filter, setFilter] = useState('all');
  const [creating, setCreating] = useState(false);
  // "Show more" counts for one filter.
  const [limit, setLimit] = useKeyedState(filter, BUSINESS_PAGE);
  const query = useQuery({ ...invoicesQuery(filter, limit), placeholderData: keepPreviousData });
  return (
    <LoadedPage query={query} loading="Loading invoices" errorTitle="Could not load your invoices">
      {(data) => (
        <BusinessFrame
          title="Invoices"
          subtitle={data.subtitle}
          action={{ label: 'New invoice', run: () => setCreating(true) }}
        >
          {data.filters.length > 0 && (
            <div className="business-switch" role="radiogroup" aria-label="Show invoices">
              {data.filters.map((choice) => (
                <label key={choice.value}>
                  <input
                    type="radio"
                    name="invoice-filter"
                    checked={filter === choice.value}
                    onChange={() => setFilter(choice.value)}
                  />
                  {choice.label}
                </label>
              ))}
            </div>
          )}
          {data.empty ? (
            <EmptyState
              title={data.empty.title}
              text={data.empty.text}
              action={data.empty.action ? { label: 'New invoice', onClick: () => setCreating(true) } : null}
            />
          ) : (
            <ul className="business-rows">
              {data.rows.map((row) => (
                <li key={row.id}>
                  <Link className="business-row" to={`/business/invoices/${row.id}`}>
                    <span className="business-row-main">
                      <strong>{row.title}</strong>
                      <span className="muted">{row.subtitle}</span>
                    </span>
                    <span>{row.amount}</span>
                    <InvoiceBadge badge={row.badge} />
                  </Link>
                </li>
              ))}
            </ul>
          )}
          {data.shown < data.total && <ShowMore key={data.shown} onMore={() => setLimit(limit + BUSINESS_PAGE)} />}
          {creating && <NewInvoiceDialog onClose={() => setCreating(false)} />}
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}
