// "Set up from your server": the first run of a second device. The core
// checks the server, opens its key with the password and pulls everything.
import { useRef, useState, type FormEvent } from 'react';
import { BusyButton } from '@web/ui/BusyButton';
import { PasswordField } from '@web/ui/PasswordField';
import { useNotices } from '@web/ui/Notices';
import { errorField, errorMessage } from '@web/ui/errorMessage';
import { LockFrame } from '@web/session/LockFrame';
import { sessionCall } from '@web/session/sessionState';
import { ServerFields, useServerForm, type FieldErrors } from './ServerFields';

export function JoinScreen({ onBack }: { onBack: () => void }) {
  const [form, setForm] = useServerForm();
  const [password, setPassword] = useState('');
  const [revealed, setRevealed] = useState(false);
  const [errors, setErrors] = useState<FieldErrors>({});
  const [busy, setBusy] = useState(false);
  const passwordRef = useRef<HTMLInputElement>(null);
  const notices = useNotices();

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setErrors({});
    setBusy(true);
    try {
      await sessionCall('sync.join', { ...form, password });
      notices.success('Your data is on this device now');
    } catch (error) {
      const field = errorField(error);
      if (field) {
        setErrors({ [field]: errorMessage(error, 'Could not set up from the server.') });
        if (field === 'password') passwordRef.current?.focus();
      } else {
        notices.failure(error, 'Could not set up from the server.');
      }
      setBusy(false);
    }
  };

  return (
    <LockFrame
      title="Set up from your server"
      subtitle="Get your data from your Quorbit sync server. It is decrypted here with your password."
    >
      <form className="lock-form" onSubmit={submit} noValidate>
        <ServerFields
          form={form}
          onChange={setForm}
          errors={errors}
          beforeName={
            <PasswordField
              label="Your Quorbit password"
              value={password}
              onChange={setPassword}
              error={errors.password}
              revealed={revealed}
              onToggleReveal={() => setRevealed(!revealed)}
              inputRef={passwordRef}
            />
          }
        />
        <BusyButton type="submit" busy={busy} busyLabel="Getting your data" className="button-wide">
          Get my data
        </BusyButton>
      </form>
      <button type="button" className="button button-plain button-wide" onClick={onBack} disabled={busy}>
        Back
      </button>
    </LockFrame>
  );
}
