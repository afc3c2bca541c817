// The Bills page (/finance/bills): search and the `kind` and `category`
// filters in the address, the paused-and-paid toggle, and the bill rows in
// the core's order with its subtitle.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { EmptyState } from '@web/ui/EmptyState';
import { SearchBox } from '@web/ui/SearchBox';
import { Switch } from '@web/ui/Switch';
import { useAddressParams } from '@web/ui/useAddressParams';
import { useSearchText } from '@web/ui/useSearchText';
import { billsPageQuery } from './billsApi';
import { BillRow } from './BillRow';
import { useBills } from './BillsContext';
import { FinanceFrame } from './FinanceFrame';
import { SegmentedChoice } from '@web/ui/SegmentedChoice';

export function BillsPage() {
  const [search, setParams] = useAddressParams();
  const q = search.get('q') ?? '';
  const kind = search.get('kind') ?? '';
  const category = search.get('category') ?? '';
  const [showAll, setShowAll] = useState(false);
  // The page searches for what is typed at once; the address follows once typing pauses.
  const [text, typeSearch] = useSearchText('bills', q, (value) => setParams({ q: value }));
  const page = useQuery({
    ...billsPageQuery({ q: text, kind, category, showAll }),
    placeholderData: (previous) => previous,
  });
  const bills = useBills();

  const clearFilters = () => {
    typeSearch('');
    setParams({ kind: '', category: '' });
    setShowAll(true);
  };
  const newBill = () => bills.edit({});

  return (
    <FinanceFrame
      query={page}
      loadingLabel="Loading bills"
      errorTitle="Couldn't load your bills"
      action={{ label: 'New bill', run: newBill }}
    >
      {(data) => (
        <>
          <div className="bills-filters">
            <SearchBox label="Search bills" value={text} onChange={typeSearch} />
            <SegmentedChoice
              label="Show"
              name="bills-kind"
              choices={data.kinds}
              value={kind}
              onChange={(value) => setParams({ kind: value })}
            />
            <select
              className="input bills-category"
              aria-label="Category"
              value={category}
              onChange={(e) => setParams({ category: e.target.value })}
            >
              {data.categories.map((c) => (
                <option key={c.value} value={c.value}>
                  {c.label}
                </option>
              ))}
            </select>
            {data.toggleLabel && <Switch label={data.toggleLabel} checked={showAll} onChange={setShowAll} />}
          </div>

          {data.empty ? (
            <EmptyState
              title={data.empty.title}
              text={data.empty.text}
              primary={data.empty.action === 'add'}
              action={{ label: data.empty.actionLabel, onClick: data.empty.action === 'add' ? newBill : clearFilters }}
            />
          ) : (
            <div className="bill-list" role="list" aria-label="Bills">
              {data.rows.map((bill) => (
                <div role="listitem" key={bill.id}>
                  <BillRow bill={bill} />
                </div>
              ))}
            </div>
          )}
        </>
      )}
    </FinanceFrame>
  );
}
