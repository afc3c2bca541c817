// One invoice: the draft editor while a draft, else the issued view; both
// under a back link and the title with the status badge.
import { useState } from 'react';
import { Link, useParams } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { LoadedPage, NotFoundState } from '@web/ui/PageState';
import { useNotices } from '@web/ui/Notices';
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
  const [issuing, setIssuing] = useState(false);
  const notices = useNotices();
  return (
    <LoadedPage query={query} loading="Loading the invoice" errorTitle="Could not load the invoice">
      {(data) =>
        data.notFound ? (
          <NotFoundState notFound={data.notFound} to="/business/invoices" label="All invoices" />
        ) : (
          <BusinessFrame
            title={
              <>
                {data.title} <InvoiceBadge badge={data.badge} />
              </>
            }
          >
            <Link to="/business/invoices">Invoices</Link>
            {data.editor ? (
              <DraftEditor key={data.updatedAt} invoice={data} editor={data.editor} onIssue={() => setIssuing(true)} />
            ) : (
              <IssuedView invoice={data} today={context.data?.today ?? ''} />
            )}
            <ConfirmDialog
              open={issuing}
              title={data.issueTitle}
              text="It gets the next invoice number and can't be changed or deleted afterwards (Dutch rules want an unbroken numbering). Mistakes are fixed with a credit invoice."
              confirmLabel="Give it a number"
              onConfirm={async () => {
                const answer = await call('business.issue', { id: data.id });
                notices.success(answer.notice);
              }}
              onClose={() => setIssuing(false)}
              failureText="Could not issue the invoice."
              keepOpenOnFailure
            />
          </BusinessFrame>
        )
      }
    </LoadedPage>
  );
}
