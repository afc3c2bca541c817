// The first of a dialog's refusals, in the order its fields come, shown at
// the top of the dialog as one sentence.
export function FirstRefusal({ messages }: { messages: (string | undefined)[] }) {
  const first = messages.find(Boolean);
  if (!first) return null;
  return (
    <p className="field-error wish-refusal" role="alert">
      {first}
    </p>
  );
}
