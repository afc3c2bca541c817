// The first of a form's messages, in the order its checks run, shown once at
// the top of its dialog (where a dialog words its refusals in one place
// rather than under each field).
//   <FormProblem form={form} fields={['title', 'every', 'nextDue']} />
interface FormWithErrors<K extends string> {
  error(field: K): string | undefined;
}

export function FormProblem<K extends string>({ form, fields }: { form: FormWithErrors<K>; fields: readonly K[] }) {
  const message = fields.map((field) => form.error(field)).find(Boolean);
  if (!message) return null;
  return (
    <p className="form-problem" role="alert">
      {message}
    </p>
  );
}
