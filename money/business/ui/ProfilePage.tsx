// The business profile: company details and logo, and the invoice settings.
// The core checks every field; a failing save marks them all at once.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BusinessCheckProfileForm, BusinessProfileEditor, BusinessProfileForm } from '@web/generated/views';
import { BusyButton } from '@web/ui/BusyButton';
import { ChoiceField } from '@web/ui/ChoiceField';
import { LoadedPage } from '@web/ui/PageState';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useNotices } from '@web/ui/Notices';
import { UNCHANGED, profileEditorQuery, type FileChange } from './businessApi';
import { BusinessFrame } from './BusinessFrame';
import { FilePicker } from './FilePicker';

export function ProfilePage() {
  const query = useQuery(profileEditorQuery());
  return (
    <LoadedPage query={query} loading="Loading business profile" errorTitle="Could not load your profile">
      {(data) => (
        <BusinessFrame title="Business profile" subtitle="Printed on your invoices">
          <ProfileForm key={data.updatedAt} editor={data} />
        </BusinessFrame>
      )}
    </LoadedPage>
  );
}

function ProfileForm({ editor }: { editor: BusinessProfileEditor }) {
  const notices = useNotices();
  const [logo, setLogo] = useState<FileChange>(UNCHANGED);
  const form = useCoreForm<BusinessProfileForm, BusinessCheckProfileForm>(
    editor.form,
    (typed) => call('business.checkProfileForm', { form: typed }),
    async (typed) => {
      const answer = await call('business.saveProfileForm', { form: typed, logo });
      notices.success(answer.notice);
    },
    'Could not save the profile.',
  );
  const { form: f, set } = form;
  const text = (
    key: keyof BusinessProfileForm,
    label: string,
    extra: { hint?: string; placeholder?: string; rows?: number; inputMode?: 'numeric' | 'decimal' } = {},
  ) => (
    <TextField
      label={label}
      value={String(f[key])}
      onChange={(v) => set(key, v as never)}
      error={form.error(key)}
      {...extra}
    />
  );
  return (
    <form className="business-profile" onSubmit={(event) => void form.submit(event)} noValidate>
      <fieldset className="card">
        <legend>Company</legend>
        {text('companyName', 'Company name')}
        <div className="field">
          <span className="field-label">Logo (PNG or JPG)</span>
          <FilePicker
            label="Add logo"
            removeLabel="Remove logo"
            accept="image/png,image/jpeg"
            convertTo={800}
            stored={editor.logo}
            change={logo}
            onChange={setLogo}
          />
        </div>
        {text('address', 'Address', { rows: 3 })}
        {text('email', 'Email')}
        {text('phone', 'Phone')}
        {text('website', 'Website')}
        {text('kvkNumber', 'KvK number', { inputMode: 'numeric' })}
        {text('btwNumber', 'BTW number', { placeholder: 'NL000000000B01' })}
        {text('iban', 'IBAN')}
        {text('bic', 'BIC (optional)')}
      </fieldset>
      <fieldset className="card">
        <legend>Invoices</legend>
        {text('paymentTermDays', 'Payment term (days)', { inputMode: 'numeric' })}
        {text('invoiceNumberFormat', 'Invoice number format', {
          hint: form.checked?.numberHint ?? editor.numberHint ?? undefined,
        })}
        {text('btwRates', 'BTW rates (%)', {
          hint: 'Shown on invoice lines and expenses. BTW verlegd is always available.',
        })}
        {text('defaultHourlyRate', 'Default hourly rate', { inputMode: 'decimal' })}
        <ChoiceField
          label="Invoice language"
          choices={[
            { value: 'nl', label: 'Nederlands' },
            { value: 'en', label: 'English' },
          ]}
          value={f.invoiceLanguage}
          onChange={(v) => set('invoiceLanguage', v)}
        />
        <Switch
          label="Kleineondernemersregeling (KOR)"
          hint="No BTW on new invoices, with the KOR note"
          checked={f.kor}
          onChange={(v) => set('kor', v)}
        />
        {text('invoiceFooter', 'Invoice footer (optional)', { placeholder: 'e.g. Algemene voorwaarden op aanvraag' })}
        {text('yearlyHoursTarget', 'Yearly hours target', {
          inputMode: 'numeric',
          hint: '1,225 h is the Dutch urencriterium.',
        })}
      </fieldset>
      <BusyButton type="submit" busy={form.busy} busyLabel="Saving">
        Save profile
      </BusyButton>
    </form>
  );
}
