// "New invoice": a client, and whether to bill its unbilled hours; the
// draft is made in the core and its page opens.
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import { ChoiceField } from '@web/ui/ChoiceField';
import { FormDialog } from '@web/ui/FormDialog';
import { Switch } from '@web/ui/Switch';
import { useNotices } from '@web/ui/Notices';
import { newInvoiceQuery } from './businessApi';

export function NewInvoiceDialog({ onClose }: { onClose: () => void }) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [billTime, setBillTime] = useState(true);
  const [busy, setBusy] = useState(false);
  const query = useQuery(newInvoiceQuery(chosen));
  const navigate = useNavigate();
  const notices = useNotices();
  const data = query.data;
  const form = {
    busy,
    async submit(event: React.FormEvent) {
      event.preventDefault();
      if (!data) return;
      setBusy(true);
      try {
        const { id } = await call('business.createInvoice', { clientId: data.clientId, billTime });
        onClose();
        void navigate(`/business/invoices/${id}`);
      } catch (error) {
        notices.failure(error, 'Could not create the invoice.');
      } finally {
        setBusy(false);
      }
    },
  };
  return (
    <FormDialog
      editor={{
        title: 'New invoice',
        description: 'It starts as a draft. It gets its number when you send it.',
        submitLabel: 'Create draft',
      }}
      busyLabel="Creating"
      form={form}
      onClose={onClose}
    >
      {data && (
        <>
          <ChoiceField label="Client" choices={data.clients} value={data.clientId} onChange={setChosen} />
          {data.billLabel ? (
            <Switch label={data.billLabel} checked={billTime} onChange={setBillTime} />
          ) : (
            <p className="muted">{data.noneText}</p>
          )}
        </>
      )}
    </FormDialog>
  );
}
