// A small turning ring for busy states. Decorative: the text beside it (or
// the `label` of a stand-alone busy indicator) says what is happening.
//   <BusyIndicator label="Opening Quorbit" />
export function Spinner() {
  return <span className="spinner" aria-hidden="true" />;
}

export function BusyIndicator({ label }: { label: string }) {
  return (
    <div className="busy-indicator" role="status" aria-live="polite">
      <Spinner />
      <span>{label}</span>
    </div>
  );
}
