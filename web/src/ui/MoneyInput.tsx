// A text field for money amounts. Shows the currency symbol of the user's
// currency (the code when there is none) at its start, asks for a decimal
// keypad, and on leaving the field rewrites a valid amount the way it is
// edited ("1234,50" in Dutch format); invalid text stays as typed for the form
// to reject. Unless given another, its placeholder is zero written in the
// user's number format ("0,00", "0.00"). The value is text; turn it into cents with parseAmount():
//   <Field label="Amount" error={errors.amount}>
//     {(props) => <MoneyInput {...props} value={amount} onChange={setAmount} />}
//   </Field>
//   const cents = await parseAmount(amount);  // null: "Enter an amount."
import { useQuery } from '@tanstack/react-query';
import type { InputHTMLAttributes } from 'react';
import { call } from '../bridge';
import { inputContextQuery } from './formatting';

interface MoneyInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type'> {
  value: string;
  onChange: (value: string) => void;
}

export function MoneyInput({ value, onChange, onBlur, className, placeholder, ...rest }: MoneyInputProps) {
  const context = useQuery(inputContextQuery());
  const symbol = context.data ? context.data.currencySymbol || context.data.currency : '';
  const zero = context.data ? `0${context.data.decimalSeparator}00` : undefined;

  const tidy = async () => {
    if (!value.trim()) return;
    try {
      const answer = await call('format.parseAmount', {
        text: value,
      });
      if (answer.forEditing !== null && answer.forEditing !== value) onChange(answer.forEditing);
    } catch {
      // Left as typed; the form reports it when it is submitted.
    }
  };

  return (
    <div className="money-input">
      <span className="money-symbol" aria-hidden="true">
        {symbol}
      </span>
      <input
        {...rest}
        placeholder={placeholder ?? zero}
        className={`input money-field${className ? ` ${className}` : ''}`}
        type="text"
        inputMode="decimal"
        autoComplete="off"
        value={value}
        onChange={(event) => onChange(event.target.value)}
        onBlur={(event) => {
          onBlur?.(event);
          void tidy();
        }}
      />
    </div>
  );
}
