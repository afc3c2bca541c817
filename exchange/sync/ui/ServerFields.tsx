// The server part of the connect and join forms: address, token and the name
// of this device, with the core's field errors shown at each.
import { useState } from 'react';
import { TextField } from '@web/ui/TextField';
import { PasswordField } from '@web/ui/PasswordField';
import { defaultDeviceName, defaultServerAddress, EXAMPLE_HOST } from './syncApi';

export interface ServerForm {
  url: string;
  token: string;
  deviceName: string;
}

export type FieldErrors = Partial<Record<string, string>>;

export function useServerForm() {
  return useState<ServerForm>(() => ({ url: defaultServerAddress(), token: '', deviceName: defaultDeviceName() }));
}

interface Props {
  form: ServerForm;
  onChange: (form: ServerForm) => void;
  errors: FieldErrors;
  /** The join screen puts the password between the token and the name. */
  beforeName?: React.ReactNode;
}

export function ServerFields({ form, onChange, errors, beforeName }: Props) {
  const set = (key: keyof ServerForm) => (value: string) => onChange({ ...form, [key]: value });
  return (
    <>
      <TextField
        label="Server address"
        value={form.url}
        onChange={set('url')}
        error={errors.url}
        hint={`For example ${EXAMPLE_HOST}`}
        placeholder={EXAMPLE_HOST}
        inputMode="url"
        autoFocus
      />
      <PasswordField
        label="Sync token"
        value={form.token}
        onChange={set('token')}
        error={errors.token}
        hint="The SYNC_TOKEN from the server's .env file"
        autoComplete="current-password"
      />
      {beforeName}
      <TextField
        label="Name of this device"
        value={form.deviceName}
        onChange={set('deviceName')}
        error={errors.deviceName}
      />
    </>
  );
}
