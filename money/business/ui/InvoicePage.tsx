// One invoice: the draft editor while a draft, else the issued view; both
// under a back link and the title with the status badge.
import { Link, useParams } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { PageState } from '@web/ui/PageState';
import { inputContextQuery } from '@web/ui/formatting';
import { invoiceQuery } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { DraftEditor } from './DraftEditor';
import { InvoiceBadge } from './InvoiceBadge';
import { IssuedView } from './IssuedView';

export function InvoicePage() {
  const { invoiceId = '' } = useParams();
  const query = useQuery(invoiceQuery(invoiceId));
  const context = useQuery(inputContextQuery());
  const data = query.data;
  if (query.isError)
    return <PageState kind="error" title="Could not load the invoice" text={query.error.message} onRetry={() => void query.refetch()} />;
  if (!data) return null;
  if ('notFound' in data)
    return (
      <PageState
        kind="notFound"
        title={data.notFound.title}
        text={data.notFound.text}
        action={{ label: 'All invoices', to: '/business/invoices' }}
      />
    );
  return (
    <BusinessFrame
      title={
        <>
          {data.title} <InvoiceBadge badge={data.badge} />
        </>
      }
    >
      <Link to="/business/invoices">Invoices</Link>
      {data.editor ? (
        <DraftEditor key={data.updatedAt} invoice={data} editor={data.editor} />
      ) : (
        <IssuedView invoice={data} today={context.data?.today ?? ''} />
      )}
    </BusinessFrame>
  );
}
