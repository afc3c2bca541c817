// The first of a dialog's refusals, in the order its fields come, shown at
// the top of the dialog as one sentence (for dialogs whose checks read as
// one message rather than one under each field).
//   <FirstRefusal messages={[form.error('name'), form.error('price')]} />
export function FirstRefusal({ messages }: { messages: (string | undefined)[] }) {
  const first = messages.find(Boolean);
  if (!first) return null;
  return (
    <p className="field-error form-refusal" role="alert">
      {first}
    </p>
  );
}
