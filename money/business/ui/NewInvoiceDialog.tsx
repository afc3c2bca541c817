// "New invoice": a client, and whether to bill its unbilled hours; the
// draft is made in the core and its page opens.
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { keepPreviousData, useQuery } from '@tanstack/react-query';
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
  // The dialog stays while another client's answer loads.
  const query = useQuery({ ...newInvoiceQuery(chosen), placeholderData: keepPreviousData });
  const navigate = useNavigate();
  const notices = useNotices();
  const data = query.data;
  const form = {
    busy,
    async submit(event: React.FormEvent) {
      event.preventDefault();
      if (!data || query.isPlaceholderData) return;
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
  if (!data) return null;
  return (
    <FormDialog editor={data} busyLabel="Creating" form={form} onClose={onClose}>
      <ChoiceField label="Client" choices={data.clients} value={data.clientId} onChange={setChosen} />
      {data.billLabel ? (
        <Switch label={data.billLabel} checked={billTime} onChange={setBillTime} />
      ) : (
        <p className="muted">{data.noneText}</p>
      )}
    </FormDialog>
  );
}
