// An issued invoice: client and dates, credit links, the lines and totals,
// and "Download PDF", "Mark as paid" / "Not paid" and "Credit invoice".
import { useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { call } from '@web/bridge';
import type { InvoicePageData } from '@web/generated/views';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { DateField } from '@web/ui/DateField';
import { useNotices } from '@web/ui/Notices';
import { TotalsBox } from './TotalsBox';
import { downloadInvoicePdf } from './invoicePdf';

export function IssuedView({ invoice, today }: { invoice: InvoicePageData; today: string }) {
  const [asking, setAsking] = useState<'paid' | 'credit' | null>(null);
  const [paidDate, setPaidDate] = useState(today);
  const notices = useNotices();
  const navigate = useNavigate();
  const notPaid = () =>
    call('business.setPaid', { id: invoice.id, date: null })
      .then((answer) => notices.success(answer.notice))
      .catch((error: unknown) => notices.failure(error, 'Could not save the invoice.'));
  return (
    <>
      <section className="card business-issued">
        <div>
          <h2>Client</h2>
          <p>
            <strong>{invoice.client.name}</strong>
          </p>
          {invoice.client.address.map((line) => (
            <p key={line}>{line}</p>
          ))}
          {invoice.client.btw && <p>{invoice.client.btw}</p>}
        </div>
        <dl>
          {invoice.facts.map((fact) => (
            <div key={fact.label}>
              <dt>{fact.label}</dt>
              <dd>{fact.value}</dd>
            </div>
          ))}
        </dl>
      </section>
      {invoice.creditsInvoice && (
        <p>
          <Link to={`/business/invoices/${invoice.creditsInvoice.id}`}>{invoice.creditsInvoice.text}</Link>
        </p>
      )}
      {invoice.creditedBy.map((link) => (
        <p key={link.id}>
          <Link to={`/business/invoices/${link.id}`}>{link.text}</Link>
        </p>
      ))}
      <ul className="business-rows" aria-label="Lines">
        {invoice.lines.map((line, index) => (
          <li key={index} className="business-row">
            <span className="business-row-main">
              <strong>{line.description}</strong>
              <span className="muted">{line.detail}</span>
            </span>
            <span>{line.amount}</span>
          </li>
        ))}
      </ul>
      <TotalsBox totals={invoice.totals} />
      <div className="business-actions">
        <button
          type="button"
          className="button button-primary"
          onClick={() => void downloadInvoicePdf(invoice.id, notices)}
        >
          Download PDF
        </button>
        {invoice.canMarkPaid && (
          <button type="button" className="button button-secondary" onClick={() => setAsking('paid')}>
            Mark as paid
          </button>
        )}
        {invoice.canMarkUnpaid && (
          <button type="button" className="button button-secondary" onClick={() => void notPaid()}>
            Not paid
          </button>
        )}
        {invoice.canCredit && (
          <button type="button" className="button button-secondary" onClick={() => setAsking('credit')}>
            Credit invoice
          </button>
        )}
      </div>
      <ConfirmDialog
        open={asking === 'paid'}
        title="When did the money arrive?"
        text=""
        confirmLabel="Mark as paid"
        onConfirm={async () => {
          const answer = await call('business.setPaid', { id: invoice.id, date: paidDate });
          notices.success(answer.notice);
        }}
        onClose={() => setAsking(null)}
        failureText="Could not save the invoice."
      >
        <DateField value={paidDate} onChange={setPaidDate} clearable={false} />
      </ConfirmDialog>
      <ConfirmDialog
        open={asking === 'credit'}
        title="Make a credit invoice?"
        text="A draft credit invoice is made with the same lines as negative amounts. When you issue it, this invoice is marked as credited and its hours can be billed again."
        confirmLabel="Make credit"
        onConfirm={async () => {
          const { id } = await call('business.makeCredit', { id: invoice.id });
          void navigate(`/business/invoices/${id}`);
        }}
        onClose={() => setAsking(null)}
        failureText="Could not make the credit invoice."
      />
    </>
  );
}
